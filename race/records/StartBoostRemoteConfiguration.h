/*
 * Carries the start boost's switches and time limits as a JSON record. The defaults keep the
 * minimum hold, 1.0, below the burn-out, 2.0, which leaves a window for a successful hold; the
 * burn-out brake and RPM meter start off.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The start boost at the countdown, classic or with the RPM meter.
struct StartBoostRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool UseBurnOutBrake = false;
    float MinStartBoostValue = 1.0f;
    float BurnOutValue = 2.0f;
    float BrakeDuration = 0.5f;
    bool RpmMeterIsEnabled = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        StartBoostRemoteConfiguration, IsEnabled, FirstTimeAppearance, UseBurnOutBrake,
        MinStartBoostValue, BurnOutValue, BrakeDuration, RpmMeterIsEnabled)
};
