/*
 * Groups the switches and update intervals of three separate optimisations under one feature
 * switch, with everything off by default.
 */
#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// Optimised updates of bot movement, bot behaviour and static scenery.
struct PerformanceRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    // GetIsEnabledValue looks at IsEnabled alone, so the movement, AI and batching switches each
    // need their own test.
    bool IsOptimizedMovementEnabled = false;
    bool IsOptimizedAIEnabled = false;
    // In seconds: 0.1 would mean about ten updates a second.
    float OptimizedMovementUpdateIntervalInSeconds = 0.0f;
    float OptimizedAIUpdateIntervalInSeconds = 0.0f;
    bool IsRuntimeBatchingEnabled = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        PerformanceRemoteConfig, IsEnabled, FirstTimeAppearance, IsOptimizedMovementEnabled,
        IsOptimizedAIEnabled, OptimizedMovementUpdateIntervalInSeconds,
        OptimizedAIUpdateIntervalInSeconds, IsRuntimeBatchingEnabled)
};
