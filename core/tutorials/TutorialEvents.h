#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/WorldLocal.h"

namespace Trevant::Features::ContextualTutorials {

// Where gameplay tells the overlays that a gesture happened.
class TutorialEvents {
public:
    TutorialEvents() = delete;

    static inline engine::WorldLocal<engine::Event<>> OnPlayerJumped;

    // Raised by the jump meter whenever a racer that is not a bot jumps.
    static void PlayerJumped() { OnPlayerJumped->Raise(); }
};

}  // namespace Trevant::Features::ContextualTutorials
