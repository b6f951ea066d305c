/*
 * Holds two sets of settings: the bundles' own switch, level and set index, and a separate switch,
 * level and time window for the prompt.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Shop bundles and the timed shop prompt.
struct BundlesRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int BundleSetIndex = 0;
    bool PromptEnabled = true;
    int PromptTimeWindowDurationInMinutes = 10;
    // Separate from FirstTimeAppearance: by default the bundles answer level 0 and the prompt 8.
    int PromptFirstTimeAppearance = 8;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // Returns the stored index unchecked; the caller has to keep it within its sets.
    int GetCurrentBundleSetIndex() const { return BundleSetIndex; }

    SD_JSON_RECORD(
        BundlesRemoteConfig, IsEnabled, FirstTimeAppearance, BundleSetIndex, PromptEnabled,
        PromptTimeWindowDurationInMinutes, PromptFirstTimeAppearance)
};
