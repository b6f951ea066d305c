#pragma once

#include "powerups/effects/Powerup.h"
#include "platform/runtime/Ref.h"

#include "racers/CharController.h"

// The shock: sparks along the water around the racer. Its steps come with the effects.
class ElectricPowerupController : public Powerup {
public:
    engine::Ref<Controller::CharController> racer;

    void StartElectric(Controller::CharController* owner) {
        racer = owner;
        BeginPowerUp();
    }
};
