#pragma once

#include <memory>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "racers/PlayerInputSettings.h"

namespace Controller {
class PlayerCharController;
}

// One-instance glue of the player. Only what the racer component calls is here yet.
class PlayerController : public SingletonMB<PlayerController> {
public:
    // The player's racer.
    engine::Ref<Controller::PlayerCharController> characterController;
    std::shared_ptr<const PlayerInputSettings> inputSettings;
    // Speed boost after a perfect landing, seconds.
    float m_PerfectLandingBoostDuration = 0.75f;

    engine::Event<> Boosted;
    engine::Event<> OnPerfectLanding;
    // Racers knocked off while in shark mode.
    int killsWhileShark = 0;

    // The player's racer started a boost.
    void Boost() { Boosted.Raise(); }
    // The player's racer landed perfectly: a short boost in the next frame.
    void PerfectLand();

private:
    engine::Routine PerfectLandRoutine();
};
