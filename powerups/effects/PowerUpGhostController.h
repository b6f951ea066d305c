#pragma once

#include "powerups/effects/Powerup.h"

// The player passes through obstacles and racers. Its steps come with the effects.
class PowerUpGhostController : public Powerup {
public:
    // Revive blinks asked for.
    int blinkCount = 0;

    void EnablePowerUp() { BeginPowerUp(); }
    void EnableBlinkMaterial() { ++blinkCount; }
};
