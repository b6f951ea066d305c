#pragma once

#include <string_view>

#include "platform/json/Json.h"

// Designer asset: the damage value of a damage progress.
struct DamageSystem {
    static constexpr std::string_view DataFile = "upgrades/DamageSystem.json";

    float startingDamage = 10.0f;
    float increaseAmount = 2.0f;

    // 0 for progress 0 or less, else the starting damage plus one step per level above the first.
    float GetPercentageByProgress(int i) const;

    static DamageSystem Load();

    SD_JSON_RECORD(DamageSystem, startingDamage, increaseAmount)
};
