#pragma once

#include "powerups/effects/Powerup.h"
#include "platform/runtime/Ref.h"

#include "racers/CharRigidController.h"

// Freezes every bot. Started with the racer's body; the freeze itself comes with the effects.
class FreezeController : public Powerup {
public:
    engine::Ref<Controller::CharRigidController> body;

    void StartFreeze(Controller::CharRigidController* racerBody) {
        body = racerBody;
        BeginPowerUp();
    }
};
