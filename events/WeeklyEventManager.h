#pragma once

#include <memory>
#include <string_view>

#include "core/SingletonMB.h"
#include "events/WeeklyEventModel.h"
#include "events/WeeklyEventProgressiveRewardSystem.h"
#include "platform/runtime/Event.h"

// The single entry of other subsystems into the weekend event.
class WeeklyEventManager : public SingletonMB<WeeklyEventManager> {
public:
    engine::Event<> WeeklyEventStarted;
    engine::Event<> WeeklyEventFinished;
    engine::Event<> WeeklyEventInitialized;
    engine::Event<> WeeklyEventScoreUpdated;

    // Builds the model and its progressive track from the record, then tells listeners.
    void Initialize(WeeklyEventRemoteConfig config);
    bool IsInitialized() const { return _model != nullptr; }
    WeeklyEventModel* Model() const { return _model.get(); }
    WeeklyEventProgressiveRewardSystem* ProgressiveRewardSystem() const { return _progressiveRewards.get(); }

    // 1-based; -1 without a player record. Ties rank the player ahead.
    int GetPlayerRank() const;
    // Whole seconds, never below 0.
    float TimeRemainingToEventFinish() const { return _timeRemaining; }
    void SetTimeRemainingToEventFinish(float seconds) { _timeRemaining = seconds > 0.0f ? seconds : 0.0f; }
    // Credits the player's race points and tells listeners.
    void AddPlayerPoints(int points);
    void OpenMainEventScreen(std::string_view source);
    // The record enabled, the event running, the player enrolled and the event not finished.
    bool IsEventUIEnabled() const;
    // On the main menu: checks the enrolled player's progressive rewards; true when the event can
    // start (its start popup then takes the turn of the menu's other popups).
    bool TryShowMainMenuInitialPopup();

private:
    std::unique_ptr<WeeklyEventModel> _model;
    std::unique_ptr<WeeklyEventProgressiveRewardSystem> _progressiveRewards;
    float _timeRemaining = 0.0f;
};
