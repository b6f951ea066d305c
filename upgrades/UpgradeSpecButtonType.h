#pragma once

#include <cstdint>

// The upgrade an upgrade button raises (UpgradeSpecButtonController::ButtonType). Its order differs from
// the coin shop's UpgradeManager::UpgradeType; the two are never converted into each other.
enum class UpgradeSpecButtonType : std::int32_t { Damage = 0, PassiveIncome = 1, Glide = 2 };
