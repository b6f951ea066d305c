/*
 * Holds the settings of the level-mechanics pass and answers the FeatureConfig queries from its
 * first two fields; the others have to be read from the record itself.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The level-mechanics pass; a non-empty JsonConfig overwrites the level list.
struct LevelMechanicsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int FirstCupsWithoutMechanics = 0;
    // Empty by default, which leaves the level list as it is.
    std::string JsonConfig;
    bool DifferentMechanicsEveryRound = true;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        LevelMechanicsRemoteConfig, IsEnabled, FirstTimeAppearance, FirstCupsWithoutMechanics,
        JsonConfig, DifferentMechanicsEveryRound)
};
