#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "core/events/EventData.h"
#include "events/EventKDSettings.h"
#include "events/JurassicRaceConfiguration.h"
#include "events/PoolEventManager.h"
#include "platform/runtime/Ref.h"

namespace Trevant::Features::JurassicRace {

class JurassicRaceButtonView;
class JurassicRaceRewardManager;
class JurassicRaceScreen;

// One-instance jurassic race event: activates once per window, counts the wins of the player's
// jurassic races, draws the opponents' wins during those races and while the player is away, and
// leads to the reward or the loss through its rewards manager. Every key starts "JurassicRace".
class JurassicRaceManager : public SingletonMB<JurassicRaceManager>, public PoolEventManager {
public:
    static constexpr bool Duplicable = false;
    static constexpr const char* _jurassicRacePlayerDataSuffix = "JurassicRace";

    JurassicRaceConfiguration _JurassicRaceConfiguration;
    engine::Ref<JurassicRaceButtonView> _jurassicRaceButtonView;
    engine::Ref<JurassicRaceRewardManager> _jurassicRaceRewardManager;
    engine::Ref<JurassicRaceScreen> _jurassicRaceScreen;

    JurassicRaceManager();

    static const char* JurassicRacePlayerDataSuffix() { return _jurassicRacePlayerDataSuffix; }

    void Initialize();
    // A jurassic race of the event is being played and the feature is on.
    bool IsPlaying() const override;
    void CloseEvent() override;
    PoolEventButtonView* Button() const override;
    const std::string& JurassicWorldId() const { return _JurassicRaceConfiguration.JurassicWorldId(); }
    EventData& JurassicRaceData() { return _eventData; }
    const EventData& JurassicRaceData() const { return _eventData; }
    const ::JurassicRaceKDSettings& JurassicRaceKDSettings() const { return _jurassicRaceKDSettings; }
    const EventKDSettings& KDSettings() const override { return _jurassicRaceKDSettings; }
    const JurassicRaceConfiguration& Config() const { return _JurassicRaceConfiguration; }
    JurassicRaceRewardManager* RewardManager() const { return _jurassicRaceRewardManager.get(); }
    PoolEventRewardManager* Rewards() const override;
    JurassicRaceScreen* GetJurassicRaceScreen() const { return _jurassicRaceScreen.get(); }
    int ProfilesCount() const override { return _JurassicRaceConfiguration.ProfilesCount(); }
    const std::string& TimesUpText() const override { return _JurassicRaceConfiguration.TimesUpText(); }
    std::string FailText() const override { return _JurassicRaceConfiguration.FailText(); }
    float AutoShowScreenDelay() const override { return _JurassicRaceConfiguration.AutoShowScreenDelay(); }
    int ExtraGems() const override { return _JurassicRaceConfiguration.ExtraGems(); }
    const std::vector<RewardSettings>& RewardList() const override {
        return _JurassicRaceConfiguration.JurassicRaceRewardSettings();
    }
    // The record on and the current level past its first appearance.
    static bool IsEnabled();

    void LoadAndPlay();
    void LeaveJurassicRace();
    void SetTimesUp();
    void SetPlaying(bool value) { _isPlaying = value; }
    void AddProgressBasedOnLastPlayingDate() override;
    void OnLevelEnd(int position);

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Component& Owner() override { return *this; }
    void OpenEventScreen() override;

private:
    void InitializePlayers();
    void OnMainMenu();
    void JurassicRaceStatusCheck();

    ::JurassicRaceKDSettings _jurassicRaceKDSettings{_eventData};
    bool _isPlaying = false;
    bool _listening = false;
};

}  // namespace Trevant::Features::JurassicRace
