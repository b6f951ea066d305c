#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventData.h"
#include "core/events/EventStates.h"
#include "core/events/RewardSettings.h"
#include "events/EventKDSettings.h"
#include "events/EventPlayerData.h"
#include "platform/runtime/Event.h"

namespace engine {
class Component;
}

namespace Trevant::Features {

class PoolEventButtonView;
class PoolEventRewardManager;

// What the pool events (a field of participants racing to a target, the first three taking the
// reward places) share: the participants and their progress, the draws of the opponents' gains,
// the standing and the winners. The event managers derive from it next to their singleton base.
class PoolEventManager {
public:
    using EventPlayerData = CollectToWinEvent::EventPlayerData;

    virtual ~PoolEventManager() = default;

    // Raised once, when the participants are ready.
    engine::Event<> OnInitialized;

    EventData& Data() { return _eventData; }
    const EventData& Data() const { return _eventData; }
    const std::string& Prefix() const { return _prefix; }
    virtual const EventKDSettings& KDSettings() const = 0;
    virtual PoolEventRewardManager* Rewards() const = 0;
    virtual int ProfilesCount() const = 0;
    virtual const std::string& TimesUpText() const = 0;
    virtual std::string FailText() const = 0;
    virtual float AutoShowScreenDelay() const = 0;
    virtual int ExtraGems() const = 0;
    // One per reward place, first place first.
    virtual const std::vector<RewardSettings>& RewardList() const = 0;
    virtual PoolEventButtonView* Button() const = 0;
    // The opponents' gains for the time away, before the screen opens.
    virtual void AddProgressBasedOnLastPlayingDate() = 0;
    // The visit marked and the event screen opened after `delay` (real time).
    void ShowScreen(float delay);
    virtual void CloseEvent() = 0;
    // A new run of the record; the button shows again.
    void ActivateEvent();
    // A race of the event's own is being played.
    virtual bool IsPlaying() const { return false; }

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<std::unique_ptr<EventPlayerData>>& EventPlayersData() const { return _eventPlayersData; }
    // The participants holding a reward place, in place order.
    std::vector<const EventPlayerData*> WinnersProfilesData() const;
    EventPlayerData* MainPlayerData() const;
    EventPlayerData* GetPlayerByID(int id) const;
    // 0 for an id without a participant.
    int GetPlayerProgress(int playerId) const;
    void AddProgressByPlayerIndex(int index, int amount);
    // Capped at the win requirement; reaching it reports the win once.
    void AddProgress(EventPlayerData& participant, int amount);
    // `playersCount` distinct opponents drawn at random each gain minValue .. maxValue - 1
    // (minValue when the bounds are equal).
    void AddOpponenetsProgress(int playersCount, int minValue, int maxValue);
    // Throws std::invalid_argument when count exceeds the list.
    static std::vector<EventPlayerData*> SelectRandomItems(const std::vector<EventPlayerData*>& list, int count);
    // Placed participants in place order, then the others by progress.
    static std::vector<int> GetOrderedIDs(const std::vector<EventPlayerData*>& list);
    void UpdatePlayersPositions();
    const std::vector<int>& GetPlayersOrderList() const { return _playersOrderList; }
    void AddWinner(int profileID);
    std::vector<EventPlayerData*> Participants() const;
    // Won, lost or timed up: a result waiting to be shown or claimed.
    static bool IsEndState(EventStates state) {
        return state == EventStates::Complete_Win || state == EventStates::Complete_Loose ||
               state == EventStates::Complete_TimeUp;
    }
    // The main menu is the screen on top.
    static bool MainMenuIsCurrent();
    // The debug tools' events-page cheat, which keeps the events open: false while they are not there.
    static bool IsEventsPageCheatActivated();

protected:
    explicit PoolEventManager(const char* prefix) : _prefix(prefix), _eventData(prefix) {}

    // The component the event's delayed calls die with.
    virtual engine::Component& Owner() = 0;
    virtual void OpenEventScreen() = 0;
    // After the show delay, the screen opens as a visit when the main menu is up outside a race.
    void AutoVisitEvent();
    void OnGamePlayed();
    // The stored participants (new identities while the record is not activated), the first being
    // the player.
    void CreateParticipants(int difficulty);
    // Whole progress intervals since the last played date; 0 without a date or an interval.
    int IntervalsSinceLastPlayed() const;
    void ReportWin(int playerId);
    void CleanAll();

    std::string _prefix;
    EventData _eventData;
    std::vector<std::unique_ptr<EventPlayerData>> _eventPlayersData;
    std::vector<int> _playersOrderList;
    bool _isInitialized = false;
};

}  // namespace Trevant::Features
