#pragma once

#include "powerups/effects/Powerup.h"
#include "platform/runtime/Ref.h"

#include "race/BotController.h"
#include "racers/CharController.h"

// One rubber duck fired at a bot ahead. Its flight comes with the effects.
class RocketController : public Powerup {
public:
    // Seconds between two ducks of one shot, per duck index.
    float ShowingDelay = 0.2f;
    engine::Ref<Controller::CharController> shooter;
    engine::Ref<BotController> target;
    float delay = 0.0f;

    void SetTarget(Controller::CharController* owner, BotController* bot, float startDelay) {
        shooter = owner;
        target = bot;
        delay = startDelay;
        BeginPowerUp();
    }
};
