#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/SingletonMB.h"
#include "events/WeeklyEventDoubleRewardSystem.h"
#include "events/WeeklyEventModel.h"
#include "events/WeeklyEventProgressiveRewardSystem.h"
#include "events/WeeklyEventTimeHelper.h"
#include "platform/runtime/Event.h"

namespace Trevant::UISystem {
class UIPopup;
}

// The single entry of other subsystems into the weekend event: owns the model, the countdown and
// the two reward systems, turns race finishes into points, runs the opponents' simulation, picks
// the main menu's event popup and declares the event finished at the end of the weekend.
class WeeklyEventManager : public SingletonMB<WeeklyEventManager> {
public:
    static constexpr const char* AnalyticsName = "pool_party_weekend_event";
    static constexpr float TimeUpdateInterval = 1.0f;
    static constexpr int EventStartPopupMaxOpen = 3;

    engine::Event<> WeeklyEventStarted;
    engine::Event<> WeeklyEventFinished;
    engine::Event<> WeeklyEventInitialized;
    engine::Event<> WeeklyEventScoreUpdated;
    // (0-based finish position, its points without the stars)
    engine::Event<int, int> WeeklyEventPointsForPositionEarned;

    // Creates the parts from the feature's record once; later calls do nothing.
    void TryInitialize();
    // Creates the parts from `config` when none exist (tests and the UI scene's start-up).
    void Initialize(WeeklyEventRemoteConfig config);
    bool IsInitialized() const { return _model != nullptr; }
    WeeklyEventModel* Model() const { return _model.get(); }
    WeeklyEventProgressiveRewardSystem* ProgressiveRewardSystem() const { return _progressiveRewards.get(); }
    WeeklyEventDoubleRewardSystem* DoubleRewardSystem() const { return _doubleRewards.get(); }
    // The record the parts were made with, else the feature's current one.
    const WeeklyEventRemoteConfig& Config() const;

    bool CanStartEvent() const;
    // The record enabled, Friday to Sunday, the player enrolled and the event not finished.
    bool IsEventUIEnabled() const;
    // The same of the live manager; false without one.
    static bool IsEventUIEnabledNow() {
        const WeeklyEventManager* weekly = Instance();
        return weekly && weekly->IsEventUIEnabled();
    }
    bool IsSpawnStarsEnabled() const { return Config().IsSpawnStarsEnabled && IsEventUIEnabled(); }
    bool HasPendingFinalReward() const { return _model && _model->HasPendingFinalReward(); }
    bool IsFinalRewardAvailableForRank() const;
    // Whole seconds, never below 0.
    float TimeRemainingToEventFinish() const { return static_cast<float>(WeeklyEventTimeHelper::TimeRemainingToEventFinish()); }
    // The debug page's override of the countdown until its next refresh.
    void SetTimeRemainingToEventFinish(float seconds) { WeeklyEventTimeHelper::SetTimeRemainingToEventFinish(static_cast<int>(seconds)); }

    // 1-based; -1 without a player record. Ties rank the player ahead.
    int GetPlayerRank() const;
    int CalculatePointsFromPosition(int position) const;
    // Credits race points, then runs the opponents' simulation up to now.
    void AddPlayerPoints(int points);
    void OnLevelEnd(int position);
    void CheckProgressiveRewards();
    void UpdateAllOpponentProgress();
    void UpdateAllOpponentProgressInternal(engine::system::DateTime currentTime);

    // On the main menu: true when the event can start (its start popup then takes the menu's turn).
    bool TryShowMainMenuInitialPopup();
    void OpenStartEventPopup();
    void ShowFinalRewardClaimPopup();
    void ShowCollectScorePopup();
    void StartEvent();
    void OpenMainEventScreen(std::string_view source);
    void OnPopupClosed(Trevant::UISystem::UIPopup* popup);

    // Points earned since the collect-score popup last showed them.
    int EventPointsToDisplay() const { return _eventPointsToDisplay; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshCountdown();

    std::unique_ptr<WeeklyEventModel> _model;
    std::unique_ptr<WeeklyEventTimeHelper> _timeHelper;
    std::unique_ptr<WeeklyEventProgressiveRewardSystem> _progressiveRewards;
    std::unique_ptr<WeeklyEventDoubleRewardSystem> _doubleRewards;
    float _lastTimeUpdate = 0.0f;
    int _eventStartPopupEligibleCounter = 0;
    int _eventStartPopupOpenCount = 0;
    int _eventPointsToDisplay = 0;
    bool _listening = false;
};
