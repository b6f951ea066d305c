#pragma once

#include "powerups/effects/Powerup.h"

// The player rides a wave. Its steps come with the effects.
class PowerUpWaveController : public Powerup {
public:
    void EnablePowerUp() { BeginPowerUp(); }
};
