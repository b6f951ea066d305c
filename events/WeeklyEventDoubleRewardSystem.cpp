/*
 * Keeps the state of a timed double-reward period and tells listeners when it starts or stops. A
 * watched video or spent skip-it leads to Activate, which stores the start in the model;
 * UpdateTime derives the time left from that start and ends the period at zero. The cached start
 * mirrors the stored one, so the two are set and cleared together.
 */
#include "events/WeeklyEventDoubleRewardSystem.h"

#include "core/time/RealDateTime.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventModel.h"
#include "shop/AdsController.h"
#include "shop/SkipItsManager.h"

namespace {
constexpr const char* kPlacement = "weekly_event_double_reward";
}

WeeklyEventDoubleRewardSystem::WeeklyEventDoubleRewardSystem(WeeklyEventModel& model) : _model(&model) {
    RestoreStoredPeriod();
}

void WeeklyEventDoubleRewardSystem::RestoreStoredPeriod() {
    // Restoring raises no DoubleRewardStatusUpdate, so code that attaches later has to ask
    // IsActive for the current state.
    if (!_model->IsDoubleRewardActive()) return;
    _cachedActivationTime = _model->GetDoubleRewardActivationTime();
    _timeLeft = _model->GetDoubleRewardTimeLeft();
    _isActive = true;
}

void WeeklyEventDoubleRewardSystem::RegisterEvents(WeeklyEventManager& manager) {
    // Dropping an earlier registration first means a repeated call can't subscribe the handlers
    // twice.
    UnregisterEvents();
    _weeklyEventManager = &manager;
    manager.WeeklyEventStarted.Add(this, &WeeklyEventDoubleRewardSystem::OnEventStarted);
    manager.WeeklyEventFinished.Add(this, &WeeklyEventDoubleRewardSystem::OnEventFinished);
}

void WeeklyEventDoubleRewardSystem::UnregisterEvents() {
    if (!_weeklyEventManager) return;
    _weeklyEventManager->WeeklyEventStarted.Remove(this, &WeeklyEventDoubleRewardSystem::OnEventStarted);
    _weeklyEventManager->WeeklyEventFinished.Remove(this, &WeeklyEventDoubleRewardSystem::OnEventFinished);
    _weeklyEventManager = nullptr;
}

void WeeklyEventDoubleRewardSystem::OnEventStarted() {
    if (!_isActive) RestoreStoredPeriod();
}

void WeeklyEventDoubleRewardSystem::ShowAd(engine::ui::RectTransform* rvButton, std::function<void(bool)> onRvWatched) {
    _rvWatched = std::move(onRvWatched);
    auto onWatched = [this](bool success) { OnInternalRVWatched(success); };
    if (SkipItsManager::IsSkipItsEnabled()) {
        SkipItsManager::ShowRewardedVideoOrConsumeSkipIts(onWatched, kPlacement, rvButton);
    } else if (auto* ads = AdsController::Instance()) {
        ads->ShowRewarded(onWatched, kPlacement);
    } else {
        // With neither skip-its nor an ads controller, failure is reported at once so that the
        // caller's callback still gets an answer.
        OnInternalRVWatched(false);
    }
}

void WeeklyEventDoubleRewardSystem::OnInternalRVWatched(bool success) {
    // Activation comes before the callback, which can then already see IsActive as true.
    if (success) Activate();
    if (_rvWatched) _rvWatched(success);
}

void WeeklyEventDoubleRewardSystem::Activate() {
    const engine::system::DateTime now = RealDateTime::LocalNow();
    _model->SetDoubleRewardActivationTime(now);
    _cachedActivationTime = now;
    _timeLeft = _model->Config().DoubleRewardDuration;
    _isActive = true;
    DoubleRewardStatusUpdate.Raise(true);
}

void WeeklyEventDoubleRewardSystem::UpdateTime() {
    if (!_isActive || !_cachedActivationTime) return;
    // The time left is worked out from the start rather than counted down per frame, so time spent
    // away from the app is included.
    _timeLeft = _model->DoubleRewardTimeLeftSince(*_cachedActivationTime);
    if (_timeLeft == 0) SetDoubleActive(false);
}

void WeeklyEventDoubleRewardSystem::SetDoubleActive(bool isActive) {
    _isActive = isActive;
    if (!isActive) {
        // Without clearing the stored start, RestoreStoredPeriod could pick the ended period up
        // again.
        _model->SetDoubleRewardActivationTime(std::nullopt);
        _cachedActivationTime.reset();
    }
    DoubleRewardStatusUpdate.Raise(isActive);
}
