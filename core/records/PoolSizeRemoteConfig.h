#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Narrows the finish pool. Its level field carries its own name.
struct PoolSizeRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearanceValue = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearanceValue; }

    SD_JSON_RECORD(PoolSizeRemoteConfig, IsEnabled, FirstTimeAppearanceValue)
};
