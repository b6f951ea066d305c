#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Field of view fitted to the screen, read when the camera is created.
struct ProperCameraFOVRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(ProperCameraFOVRemoteConfig, IsEnabled, FirstTimeAppearance)
};
