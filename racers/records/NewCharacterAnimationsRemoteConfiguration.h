#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Obstacle-hit reactions of racers, on the tube and after landings.
struct NewCharacterAnimationsRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(NewCharacterAnimationsRemoteConfiguration, IsEnabled, FirstTimeAppearance)
};
