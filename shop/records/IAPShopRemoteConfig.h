/*
 * Supplies the shop's default amounts, prices and deal cooldowns, each of which can be set by JSON
 * under its field name. The shop has no switch or starting level in the record, as both getters
 * return constants.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Quantities and prices of the shop catalogue; deal cooldowns are hours. Always on from level 0.
struct IAPShopRemoteConfig final : Trevant::Features::FeatureConfig {
    int SmallCardPacksQuantity = 6;
    int MediumCardPacksQuantity = 10;
    int LargeCardPacksQuantity = 15;
    int SmallCardPacksPrice = 30;
    int MediumCardPacksPrice = 60;
    int LargeCardPacksPrice = 100;
    int CommonCardPacksPrice = 20;
    int RareCardPacksPrice = 40;
    int EpicCardPacksPrice = 80;
    // A deal of 3 gems every 3 hours averages one gem an hour; the coin deal below gives 250 an
    // hour.
    int DealGemsQuantity = 3;
    int DealGemsCooldown = 3;
    int SmallGemsQuantity = 50;
    int MediumGemsQuantity = 550;
    int LargeGemsQuantity = 1200;
    int ExtraLargeGemsQuantity = 3200;
    int SmallSkipItsQuantity = 10;
    int MediumSkipItsQuantity = 30;
    int LargeSkipItsQuantity = 100;
    int ExtraLargeSkipItsQuantity = 250;
    int SmallSkipItsBundleQuantity = 10;
    int MediumSkipItsBundleQuantity = 50;
    int LargeSkipItsBundleQuantity = 125;
    int ExtraLargeSkipItsBundleQuantity = 300;
    int SmallCoinsBundleQuantity = 3000;
    int DealCoinsQuantity = 250;
    int DealCoinsCooldown = 1;
    int SmallCoinsQuantity = 500;
    int MediumCoinsQuantity = 1500;
    int LargeCoinsQuantity = 3500;
    int ExtraLargeCoinsQuantity = 8000;
    // Larger tiers give more coins per unit of price: 500 / 20 is 25, then 30, 35 and 40 for 8000
    // / 200. Changing one price or quantity can break that rise.
    int SmallCoinsPrice = 20;
    int MediumCoinsPrice = 50;
    int LargeCoinsPrice = 100;
    int ExtraLargeCoinsPrice = 200;

    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    // A new field has to be added to this list as well as declared above, or it takes no part in
    // the JSON record.
    SD_JSON_RECORD(
        IAPShopRemoteConfig, SmallCardPacksQuantity, MediumCardPacksQuantity,
        LargeCardPacksQuantity, SmallCardPacksPrice, MediumCardPacksPrice, LargeCardPacksPrice,
        CommonCardPacksPrice, RareCardPacksPrice, EpicCardPacksPrice, DealGemsQuantity,
        DealGemsCooldown, SmallGemsQuantity, MediumGemsQuantity, LargeGemsQuantity,
        ExtraLargeGemsQuantity, SmallSkipItsQuantity, MediumSkipItsQuantity, LargeSkipItsQuantity,
        ExtraLargeSkipItsQuantity, SmallSkipItsBundleQuantity, MediumSkipItsBundleQuantity,
        LargeSkipItsBundleQuantity, ExtraLargeSkipItsBundleQuantity, SmallCoinsBundleQuantity,
        DealCoinsQuantity, DealCoinsCooldown, SmallCoinsQuantity, MediumCoinsQuantity,
        LargeCoinsQuantity, ExtraLargeCoinsQuantity, SmallCoinsPrice, MediumCoinsPrice,
        LargeCoinsPrice, ExtraLargeCoinsPrice)
};
