/*
 * Keeps the progress of a timed event in preference values whose keys share a prefix, so two
 * objects built with the same prefix address the same keys. ActivateEvent wipes the old run and
 * stamps the new one; the setters then overwrite single values. The order of states is left to the
 * callers, as SetState accepts a change from any state to any other.
 */
#include "core/events/EventData.h"

#include "core/time/RealDateTime.h"

namespace Trevant::Features {

using engine::system::DateTime;

EventData::EventData(const std::string& prefix)
    : EventEnded(prefix + "_EventEnded", false, true),
      EventActivated(prefix + "_EventActivated", false, true),
      EventVisited(prefix + "_EventVisited", false, true),
      GamesPlayed(prefix + "_GamesPlayed", 0, true),
      CollectToWinEventState(prefix + "_EventState", static_cast<int>(EventStates::Unavailable), true),
      ActivationDate(prefix + "_ActivationDate", DateTime::MinValue(), true),
      LastActivationDate(prefix + "_LastActivationDate", DateTime::MinValue(), true),
      LastPlayedDate(prefix + "_LastPlayedDate", DateTime::MinValue(), true) {}

void EventData::ActivateEvent() {
    // Has to come before the writes below; run after them, it would delete the new activation date
    // and state.
    Clean();
    const DateTime now = RealDateTime::LocalNow();
    ActivationDate.SetValue(now);
    LastActivationDate.SetValue(now);
    SetState(EventStates::Activated);
}

void EventData::Clean() {
    EventEnded.Clean();
    EventActivated.Clean();
    EventVisited.Clean();
    GamesPlayed.Clean();
    CollectToWinEventState.Clean();
    ActivationDate.Clean();
    LastPlayedDate.Clean();
}

void EventData::SetState(EventStates state) { CollectToWinEventState.SetValue(static_cast<int>(state)); }

// The state is stored by number, 2 for Activated, so renumbering EventStates would change what
// saved runs mean.
EventStates EventData::GetState() const { return static_cast<EventStates>(CollectToWinEventState.Value()); }

void EventData::VisitEvent() { EventVisited.SetValue(true); }

bool EventData::IsEventVisited() const { return EventVisited.Value(); }

DateTime EventData::GetActivationDate() const { return ActivationDate.Value(); }

DateTime EventData::GetLastActivationDate() const { return LastActivationDate.Value(); }

void EventData::SetLastPlayedDate() { LastPlayedDate.SetValue(RealDateTime::LocalNow()); }

DateTime EventData::GetLastPlayedDate() const { return LastPlayedDate.Value(); }

}  // namespace Trevant::Features
