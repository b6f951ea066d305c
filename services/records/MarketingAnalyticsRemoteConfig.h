#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Marketing day-0 and day-1 reports: session counts and play minutes at which they are tagged.
struct MarketingAnalyticsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int D0TaggedSessionThreshold = 4;
    int D0TaggedPlaytimeThreshold = 19;
    int D1TaggedSessionThreshold = 6;
    int D1TaggedPlaytimeThreshold = 27;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        MarketingAnalyticsRemoteConfig, IsEnabled, FirstTimeAppearance, D0TaggedSessionThreshold,
        D0TaggedPlaytimeThreshold, D1TaggedSessionThreshold, D1TaggedPlaytimeThreshold)
};
