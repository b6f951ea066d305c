#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Animated field of view on jumps, obstacles, boosts, the final jump and the race start.
struct AnimatedFOVRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(AnimatedFOVRemoteConfiguration, IsEnabled, FirstTimeAppearance)
};
