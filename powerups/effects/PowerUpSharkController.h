#pragma once

#include "powerups/effects/Powerup.h"

// Shark mode as a power-up. Its steps come with the effects.
class PowerUpSharkController : public Powerup {
public:
    void EnablePowerUp() { BeginPowerUp(); }
};
