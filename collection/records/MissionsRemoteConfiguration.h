/*
 * Keeps the mission countdown, reward, target and gem unlock settings in one JSON-mapped record
 * with playable defaults.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Missions {

// Missions and their medal reward track.
struct MissionsRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int CountDownDuration = 12;
    int CoinsRewardAmount = 250;
    int GemsRewardAmount = 15;
    std::string CardpackRewardType = "endlevelcardpacks";
    int CardpackRewardAmount = 6;
    int RewardResetCap = 2;
    // The default targets rise, 1 then 3 then 5; the record stores what it is given and does not
    // check their order.
    int FirstRewardTarget = 1;
    int SecondRewardTarget = 3;
    int ThirdRewardTarget = 5;
    bool GemsUnlock = false;
    int GemsUnlockPrice = 15;

    // Reports the switch alone. A late FirstTimeAppearance does not turn it false, so callers that
    // care about the level must ask for both values.
    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        MissionsRemoteConfiguration, IsEnabled, FirstTimeAppearance, CountDownDuration,
        CoinsRewardAmount, GemsRewardAmount, CardpackRewardType, CardpackRewardAmount,
        RewardResetCap, FirstRewardTarget, SecondRewardTarget, ThirdRewardTarget, GemsUnlock,
        GemsUnlockPrice)
};

}  // namespace Trevant::Features::Missions
