#pragma once

#include <cstdint>
#include <string_view>

#include "platform/json/Json.h"

// Designer asset: the coins earned while the game is closed, by passive-income progress.
struct PassiveIncomeSystem {
    static constexpr std::string_view DataFile = "upgrades/PassiveIncomeSystem.json";

    float startingGoldPerMinute = 1.0f;
    // Added per minute for each level above the first.
    float increaseAmount = 0.5f;
    // Cap of the counted offline time.
    float maxTimeInMinutes = 240.0f;
    // Least offline time that pays.
    float minTimeInMinutes = 5.0f;
    // Factor of the rewarded claim.
    int multiplier = 3;

    // The offline income since `lastEnteranceTime` (ticks of the device's local clock) at progress
    // `i`, and how full the counted time is (0 to 100). A clock set back pays nothing.
    int CalculateGold(std::int64_t lastEnteranceTime, int i, int& percentage) const;

    static PassiveIncomeSystem Load();

    SD_JSON_RECORD(PassiveIncomeSystem, startingGoldPerMinute, increaseAmount, maxTimeInMinutes, minTimeInMinutes,
                   multiplier)
};
