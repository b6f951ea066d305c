/*
 * Holds the event's settings with defaults that apply until other values are read in. The
 * EventWindowRecord base takes the cron text and the two durations from here by field name, so
 * renaming one of them breaks the window tests.
 */
#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "events/records/EventWindow.h"
#include "platform/json/Json.h"

namespace Trevant::Features::CollectToWinEvent {

// The collect-to-win event: its weekly window (hours), win target, rewards, progress interval
// (minutes) and pick-ups per race.
struct CollectToWinEventRemoteConfiguration final : Trevant::Features::FeatureConfig,
                                                    EventWindowRecord<CollectToWinEventRemoteConfiguration> {
    bool IsEnabled = false;
    int FirstTimeAppearance = 7;
    // Midnight every Wednesday; with 48 available hours the window closes on Friday at 00:00.
    std::string EventStartDateCron = "0 0 * * 3";
    float EventAvailableDuration = 48.0f;
    // Counted from the activation, not from the window's start, so an event activated on Thursday
    // at 20:00 runs until Saturday at 20:00, past the window's end.
    float EventActiveDuration = 48.0f;
    int RaceWinRequirement = 60;
    std::string CardpackRewardType = "largecardpacks";
    int CardpackRewardAmount = 15;
    int GemsRewardAmount = 30;
    int CoinsRewardAmount = 750;
    int MinutesIntervalForProgress = 120;
    int CollectibleCountPerLevel = 3;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        CollectToWinEventRemoteConfiguration, IsEnabled, FirstTimeAppearance, EventStartDateCron,
        EventAvailableDuration, EventActiveDuration, RaceWinRequirement, CardpackRewardType,
        CardpackRewardAmount, GemsRewardAmount, CoinsRewardAmount, MinutesIntervalForProgress,
        CollectibleCountPerLevel)
};

}  // namespace Trevant::Features::CollectToWinEvent
