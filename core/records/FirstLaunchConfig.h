#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::FirstLaunch {

// The first-launch race; its switch is read without the level gate.
struct FirstLaunchConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(FirstLaunchConfig, IsEnabled, FirstTimeAppearance)
};

}  // namespace Trevant::Features::FirstLaunch
