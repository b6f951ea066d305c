#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::RandomRewardBubble {

// The reward bubble: first race, races between pops and gems per pop. Gated by the first-time flow,
// not by its switch.
struct RewardBubbleConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 8;
    int AppearanceInterval = 2;
    int RewardGems = 10;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        RewardBubbleConfig, IsEnabled, FirstTimeAppearance, AppearanceInterval, RewardGems)
};

}  // namespace Trevant::RandomRewardBubble
