/*
 * Works as a removal switch: on, which is the default, means the pick-up is absent, and turning
 * the feature off is what keeps it.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Removes the mid-air glider pick-up from the course.
struct RemoveLevelGliderConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(RemoveLevelGliderConfig, IsEnabled, FirstTimeAppearance)
};
