/*
 * Carries the switch, first appearance and level count of the feature as a JSON record; by default
 * it is off, with three free levels. The getters answer the base class from the plain fields.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Free revives on the first levels after the feature appears.
struct FreeReviveRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int NumberOfFreeLevels = 3;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        FreeReviveRemoteConfiguration, IsEnabled, FirstTimeAppearance, NumberOfFreeLevels)
};
