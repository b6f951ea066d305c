#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The game's own interstitial rules: grace period and cooldown in seconds. The ad gate reads the
// record itself, without the level gate. Field names are the remote keys as spelled.
struct AdsConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    float InterstitalGracePeriod = 0.0f;
    float InterstitalTimeout = 0.0f;
    bool NeedInterstitialTimeoutAfterRw = false;
    bool ShowFsAfterEliminationScreen = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        AdsConfig, IsEnabled, FirstTimeAppearance, InterstitalGracePeriod, InterstitalTimeout,
        NeedInterstitialTimeoutAfterRw, ShowFsAfterEliminationScreen)
};
