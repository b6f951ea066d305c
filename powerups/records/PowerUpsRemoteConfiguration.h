/*
 * Holds the tuning values of the power-ups as one JSON record, with the defaults in the member
 * initialisers and the field names listed again in the macro at the end.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Power-up levels (JSON per type), the V2 switch and the upgrade prices. Always on from level 0.
struct PowerUpsRemoteConfiguration final : Trevant::Features::FeatureConfig {
    std::string FreezeConfigurationJson;
    std::string GiantConfigurationJson;
    std::string RubberDuckConfigurationJson;
    std::string ShockConfigurationJson;
    bool IsV2 = true;
    std::string MagnetConfigurationJson;
    std::string GhostConfigurationJson;
    std::string WaveConfigurationJson;
    std::string SharkConfigurationJson;
    int GemsBasePrice = 10;
    int GemsAddedPrice = 5;
    int CoinsBasePrice = 500;
    int CoinsAddedPrice = 100;
    bool BuyWithCoins = true;
    bool BuyWithRV = false;
    bool SwitchToRVWhenNotEnoughCurrency = true;
    std::vector<int> RiggedUpgradeOrderInPowerUpType{8, 4, 5};
    // A percentage, not a fraction: 50 means one chance in two.
    float ChanceToUpgradeUnlockedPowerUpInPercentage = 50.0f;
    bool SpawnStaticPowerUps = false;

    // Fixed in code: this answer and the next read no field, so no value in the record can switch
    // the feature off or delay it.
    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    // Names each field declared above; a new field has to be added here too, or the record's JSON
    // will not cover it.
    SD_JSON_RECORD(
        PowerUpsRemoteConfiguration, FreezeConfigurationJson, GiantConfigurationJson,
        RubberDuckConfigurationJson, ShockConfigurationJson, IsV2, MagnetConfigurationJson,
        GhostConfigurationJson, WaveConfigurationJson, SharkConfigurationJson, GemsBasePrice,
        GemsAddedPrice, CoinsBasePrice, CoinsAddedPrice, BuyWithCoins, BuyWithRV,
        SwitchToRVWhenNotEnoughCurrency, RiggedUpgradeOrderInPowerUpType,
        ChanceToUpgradeUnlockedPowerUpInPercentage, SpawnStaticPowerUps)
};
