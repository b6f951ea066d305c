/*
 * Carries a switch, a first level and an environment number, all off or 0 by default.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Environment {

// Fetched at start-up; nothing acts on it.
struct NewEnvironmentConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    // A plain integer, not an enum: no range is enforced here, so code that starts using it must
    // handle unknown values.
    int EnvironmentType = 0;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(NewEnvironmentConfig, IsEnabled, FirstTimeAppearance, EnvironmentType)
};

}  // namespace Trevant::Features::Environment
