#pragma once

#include "powerups/effects/Powerup.h"
#include "platform/runtime/Ref.h"

#include "racers/CharController.h"

// The giant shield around the racer. Its growth and contacts come with the effects.
class ShieldController : public Powerup {
public:
    engine::Ref<Controller::CharController> racer;

    void SetTarget(Controller::CharController* owner) {
        racer = owner;
        BeginPowerUp();
    }
};
