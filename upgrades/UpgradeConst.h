#pragma once

// Stored keys of the upgrades: the three levels and the time the game was last left.
struct UpgradeConst {
    static constexpr const char* KEY_GLIDE = "Glide";
    static constexpr const char* KEY_DAMAGE = "Damage";
    static constexpr const char* KEY_PASSIVE_INCOME = "PassiveIncome";
    // Decimal text of a tick count of the device's local clock.
    static constexpr const char* KEY_PASSIVE_INCOME_TIME_VAL = "PassiveIncomeSpecLastEntrance";
};
