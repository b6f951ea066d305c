/*
 * Holds the endless mode's remotely tunable values with the defaults used when none are supplied;
 * the chaser's code reads its cooldown from the feature configuration while the chase runs.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::EndlessMode {

// Endless mode: spawn intervals, the chaser, opponents, the jump interstitial and its weekly window.
struct EndlessModeRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 7;
    float GemSpawnTimeInterval = 20.0f;
    float CoinsSpawnDistanceInterval = 150.0f;
    // Seconds until the chaser forgets the counted hits, measured from when it has closed in.
    float ChaserCooldown = 5.0f;
    float JumpChunkInterval = 1200.0f;
    int NumberOfOpponents = 6;
    bool JumpFSEnabled = false;
    // Standard cron fields: minute 0, hour 0, any day and month, weekday 3, which is midnight on
    // Wednesdays.
    std::string EventStartDateCron = "0 0 * * 3";
    float EventAvailableDuration = 48.0f;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        EndlessModeRemoteConfiguration, IsEnabled, FirstTimeAppearance, GemSpawnTimeInterval,
        CoinsSpawnDistanceInterval, ChaserCooldown, JumpChunkInterval, NumberOfOpponents,
        JumpFSEnabled, EventStartDateCron, EventAvailableDuration)
};

}  // namespace Trevant::Features::EndlessMode
