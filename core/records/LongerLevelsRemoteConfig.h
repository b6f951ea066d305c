#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Longer courses. Only the switch and Length are read; the other fields belong to the record's
// format.
struct LongerLevelsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    float Length = 4500.0f;
    float SpawnDistanceMin = 100.0f;
    float SpawnDistanceMax = 400.0f;
    int SequenceLengthMix = 1;
    int SequenceLengthMax = 3;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        LongerLevelsRemoteConfig, IsEnabled, FirstTimeAppearance, Length, SpawnDistanceMin,
        SpawnDistanceMax, SequenceLengthMix, SequenceLengthMax)
};
