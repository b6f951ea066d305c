#pragma once

#include <string>

#include "core/events/EventData.h"
#include "core/time/CronTabUtility.h"
#include "core/time/RealDateTime.h"
#include "platform/system/DateTime.h"

namespace Trevant::Features {

// The window of a weekly race event: it opens at the last schedule occurrence and stays open for
// the available duration; an activation then runs for the active duration. The game clock is
// read afresh for each test.
struct EventWindow {
    const std::string& startCron;
    float availableHours;
    float activeHours;
    const EventData& eventData;

    engine::system::DateTime EventStartDate() const {
        return CronTabUtility::GetLastDateFromCron(RealDateTime::LocalNow(), startCron);
    }
    engine::system::DateTime EventEndDate() const { return EventStartDate().AddHours(availableHours); }
    engine::system::DateTime EventActiveEndDate() const { return eventData.GetActivationDate().AddHours(activeHours); }
    // Open, and not within an hour after the last activation's active period: one activation a window.
    bool IsEventAvailable() const {
        const engine::system::DateTime start = EventStartDate();
        const engine::system::DateTime end = start.AddHours(availableHours);
        return RealDateTime::LocalNow() >= start && RealDateTime::LocalNow() < end &&
               RealDateTime::LocalNow() > eventData.GetLastActivationDate().AddHours(activeHours + 1.0f);
    }
    bool IsEventActive() const { return RealDateTime::LocalNow() <= EventActiveEndDate(); }
};

// The window rule on a race event's record, read from its schedule and duration fields.
template <class Record>
struct EventWindowRecord {
    EventWindow Window(const EventData& eventData) const {
        const Record& record = static_cast<const Record&>(*this);
        return EventWindow{record.EventStartDateCron, record.EventAvailableDuration, record.EventActiveDuration,
                           eventData};
    }
    engine::system::DateTime EventActiveEndDate(const EventData& eventData) const {
        return Window(eventData).EventActiveEndDate();
    }
    bool IsEventAvailable(const EventData& eventData) const { return Window(eventData).IsEventAvailable(); }
    bool IsEventActive(const EventData& eventData) const { return Window(eventData).IsEventActive(); }
};

}  // namespace Trevant::Features
