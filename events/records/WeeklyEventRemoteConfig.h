/*
 * Carries the weekend event's rewards, race points and star settings as plain defaults that JSON
 * can replace. Unlike the records built on EventWindowRecord, it has no schedule fields; the
 * countdown's end is computed from the calendar in WeeklyEventTimeHelper.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The weekend event: progressive rewards, race points, final rewards and stars in races. The event
// tests IsEnabled itself, without the level gate.
struct WeeklyEventRemoteConfig final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 1;
    // This list and the two below have five entries each and line up by index: 100 goes with 100
    // Coins, 4000 with 3 SkipIts. Change their lengths together.
    std::vector<int> ProgressiveRewardThresholds{100, 750, 1500, 2500, 4000};
    std::vector<std::string> ProgressiveRewardTypes{"Coins", "Gems", "Coins", "Gems", "SkipIts"};
    std::vector<int> ProgressiveRewardAmounts{100, 1, 500, 5, 3};
    std::vector<int> PointsPerPositionInRace{10, 6, 3, 1};
    std::vector<std::string> CardRewardsForTheEvent{"Epic", "Rare", "Common"};
    int DoubleRewardDuration = 1800;
    bool IsSpawnStarsEnabled = true;
    // Keep this no greater than MaxNumStarsPerRace; nothing in the record checks the pair.
    int MinNumStarsPerRace = 8;
    int MaxNumStarsPerRace = 10;
    std::string CharacterRewardId = "character_37";

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // Fields are listed by hand, so a new one must be named here too.
    SD_JSON_RECORD(
        WeeklyEventRemoteConfig, IsEnabled, FirstTimeAppearance, ProgressiveRewardThresholds,
        ProgressiveRewardTypes, ProgressiveRewardAmounts, PointsPerPositionInRace,
        CardRewardsForTheEvent, DoubleRewardDuration, IsSpawnStarsEnabled, MinNumStarsPerRace,
        MaxNumStarsPerRace, CharacterRewardId)
};
