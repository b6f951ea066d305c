/*
 * Holds the audio ad settings, disabled by default, with the member names listed for JSON.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"
#include "platform/kit/Ads.h"

// Audio ads and where their logo sits.
struct AudioAdsConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    engine::kit::AudioAdPosition AudioAdPositionAnchor = engine::kit::AudioAdPosition::TopRight;
    // These offsets go with the TopRight default above, so a change of anchor means checking both.
    int AudioAdsLogoOffsetX = -100;
    int AudioAdsLogoOffsetY = -230;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        AudioAdsConfig, IsEnabled, FirstTimeAppearance, AudioAdPositionAnchor, AudioAdsLogoOffsetX,
        AudioAdsLogoOffsetY)
};
