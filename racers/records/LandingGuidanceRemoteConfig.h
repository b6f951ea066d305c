#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Arrow and distance counter towards the pool in the first races; a cap of 0 or less means no limit.
struct LandingGuidanceRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int RaceNumberCap = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(LandingGuidanceRemoteConfig, IsEnabled, FirstTimeAppearance, RaceNumberCap)
};
