#pragma once

#include <list>

#include "platform/runtime/Ref.h"

class TubeSceneController;

// A course generator, as the racers read it.
class ILevelGenerator {
public:
    virtual ~ILevelGenerator() = default;

    // The course's tube pieces in course order: the first is the start, the last the finish.
    virtual const std::list<engine::Ref<TubeSceneController>>& Tubes() const = 0;
};
