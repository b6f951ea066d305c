/*
 * Carries only the switch and first level of the ad break, off by default; when in the race the
 * break comes is not part of this record.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The mid-race ad break.
struct MidLevelInterstitialRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(MidLevelInterstitialRemoteConfig, IsEnabled, FirstTimeAppearance)
};
