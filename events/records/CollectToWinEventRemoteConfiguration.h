#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "events/records/EventWindow.h"
#include "platform/json/Json.h"

namespace Trevant::Features::CollectToWinEvent {

// The collect-to-win event: its weekly window (hours), win target, rewards, progress interval
// (minutes) and pick-ups per race.
struct CollectToWinEventRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 7;
    std::string EventStartDateCron = "0 0 * * 3";
    float EventAvailableDuration = 48.0f;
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
        CollectToWinEventRemoteConfiguration, IsEnabled, FirstTimeAppearance, EventStartDateCron,
        EventAvailableDuration, EventActiveDuration, RaceWinRequirement, CardpackRewardType,
        CardpackRewardAmount, GemsRewardAmount, CoinsRewardAmount, MinutesIntervalForProgress,
        CollectibleCountPerLevel)
};

}  // namespace Trevant::Features::CollectToWinEvent
