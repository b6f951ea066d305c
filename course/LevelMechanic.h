#pragma once

#include <list>

#include "course/LevelMechanicType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class TubeSceneController;

// One level mechanic: reset per course, handed every newly placed piece, and disposing of what it
// made when the course is cleared.
class LevelMechanic : public engine::Component {
public:
    using Tubes = std::list<engine::Ref<TubeSceneController>>;

    virtual LevelMechanicType Type() const = 0;
    virtual void Initialize() = 0;
    // `tube` is the piece just appended to `tubes`, not placed yet.
    virtual void Process(TubeSceneController* tube, const Tubes& tubes) = 0;
    virtual void Dispose() = 0;
};

// A mechanic and the passes it runs in.
struct LevelMechanicEntry {
    LevelMechanicProcessingType ProcessingType = LevelMechanicProcessingType::Default;
    engine::Ref<::LevelMechanic> LevelMechanic;
};
