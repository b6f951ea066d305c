#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Target rings on the finish pool. Registered by type at start-up so the A/B selectors find it.
struct LandingObjectivesRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(LandingObjectivesRemoteConfig, IsEnabled, FirstTimeAppearance)
};
