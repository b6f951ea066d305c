#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardRarity.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "core/prefs/PlayerPrefsString.h"
#include "events/EventPlayerData.h"
#include "events/WeeklyEventRewards.h"
#include "events/records/WeeklyEventRemoteConfig.h"
#include "platform/system/DateTime.h"

// The weekend event's state: the calendar (a Friday-to-Thursday id, Friday to Sunday active), the
// enrolment and reward progress kept in the store, the participants (the player first, then four
// simulated opponents) and the reward lists built from the record.
class WeeklyEventModel {
public:
    using PlayerData = Trevant::Features::CollectToWinEvent::EventPlayerData;
    using DateTime = engine::system::DateTime;

    static constexpr int ProfilesCount = 5;
    static constexpr const char* WeeklyEventPlayerDataSuffix = "WeeklyEvent";
    static constexpr engine::system::DayOfWeek EventStartDay = engine::system::DayOfWeek::Friday;
    static constexpr engine::system::DayOfWeek EventEndDay = engine::system::DayOfWeek::Sunday;

    explicit WeeklyEventModel(WeeklyEventRemoteConfig config);
    ~WeeklyEventModel();
    WeeklyEventModel(const WeeklyEventModel&) = delete;
    WeeklyEventModel& operator=(const WeeklyEventModel&) = delete;

    // Subscribes StartNewEvent and EndEvent to the manager's started and finished events; Kill
    // removes them.
    void Subscribe(class WeeklyEventManager& manager);
    void Kill();

    const WeeklyEventRemoteConfig& Config() const { return _config; }

    // "EVENT-yyyy-MM-dd" of the Friday opening today's Friday-to-Thursday cycle.
    std::string GetCurrentEventID() const;
    static std::string EventIdOf(DateTime localDate);
    // Friday, Saturday or Sunday on the game clock.
    static bool IsEventActiveNow();
    bool UserEnrolled() const { return GetCurrentEventID() == _lastPlayedWeeklyEventId.Value(); }
    // For tests and the debug page: stores the current id as the last played one, or none.
    void SetUserEnrolled(bool enrolled) { _lastPlayedWeeklyEventId.SetValue(enrolled ? GetCurrentEventID() : std::string()); }
    // Sunday 23:59:59 of the event's weekend; a time already past for an id that is no date.
    static DateTime GetEventEndTime(const std::string& eventId);
    bool HasPendingFinalReward() const;
    bool FirstTimeEverParticipation() const { return !_notTheFirstWeeklyEvent.Value(); }
    void FirstTimeParticipation() { _notTheFirstWeeklyEvent.SetValue(true); }

    // Now, with a warning, when nothing readable is stored.
    DateTime LastBotSimulationTime() const;
    void SetLastBotSimulationTime(DateTime time);

    int LastCollectedProgressiveRewardIndex() const { return _lastCollectedProgressiveRewardIndex.Value(); }
    void SetLastCollectedProgressiveRewardIndex(int index) { _lastCollectedProgressiveRewardIndex.SetValue(index); }

    void SetDoubleRewardActivationTime(std::optional<DateTime> time);
    std::optional<DateTime> GetDoubleRewardActivationTime() const;
    bool IsDoubleRewardActive() const;
    int GetDoubleRewardTimeLeft() const;
    // Whole seconds left of a period started at `activation`, never below 0.
    int DoubleRewardTimeLeftSince(DateTime activation) const;

    // Lifecycle: enrolment, the end of the weekend, after the final reward, the debug reset.
    void StartNewEvent();
    void EndEvent() { _hasEventFinished = true; }
    void ClearWeeklyEventData();
    void AdminResetWeeklyEventData();

    // The participant set: built once (records generated fresh unless enrolled), a new deal of
    // difficulties each build, then one simulated hour for every opponent.
    void InitializePlayers();
    void ClearUsers();
    void SimulateInitialProgress();

    // The player's record first, then the opponents.
    const std::vector<std::shared_ptr<PlayerData>>& EventPlayersData() const { return _players; }
    // Replaces the set (the debug page and tests); the main player is the record marked so.
    void SetEventPlayersData(std::vector<std::shared_ptr<PlayerData>> players);
    // The player's record, or null before the set is built.
    const std::shared_ptr<PlayerData>& MainPlayerData() const { return _mainPlayer; }
    int GetMainPlayerProgress() const { return _mainPlayer ? _mainPlayer->GetProgress() : 0; }
    // The opponents' points in set order, joined by "," without blanks.
    std::string GetOpponentsProgressString() const;

    const std::vector<ProgressiveRewardData>& ProgressiveRewards() const { return _progressiveRewards; }
    const std::vector<CardRarity>& MainRewards() const { return _mainRewards; }
    bool HasEventFinished() const { return _hasEventFinished; }

private:
    void BuildProgressiveRewards();
    void BuildMainRewards();

    WeeklyEventRemoteConfig _config;
    PlayerPrefsVars::PlayerPrefsBool _notTheFirstWeeklyEvent;
    PlayerPrefsVars::PlayerPrefsString _lastPlayedWeeklyEventId;
    PlayerPrefsVars::PlayerPrefsString _lastBotSimulationTime;
    PlayerPrefsVars::PlayerPrefsInt _lastCollectedProgressiveRewardIndex;
    PlayerPrefsVars::PlayerPrefsString _doubleRewardActivationTime;
    std::vector<std::shared_ptr<PlayerData>> _players;
    std::shared_ptr<PlayerData> _mainPlayer;
    std::vector<ProgressiveRewardData> _progressiveRewards;
    std::vector<CardRarity> _mainRewards;
    bool _hasEventFinished = false;
    class WeeklyEventManager* _manager = nullptr;
};
