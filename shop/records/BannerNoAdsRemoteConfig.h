/*
 * Holds the switch and the starting level of the no-ads banner, which is off by default.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::NoAdsBanner {

// The bottom banner that offers removing ads.
struct BannerNoAdsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    // Starts at 1, unlike the ad records, which start at 0.
    int FirstTimeAppearance = 1;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(BannerNoAdsRemoteConfig, IsEnabled, FirstTimeAppearance)
};

}  // namespace Trevant::Features::NoAdsBanner
