#pragma once

#include <string>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Timed chest slots. Registered by type at start-up so the A/B selectors find it. Wait times of 0 or
// less mean the chest's own time.
struct ClashChestsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int MaxSlots = 0;
    std::vector<std::string> InitialChestsOrder;
    int NoneChestDropWeight = 0;
    int CommonChestDropWeight = 0;
    int RareChestDropWeight = 0;
    int EpicChestDropWeight = 0;
    int NoneChestWaitTimeInSeconds = 0;
    int CommonChestWaitTimeInSeconds = 0;
    int RareChestWaitTimeInSeconds = 0;
    int EpicChestWaitTimeInSeconds = 0;
    int AdTimeReductionInSeconds = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        ClashChestsRemoteConfig, IsEnabled, FirstTimeAppearance, MaxSlots, InitialChestsOrder,
        NoneChestDropWeight, CommonChestDropWeight, RareChestDropWeight, EpicChestDropWeight,
        NoneChestWaitTimeInSeconds, CommonChestWaitTimeInSeconds, RareChestWaitTimeInSeconds,
        EpicChestWaitTimeInSeconds, AdTimeReductionInSeconds)
};
