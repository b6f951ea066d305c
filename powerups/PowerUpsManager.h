#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/WorldLocal.h"

// One-instance owner of the in-race power-ups and their levels.
class PowerUpsManager : public SingletonMB<PowerUpsManager> {
public:
    enum class PowerUpType : int {
        None = 0,
        Freeze = 1,
        RubberDuck = 2,
        Shock = 3,
        Giant = 4,
        Ghost = 5,
        Magnet = 6,
        Wave = 7,
        Shark = 8,
        LockedPlaceholder = 9,
    };

    // The newer power-up system is on.
    static inline engine::WorldLocal<bool> IsEnabled{false};

    // Set by the racer when a box is taken, cleared when the effect ends.
    bool isPowerupCollected = false;
    // Cleared when a box is taken.
    bool canSpawnPowerup = false;
    // The player's shield, freeze and rocket power-ups are running.
    bool isShieldOn = false;
    bool isFreezed = false;
    bool isRocketShot = false;
};
