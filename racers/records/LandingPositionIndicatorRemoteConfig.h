#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::LandingPositionIndicator {

// Shows where the player's racer will come down, as a shadow or a 3D marker with its path.
struct LandingPositionIndicatorRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool DisplayAsShadow = true;
    bool DisplayAs3dObject = false;
    bool NewPrediction = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        LandingPositionIndicatorRemoteConfig, IsEnabled, FirstTimeAppearance, DisplayAsShadow,
        DisplayAs3dObject, NewPrediction)
};

}  // namespace Trevant::Features::LandingPositionIndicator
