/*
 * Carries just a switch and a first level; the defaults are off and 0, and the record holds no
 * distribution weights of its own.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// How bot profiles get their floaties and gliders.
struct BotSkinsDistributionRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(BotSkinsDistributionRemoteConfig, IsEnabled, FirstTimeAppearance)
};
