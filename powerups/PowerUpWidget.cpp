#include "powerups/PowerUpWidget.h"

#include "platform/storage/KeyValueStore.h"
#include "powerups/PowerUpsManager.h"

using engine::storage::KeyValueStore;

std::string PowerUpWidget::powerUpStoreKey() const { return PowerUpsManager::GetPlayerPrefPowerUpKey(type); }

int PowerUpWidget::GetCurrentLevel() const { return KeyValueStore::GetInt(powerUpStoreKey(), 0); }

void PowerUpWidget::SetCurrentLevel(int level) const { KeyValueStore::SetInt(powerUpStoreKey(), level); }

bool PowerUpWidget::IsFirstUpgradeFree() const {
    return !powerUpData.PowerUpLevels.empty() && powerUpData.PowerUpLevels.front().price == 0;
}

bool PowerUpWidget::IsLocked() const {
    return GetCurrentLevel() == 0 && !IsFirstUpgradeFree() && !KeyValueStore::HasKey(powerUpStoreKey());
}

float PowerUpWidget::GetCurrentPowerUpValue() const {
    const auto& levels = powerUpData.PowerUpLevels;
    float total = 0.0f;
    for (int i = 0; i <= GetCurrentLevel() && i < static_cast<int>(levels.size()); ++i)
        total += levels[static_cast<std::size_t>(i)].upgradeAmount;
    return total;
}
