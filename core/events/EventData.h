#pragma once

#include <string>

#include "core/events/EventStates.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "core/prefs/PlayerPrefsDateTime.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "platform/system/DateTime.h"

namespace Trevant::Features {

// The stored state of one timed event under a key prefix P: P + "_EventEnded", "_EventActivated",
// "_EventVisited", "_GamesPlayed", "_EventState", "_ActivationDate", "_LastActivationDate" and
// "_LastPlayedDate", every one flushed on write. Dates come from the game clock's local time. The
// event managers read the ended and activated flags and count the games themselves.
class EventData {
public:
    explicit EventData(const std::string& playerPrefsKeysPrefix);

    PlayerPrefsVars::PlayerPrefsBool EventEnded;
    PlayerPrefsVars::PlayerPrefsBool EventActivated;
    PlayerPrefsVars::PlayerPrefsBool EventVisited;
    PlayerPrefsVars::PlayerPrefsInt GamesPlayed;
    PlayerPrefsVars::PlayerPrefsInt CollectToWinEventState;
    PlayerPrefsVars::PlayerPrefsDateTime ActivationDate;
    PlayerPrefsVars::PlayerPrefsDateTime LastActivationDate;
    PlayerPrefsVars::PlayerPrefsDateTime LastPlayedDate;

    // Starts a fresh run: Clean, both activation dates = now, state Activated.
    void ActivateEvent();
    // Deletes every key of the run but the last activation date, which the availability rule
    // looks back on across runs.
    void Clean();
    void SetState(EventStates state);
    EventStates GetState() const;
    void EndEvent(EventStates state) { SetState(state); }
    void VisitEvent();
    bool IsEventVisited() const;
    engine::system::DateTime GetActivationDate() const;
    engine::system::DateTime GetLastActivationDate() const;
    void SetLastPlayedDate();
    engine::system::DateTime GetLastPlayedDate() const;
};

}  // namespace Trevant::Features
