#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "events/CollectToWinEventConfiguration.h"
#include "events/EventKDSettings.h"
#include "events/PoolEventManager.h"
#include "platform/runtime/Ref.h"

class CollectToWinEventCollectibleManager;
class CollectToWinEventCollectibleController;

namespace Trevant::Features::CollectToWinEvent {

class CollectToWinEventButtonView;
class CollectToWinEventRewardManager;
class CollectToWinEventScreen;
class CollectToWinEventSkinSetter;

// One-instance collect-to-win event: a mid-week window in which every pick-up the player touches
// in a normal race counts a point and gives each opponent 0 to 2; opponents also gain while the
// player is away. It runs the pool event's places and rewards and wears a seasonal skin whose
// pick-up changes at every close. Nothing happens until Initialize; every key starts
// "CollectToWinEvent".
class CollectToWinEventManager : public SingletonMB<CollectToWinEventManager>, public PoolEventManager {
public:
    static constexpr bool Duplicable = false;
    static constexpr const char* _collectToWinEventPlayerDataSuffix = "CollectToWinEvent";

    CollectToWinEventConfiguration _collectToWinEventConfiguration;
    engine::Ref<CollectToWinEventButtonView> _collectToWinEventButtonView;
    engine::Ref<CollectToWinEventRewardManager> _collectToWinEventRewardManager;
    engine::Ref<::CollectToWinEventCollectibleManager> _collectToWinEventCollectibleManager;
    engine::Ref<CollectToWinEventSkinSetter> _collectToWinEventSkinSetter;
    engine::Ref<CollectToWinEventScreen> _collectToWinEventScreen;

    CollectToWinEventManager();

    static const char* CollectToWinEventPlayerDataSuffix() { return _collectToWinEventPlayerDataSuffix; }

    // The event's entry: the record, and inside the window (or with a result left to show) the
    // skin, the participants and the main-menu and start-button handlers. Repeats harmlessly.
    void Initialize();
    // The player touched a pick-up: one point to the player first, then 0 .. 2 to every opponent.
    void PickupCollectible(::CollectToWinEventCollectibleController& collectible);
    void CloseEvent() override;
    PoolEventButtonView* Button() const override;
    void AddProgressBasedOnLastPlayingDate() override;

    const CollectToWinEventConfiguration& Config() const { return _collectToWinEventConfiguration; }
    CollectToWinEventRewardManager* RewardManager() const { return _collectToWinEventRewardManager.get(); }
    ::CollectToWinEventCollectibleManager* CollectibleManager() const { return _collectToWinEventCollectibleManager.get(); }
    CollectToWinEventSkinSetter* SkinSetter() const { return _collectToWinEventSkinSetter.get(); }
    CollectToWinEventScreen* GetCollectToWinEventScreen() const { return _collectToWinEventScreen.get(); }
    const ::CollectToWinEventKDSettings& CollectToWinEventKDSettings() const { return _collectToWinEventKDSettings; }
    EventData& CollectToWinEventData() { return _eventData; }
    const EventData& CollectToWinEventData() const { return _eventData; }
    // The remote record's pick-ups per race (one more spawns).
    int CollectibleCountPerLevel() const { return _collectToWinEventKDSettings.GetCollectibleCountPerLevel(); }
    static bool IsEnabled();

    const EventKDSettings& KDSettings() const override { return _collectToWinEventKDSettings; }
    PoolEventRewardManager* Rewards() const override;
    int ProfilesCount() const override { return _collectToWinEventConfiguration.ProfilesCount(); }
    const std::string& TimesUpText() const override { return _collectToWinEventConfiguration.TimesUpText(); }
    std::string FailText() const override { return _collectToWinEventConfiguration.FailText(); }
    float AutoShowScreenDelay() const override { return _collectToWinEventConfiguration.AutoShowScreenDelay(); }
    int ExtraGems() const override { return _collectToWinEventConfiguration.Settings().ExtraGems(); }
    const std::vector<RewardSettings>& RewardList() const override {
        return _collectToWinEventConfiguration.Settings().CollectToWinEventRewardSettings();
    }

protected:
    void OnDestroy() override;
    engine::Component& Owner() override { return *this; }
    void OpenEventScreen() override;

private:
    void InitializePlayers();
    void OnMainMenu();
    void CollectToWinEventStatusCheck();

    ::CollectToWinEventKDSettings _collectToWinEventKDSettings{_eventData};
    bool _listening = false;
};

}  // namespace Trevant::Features::CollectToWinEvent
