#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::SkinShop {

// Prices of the three daily card deals, per rarity; a currency type is a CurrencyType value.
struct CardDealsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int CardCommonCurrencyType = 2;
    int CardCommonCost = 15;
    int CardRareCurrencyType = 2;
    int CardRareCost = 30;
    int CardEpicCurrencyType = 2;
    int CardEpicCost = 80;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        CardDealsRemoteConfig, IsEnabled, FirstTimeAppearance, CardCommonCurrencyType,
        CardCommonCost, CardRareCurrencyType, CardRareCost, CardEpicCurrencyType, CardEpicCost)
};

}  // namespace Trevant::Features::SkinShop
