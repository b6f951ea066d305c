#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Release-to-fly controls, sliding variants and the slope speed model. The racer code reads the
// fields directly, whatever the switch says.
struct NewGameplayConfig final : Trevant::Features::FeatureConfig {
    enum class JumpBarType : int { None = 0, Circle = 1, Rectangle = 2 };

    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    bool IsSlidingEnabled = false;
    bool IsReleaseToFlyEnabled = false;
    JumpBarType JumpBarVisualisation = JumpBarType::None;
    bool AutoChargeJump = false;
    bool IsSpeedEnabled = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    float GetJumpHeight(float defaultValue) const { return defaultValue; }

    SD_JSON_RECORD(
        NewGameplayConfig, IsEnabled, FirstTimeAppearance, IsSlidingEnabled, IsReleaseToFlyEnabled,
        JumpBarVisualisation, AutoChargeJump, IsSpeedEnabled)
};
