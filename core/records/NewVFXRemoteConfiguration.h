/*
 * Combines a feature switch, two finer switches and effect offsets; by default the feature answers
 * on while CameraShake and NewVFXEnabled are both off.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"

// Newer effects and their offsets from the racer.
struct NewVFXRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool CameraShake = false;
    bool NewVFXEnabled = false;
    // The JSON replaces a vector as a whole: an object without "y" reads 0 there, not the -0.7
    // given here.
    engine::Vector3 LoseOffset{0.0f, -0.7f, 0.0f};
    engine::Vector3 StarsOffset{0.0f, 1.3f, 0.0f};
    engine::Vector3 FireworkOffsetLeft{-25.0f, 21.0f, 50.0f};
    engine::Vector3 FireworkOffsetRight{25.0f, 21.0f, 50.0f};
    // Starts out equal to the right-hand offset; the left one mirrors it in x.
    engine::Vector3 FireworkOffsetSide{25.0f, 21.0f, 50.0f};

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        NewVFXRemoteConfiguration, IsEnabled, FirstTimeAppearance, CameraShake, NewVFXEnabled,
        LoseOffset, StarsOffset, FireworkOffsetLeft, FireworkOffsetRight, FireworkOffsetSide)
};
