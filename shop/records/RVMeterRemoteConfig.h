/*
 * Keeps the meter's switch, first appearance and sweep time as plain defaulted fields, lists them
 * for JSON and hands the first two out through the FeatureConfig getters.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The rewarded-video multiplier meter; one sweep takes MeterMoveTime seconds.
struct RVMeterRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 1;
    float MeterMoveTime = 1.5f;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(RVMeterRemoteConfig, IsEnabled, FirstTimeAppearance, MeterMoveTime)
};
