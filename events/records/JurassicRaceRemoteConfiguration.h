#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "events/records/EventWindow.h"
#include "platform/json/Json.h"

namespace Trevant::Features::JurassicRace {

// The jurassic race event: its weekly window (hours), win target, rewards and progress interval
// (minutes).
struct JurassicRaceRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 7;
    std::string EventStartDateCron = "0 0 * * 6";
    float EventAvailableDuration = 48.0f;
    float EventActiveDuration = 48.0f;
    int RaceWinRequirement = 30;
    std::string CardpackRewardType = "largecardpacks";
    int CardpackRewardAmount = 15;
    int GemsRewardAmount = 30;
    int CoinsRewardAmount = 750;
    int MinutesIntervalForProgress = 30;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    // The window rule over the event manager's stored state.
    EventWindow Window(const EventData& eventData) const {
        return EventWindow{EventStartDateCron, EventAvailableDuration, EventActiveDuration, eventData};
    }
    engine::system::DateTime EventStartDate(const EventData& eventData) const { return Window(eventData).EventStartDate(); }
    engine::system::DateTime EventEndDate(const EventData& eventData) const { return Window(eventData).EventEndDate(); }
    engine::system::DateTime EventActiveEndDate(const EventData& eventData) const {
        return Window(eventData).EventActiveEndDate();
    }
    bool IsEventAvailable(const EventData& eventData) const { return Window(eventData).IsEventAvailable(); }
    bool IsEventActive(const EventData& eventData) const { return Window(eventData).IsEventActive(); }

    SD_JSON_RECORD(
        JurassicRaceRemoteConfiguration, IsEnabled, FirstTimeAppearance, EventStartDateCron,
        EventAvailableDuration, EventActiveDuration, RaceWinRequirement, CardpackRewardType,
        CardpackRewardAmount, GemsRewardAmount, CoinsRewardAmount, MinutesIntervalForProgress)
};

}  // namespace Trevant::Features::JurassicRace
