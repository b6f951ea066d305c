/*
 * Carries a switch and a first level for the button; by default it is on from level 0, so turning
 * it off takes a record that says so.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// A play button on the leagues progress view.
struct LeaguePlayButtonConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(LeaguePlayButtonConfig, IsEnabled, FirstTimeAppearance)
};
