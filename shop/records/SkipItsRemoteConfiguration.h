/*
 * Carries two separate thresholds, 0 for the feature and 6 for its intro; the FeatureConfig getter
 * reports the first, so the intro's has to be read from this type.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Skip-its and their intro popup.
struct SkipItsRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int IntroFirstTimeAppearance = 6;
    int IntroFreeQuantity = 1;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        SkipItsRemoteConfiguration, IsEnabled, FirstTimeAppearance, IntroFirstTimeAppearance,
        IntroFreeQuantity)
};
