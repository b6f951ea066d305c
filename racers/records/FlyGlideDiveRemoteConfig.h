#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"
#include "racers/records/FlyDiveConfigPreset.h"

// Pitch control in the air: factors at full glide and at full dive. Its first appearance is always
// level 0.
struct FlyGlideDiveRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    float GlidingSpeed = 0.75f;
    float GlidingGravity = 0.0f;
    float DivingSpeed = 1.5f;
    float DivingGravity = 0.0f;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    void OverrideFromPreset(const Trevant::Features::FlyGlideDive::FlyDiveConfigPreset& preset) {
        GlidingSpeed = preset.GlidingSpeed;
        GlidingGravity = preset.GlidingGravity;
        DivingSpeed = preset.DivingSpeed;
        DivingGravity = preset.DivingGravity;
    }

    SD_JSON_RECORD(
        FlyGlideDiveRemoteConfig, IsEnabled, GlidingSpeed, GlidingGravity, DivingSpeed,
        DivingGravity)
};
