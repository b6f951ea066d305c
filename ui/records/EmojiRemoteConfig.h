#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Switches race notifications to the emoji view. Registered by type at start-up so the A/B selectors
// find it.
struct EmojiRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(EmojiRemoteConfig, IsEnabled, FirstTimeAppearance)
};
