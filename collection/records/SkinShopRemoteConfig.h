/*
 * Describes the skin shop's switches as a JSON-mapped record.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The skin shop in place of the card screen.
struct SkinShopRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool UseCardUpgrade = false;
    bool UpgradeRVOnly = false;
    bool ShowStatsPanel = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // Needs both switches: UseCardUpgrade true while IsEnabled is false gives false, which reading
    // the raw field would miss. UpgradeRVOnly plays no part in the answer.
    bool IsUseCardUpgrade() const { return IsEnabled && UseCardUpgrade; }

    SD_JSON_RECORD(
        SkinShopRemoteConfig, IsEnabled, FirstTimeAppearance, UseCardUpgrade, UpgradeRVOnly,
        ShowStatsPanel)
};
