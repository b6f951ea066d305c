/*
 * Supplies the settings for reviving with gems as a JSON record, on by default. No price is worked
 * out here: the record just hands over the base cost, the multiplier and the number of revives
 * until the cap, so their combination is up to the reader.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Gem revives and their growing price.
struct GemReviveRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int BaseGemsCost = 3;
    int GemsCostMultiplier = 2;
    int NumberOfReviveUntilCostCap = 5;
    std::string GemsProductId = "smallgems";
    bool ShowCurrencyBar = true;
    bool ReplaceFirstRV = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        GemReviveRemoteConfiguration, IsEnabled, FirstTimeAppearance, BaseGemsCost,
        GemsCostMultiplier, NumberOfReviveUntilCostCap, GemsProductId, ShowCurrencyBar,
        ReplaceFirstRV)
};
