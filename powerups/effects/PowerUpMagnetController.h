#pragma once

#include "powerups/effects/Powerup.h"

// Pulls pickups towards the player. Its steps come with the effects.
class PowerUpMagnetController : public Powerup {
public:
    void EnablePowerUp() { BeginPowerUp(); }
};
