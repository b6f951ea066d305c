/*
 * Supplies the race event's tunable values and, through EventWindowRecord, its availability and
 * activity tests. The base casts itself to this record, so the template argument must stay this
 * very type.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "events/records/EventWindow.h"
#include "platform/json/Json.h"

namespace Trevant::Features::JurassicRace {

// The jurassic race event: its weekly window (hours), win target, rewards and progress interval
// (minutes).
struct JurassicRaceRemoteConfiguration final : Trevant::Features::FeatureConfig,
                                               EventWindowRecord<JurassicRaceRemoteConfiguration> {
    bool IsEnabled = false;
    int FirstTimeAppearance = 7;
    // Midnight every Saturday, so the default window covers the weekend and closes on Monday at
    // 00:00.
    std::string EventStartDateCron = "0 0 * * 6";
    float EventAvailableDuration = 48.0f;
    // Also blocks a new activation until an hour after this period: one made on Saturday at 10:00
    // blocks until Monday at 11:00. An available duration longer than this plus one hour would
    // leave room for a second activation in the same window.
    float EventActiveDuration = 48.0f;
    int RaceWinRequirement = 30;
    std::string CardpackRewardType = "largecardpacks";
    int CardpackRewardAmount = 15;
    int GemsRewardAmount = 30;
    int CoinsRewardAmount = 750;
    int MinutesIntervalForProgress = 30;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        JurassicRaceRemoteConfiguration, IsEnabled, FirstTimeAppearance, EventStartDateCron,
        EventAvailableDuration, EventActiveDuration, RaceWinRequirement, CardpackRewardType,
        CardpackRewardAmount, GemsRewardAmount, CoinsRewardAmount, MinutesIntervalForProgress)
};

}  // namespace Trevant::Features::JurassicRace
