#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "core/events/EventData.h"
#include "events/EventKDSettings.h"
#include "events/EventPlayerData.h"
#include "events/JurassicRaceConfiguration.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"

namespace Trevant::Features::JurassicRace {

class JurassicRaceButtonView;
class JurassicRaceRewardManager;
class JurassicRaceScreen;

// One-instance jurassic race event: activates once per window, counts the wins of the player's
// jurassic races, draws the opponents' wins during those races and while the player is away, and
// leads to the reward or the loss through its rewards manager. Every key starts "JurassicRace".
class JurassicRaceManager : public SingletonMB<JurassicRaceManager> {
public:
    using EventPlayerData = CollectToWinEvent::EventPlayerData;
    static constexpr bool Duplicable = false;
    static constexpr const char* _jurassicRacePlayerDataSuffix = "JurassicRace";

    JurassicRaceConfiguration _JurassicRaceConfiguration;
    engine::Ref<JurassicRaceButtonView> _jurassicRaceButtonView;
    engine::Ref<JurassicRaceRewardManager> _jurassicRaceRewardManager;
    engine::Ref<JurassicRaceScreen> _jurassicRaceScreen;
    // Raised once, when the participants are ready.
    engine::Event<> OnInitialized;

    JurassicRaceManager();

    static const char* JurassicRacePlayerDataSuffix() { return _jurassicRacePlayerDataSuffix; }

    void Initialize();
    // A jurassic race of the event is being played and the feature is on.
    bool IsPlaying() const;
    void ShowScreen(float delay);
    const std::string& JurassicWorldId() const { return _JurassicRaceConfiguration.JurassicWorldId(); }
    EventData& JurassicRaceData() { return _jurassicRaceData; }
    const EventData& JurassicRaceData() const { return _jurassicRaceData; }
    const ::JurassicRaceKDSettings& JurassicRaceKDSettings() const { return _jurassicRaceKDSettings; }
    const JurassicRaceConfiguration& Config() const { return _JurassicRaceConfiguration; }
    JurassicRaceRewardManager* RewardManager() const { return _jurassicRaceRewardManager.get(); }
    JurassicRaceScreen* GetJurassicRaceScreen() const { return _jurassicRaceScreen.get(); }
    int ProfilesCount() const { return _JurassicRaceConfiguration.ProfilesCount(); }
    const std::string& TimesUpText() const { return _JurassicRaceConfiguration.TimesUpText(); }
    // The record on and the current level past its first appearance.
    static bool IsEnabled();
    const std::vector<std::unique_ptr<EventPlayerData>>& EventPlayersData() const { return _eventPlayersData; }
    // The participants holding a reward place, in place order.
    std::vector<const EventPlayerData*> WinnersProfilesData() const;
    EventPlayerData* MainPlayerData() const;
    bool IsInitialized() const { return _isInitialized; }

    // 0 for an id without a participant.
    int GetPlayerProgress(int playerId) const;
    void AddProgressByPlayerIndex(int index, int amount);
    void LoadAndPlay();
    void LeaveJurassicRace();
    void SetTimesUp();
    void UpdatePlayersPositions();
    const std::vector<int>& GetPlayersOrderList() const { return _playersOrderList; }
    void CloseEvent();
    void ActivateEvent();
    void SetPlaying(bool value) { _isPlaying = value; }
    void AddWinner(int profileID);

    void AddProgress(EventPlayerData& participant, int amount);
    // `playersCount` distinct opponents drawn at random each gain minValue .. maxValue - 1
    // (minValue when the bounds are equal).
    void AddOpponenetsProgress(int playersCount, int minValue, int maxValue);
    void AddProgressBasedOnLastPlayingDate();
    void OnLevelEnd(int position);
    // Throws std::invalid_argument when count exceeds the list.
    static std::vector<EventPlayerData*> SelectRandomItems(const std::vector<EventPlayerData*>& list, int count);
    static std::vector<int> GetOrderedIDs(const std::vector<EventPlayerData*>& list);
    EventPlayerData* GetPlayerByID(int id) const;

    // The debug tools' events-page cheat: false while they are not there.
    static bool IsEventsPageCheatActivated();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializePlayers();
    void OnGamePlayed();
    void OnMainMenu();
    void AutoVisitEvent();
    void JurassicRaceStatusCheck();
    void ReportWin(int playerId);
    void CleanAll();
    std::vector<EventPlayerData*> Participants() const;
    static bool MainMenuIsCurrent();

    EventData _jurassicRaceData{_jurassicRacePlayerDataSuffix};
    ::JurassicRaceKDSettings _jurassicRaceKDSettings{_jurassicRaceData};
    std::vector<std::unique_ptr<EventPlayerData>> _eventPlayersData;
    std::vector<int> _playersOrderList;
    bool _isPlaying = false;
    bool _isInitialized = false;
    bool _listening = false;
};

}  // namespace Trevant::Features::JurassicRace
