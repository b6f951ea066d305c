#pragma once

#include <string>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Card levels, copies and upgrade prices; a non-empty Json is applied to the card configuration.
// Always on from level 0.
struct CardRemoteConfiguration final : Trevant::Features::FeatureConfig {
    int CardMaxLevel = 15;
    int BaseCardCountRequirement = 1;
    float CardCountRequirementMultiplier = 1.5f;
    int BaseCardUpgradePrice = 300;
    float CardUpgradePriceMultiplier = 1.05f;
    std::vector<float> RarytyDropChances{67.0f, 27.0f, 5.0f, 1.0f};
    std::string Json;

    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    SD_JSON_RECORD(
        CardRemoteConfiguration, CardMaxLevel, BaseCardCountRequirement,
        CardCountRequirementMultiplier, BaseCardUpgradePrice, CardUpgradePriceMultiplier,
        RarytyDropChances, Json)
};
