/*
 * Holds a camera position and rotation behind a switch that is off by default.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"

// A farther follow camera: offset and angles in degrees.
struct ZoomedOutCameraRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    engine::Vector3 Position{0.0f, 1.83f, -6.72f};
    // A vector read from JSON is replaced whole: {"y":10} gives (0, 10, 0) and loses the 27 degree
    // tilt.
    engine::Vector3 Rotation{27.0f, 0.0f, 0.0f};

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(ZoomedOutCameraRemoteConfig, IsEnabled, FirstTimeAppearance, Position, Rotation)
};
