#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Courses from a designer level set. Its first appearance is always level 0.
struct CustomLevelsRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    std::string CustomLevelSetId = "CustomLevelsSetA";

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    SD_JSON_RECORD(CustomLevelsRemoteConfig, IsEnabled, CustomLevelSetId)
};
