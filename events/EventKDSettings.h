/*
 * Gives event code one interface to the tuning of a race event, whichever remote record it comes
 * from. RecordKDSettings implements nearly all of it over a record chosen at compile time by a
 * pointer to member, and the two final classes pick the record and supply the pick-up count.
 * Values are not cached: each getter goes through Record, so a changed record takes effect at the
 * next call. The window questions also pass the event's stored data to the record.
 */
#pragma once

#include <string>
#include <type_traits>

#include "core/events/EventData.h"
#include "core/features/FeatureManager.h"
#include "platform/system/DateTime.h"

// The tuning of one race event, read from its current remote record at every call.
class EventKDSettings {
public:
    virtual ~EventKDSettings() = default;

    virtual int GetRaceWinRequirement() const = 0;
    virtual std::string GetCardpackRewardType() const = 0;
    virtual int GetCardpackAmount() const = 0;
    virtual int GetGemsRewardAmount() const = 0;
    virtual int GetCoinsRewardAmount() const = 0;
    virtual int GetMinutesIntervalForProgress() const = 0;
    // The one getter the template below leaves open, because not every record has such a field.
    virtual int GetCollectibleCountPerLevel() const = 0;
    virtual std::string GetEventStartDateCron() const = 0;
    // Inside its window, or activated and not yet left that state.
    virtual bool GetIsEventAvailable() const = 0;
    virtual bool GetIsEventActive() const = 0;
    virtual engine::system::DateTime GetEventActiveEndDate() const = 0;
};

namespace events_detail {

// One settings object over the record kept in `Field` of the feature configuration; the event
// manager hands in its stored state.
template <auto Field>
class RecordKDSettings : public EventKDSettings {
public:
    // Keeps only the address, so the event data must outlive this object. An event manager meets
    // this by holding both, with the data in a base class that is constructed first.
    explicit RecordKDSettings(const Trevant::Features::EventData& eventData) : _eventData(&eventData) {}

    int GetRaceWinRequirement() const override { return Record().RaceWinRequirement; }
    std::string GetCardpackRewardType() const override { return Record().CardpackRewardType; }
    int GetCardpackAmount() const override { return Record().CardpackRewardAmount; }
    int GetGemsRewardAmount() const override { return Record().GemsRewardAmount; }
    int GetCoinsRewardAmount() const override { return Record().CoinsRewardAmount; }
    int GetMinutesIntervalForProgress() const override { return Record().MinutesIntervalForProgress; }
    std::string GetEventStartDateCron() const override { return Record().EventStartDateCron; }
    // An activated event stays available after its window has closed, until its state changes.
    // This lets a started run be finished instead of disappearing at the end date.
    bool GetIsEventAvailable() const override {
        return Record().IsEventAvailable(*_eventData) ||
               _eventData->GetState() == Trevant::Features::EventStates::Activated;
    }
    // Unlike availability, this is the record's answer alone; the Activated state adds nothing
    // here.
    bool GetIsEventActive() const override { return Record().IsEventActive(*_eventData); }
    engine::system::DateTime GetEventActiveEndDate() const override { return Record().EventActiveEndDate(*_eventData); }

protected:
    // Returns a reference to the current record or, while there is none, to default values, so the
    // getters need no null check. The getters read what they need at once and do not keep the
    // reference.
    static const auto& Record() {
        // The type is taken from what Config returns, stripped of const and reference. Being
        // static, the object is built once per record type and is still there after the return.
        static const std::remove_cvref_t<decltype((FeatureManager::Configuration().*Field).Config())> defaults;
        const auto& feature = FeatureManager::Configuration().*Field;
        // ConfigPtr is tested first, so Config is called only when a record exists.
        return feature.ConfigPtr() ? feature.Config() : defaults;
    }

private:
    // Not owned.
    const Trevant::Features::EventData* _eventData;
};

}  // namespace events_detail

class JurassicRaceKDSettings final
    : public events_detail::RecordKDSettings<&Trevant::Features::FeatureConfiguration::JurassicRace> {
public:
    using RecordKDSettings::RecordKDSettings;
    // This event has no pick-ups in its races, so the count is fixed and not read from the record.
    int GetCollectibleCountPerLevel() const override { return 0; }
};

class CollectToWinEventKDSettings final
    : public events_detail::RecordKDSettings<&Trevant::Features::FeatureConfiguration::CollectToWinEvent> {
public:
    using RecordKDSettings::RecordKDSettings;
    // Read at each call like the other values, so a changed record applies from the next call on.
    int GetCollectibleCountPerLevel() const override { return Record().CollectibleCountPerLevel; }
};
