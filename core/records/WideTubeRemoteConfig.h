/*
 * Holds one factor each for tube width, tube height, camera field of view and jump, with the
 * feature on by default.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Wider tubes: racers, course pieces and the camera scale with these factors.
struct WideTubeRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    // A factor of 1 leaves a size unchanged; 1.5 turns a width of 10 into 15, while the height
    // factor makes 10 into 13.
    float TubeWidthMultiplier = 1.5f;
    float TubeHeightMultiplier = 1.3f;
    float CameraFOVMultiplier = 1.1f;
    float JumpMultiplier = 1.25f;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        WideTubeRemoteConfig, IsEnabled, FirstTimeAppearance, TubeWidthMultiplier,
        TubeHeightMultiplier, CameraFOVMultiplier, JumpMultiplier)
};
