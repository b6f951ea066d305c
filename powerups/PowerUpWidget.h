#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "powerups/PowerUpType.h"
#include "powerups/PowerUpsConfiguration.h"

// One kind's row of the V1 power-up list: it owns the stored level of its kind and its level
// table. Started with what the manager and the roulette read; the row's view comes with the
// power-up list screen.
class PowerUpWidget : public engine::Component {
public:
    PowerUpType type = PowerUpType::None;
    PowerUpData powerUpData;

    std::string powerUpStoreKey() const;
    // The stored level, 0 when absent.
    int GetCurrentLevel() const;
    void SetCurrentLevel(int level) const;
    int GetMaxLevel() const { return static_cast<int>(powerUpData.PowerUpLevels.size()) - 1; }
    bool IsMaxedOut() const { return GetCurrentLevel() >= GetMaxLevel(); }
    bool IsFirstUpgradeFree() const;
    // Level 0, entry 0 not free and no level stored.
    bool IsLocked() const;
    // The sum of upgradeAmount over the levels 0 to the current one.
    float GetCurrentPowerUpValue() const;
    float TotalAmountForCurrentLevel() const { return GetCurrentPowerUpValue(); }
};
