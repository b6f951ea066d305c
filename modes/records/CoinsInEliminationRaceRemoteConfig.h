/*
 * Plain settings for the extra coins, exposed to the feature system through the two getters and to
 * JSON through the record list.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Extra coin groups along the course of every normal race.
struct CoinsInEliminationRaceRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    // The defaults make 4 groups of 5, 20 coins in all.
    int NumberOfGroup = 4;
    int NumberOfCoinsPerGroup = 5;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        CoinsInEliminationRaceRemoteConfig, IsEnabled, FirstTimeAppearance, NumberOfGroup,
        NumberOfCoinsPerGroup)
};
