/*
 * Keeps a switch for colliders beside the feature's own switch and first level, which defaults to
 * 1 here.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Scenery fog and colliders of the newer locations.
struct NewLocationRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 1;
    // Not consulted by GetIsEnabledValue, so a reader has to test it separately.
    bool EnableColliers = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(NewLocationRemoteConfig, IsEnabled, FirstTimeAppearance, EnableColliers)
};
