/*
 * Carries the chest room's tunable values as one JSON-mapped record and answers the two questions
 * its FeatureConfig base asks.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The key-based chest room. Always enabled: its level alone gates it.
struct ChestRoomRemoteConfig final : Trevant::Features::FeatureConfig {
    std::string ChestsConfigurationJson;
    int FirstTimeAppearance = 8;
    int KeyInRaceInterval = 1;
    bool SpawnInTrack = false;
    bool StaticSpawnInTrack = false;
    bool UnlimitedKeysPerRace = false;
    bool ShowPopupInsideEliminationRace = false;
    bool OpenMultipleChestsAtTheSameTime = false;

    // Fixed rather than backed by a field, so no JSON value changes it, and a selector driven by
    // this record takes its enabled variant.
    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // Either mode is enough: SpawnInTrack false with StaticSpawnInTrack true gives true.
    bool AnySpawnInTrack() const { return SpawnInTrack || StaticSpawnInTrack; }

    SD_JSON_RECORD(
        ChestRoomRemoteConfig, ChestsConfigurationJson, FirstTimeAppearance, KeyInRaceInterval,
        SpawnInTrack, StaticSpawnInTrack, UnlimitedKeysPerRace, ShowPopupInsideEliminationRace,
        OpenMultipleChestsAtTheSameTime)
};
