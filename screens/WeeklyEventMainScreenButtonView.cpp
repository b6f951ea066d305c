/*
 * Keeps the weekend event's menu button in step with the event manager. Awake hides the button and
 * subscribes to the manager, whose events lead to either UpdateVisuals or Hide. Only UpdateVisuals
 * turns the object on, after checking that there is an enrolled player with data to show. Update
 * handles just the countdown text and hides the button once time has run out.
 */
#include "screens/WeeklyEventMainScreenButtonView.h"

#include <string>

#include "core/time/TimeFormatter.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventUIUtils.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/TextLabel.h"

void WeeklyEventMainScreenButtonView::Awake() {
    // Hidden before anything else, so the early return without a manager leaves no half-filled
    // button on screen.
    Hide();
    _weeklyEventManager = WeeklyEventManager::Instance();
    WeeklyEventManager* manager = _weeklyEventManager.get();
    if (!manager) return;
    manager->WeeklyEventStarted.Add(this, &WeeklyEventMainScreenButtonView::UpdateVisuals);
    manager->WeeklyEventFinished.Add(this, &WeeklyEventMainScreenButtonView::Hide);
    manager->WeeklyEventInitialized.Add(this, &WeeklyEventMainScreenButtonView::UpdateVisuals);
    manager->WeeklyEventScoreUpdated.Add(this, &WeeklyEventMainScreenButtonView::UpdateVisuals);
    // The reward system is optional; without it the button still follows the event itself.
    if (auto* rewards = manager->ProgressiveRewardSystem())
        rewards->OnProgressUpdated.Add(this, &WeeklyEventMainScreenButtonView::OnProgressUpdated);
    // Set only after the handlers are added, so OnDestroy skips removal when Awake returned early.
    subscribed = true;
    // The initialisation is announced once: a button made after it reads the event as it stands.
    if (manager->IsInitialized()) UpdateVisuals();
}

void WeeklyEventMainScreenButtonView::OnDestroy() {
    WeeklyEventManager* manager = _weeklyEventManager.get();
    if (!subscribed || !manager) return;
    // Each removal names the same object and method as its Add in Awake; a handler added there
    // needs its counterpart here.
    manager->WeeklyEventStarted.Remove(this, &WeeklyEventMainScreenButtonView::UpdateVisuals);
    manager->WeeklyEventFinished.Remove(this, &WeeklyEventMainScreenButtonView::Hide);
    manager->WeeklyEventInitialized.Remove(this, &WeeklyEventMainScreenButtonView::UpdateVisuals);
    manager->WeeklyEventScoreUpdated.Remove(this, &WeeklyEventMainScreenButtonView::UpdateVisuals);
    if (auto* rewards = manager->ProgressiveRewardSystem())
        rewards->OnProgressUpdated.Remove(this, &WeeklyEventMainScreenButtonView::OnProgressUpdated);
    subscribed = false;
}

void WeeklyEventMainScreenButtonView::Hide() { gameObject().SetActive(false); }

// The numbers are ignored because UpdateVisuals asks the reward system afresh whether a reward is
// waiting.
void WeeklyEventMainScreenButtonView::OnProgressUpdated(int points, int threshold) {
    (void)points;
    (void)threshold;
    UpdateVisuals();
}

void WeeklyEventMainScreenButtonView::UpdateVisuals() {
    const WeeklyEventManager* manager = _weeklyEventManager.get();
    const WeeklyEventModel* model = manager ? manager->Model() : nullptr;
    // The order matters: the model is tested for null before it is asked about enrolment and
    // player data.
    if (!model || !model->UserEnrolled() || !model->MainPlayerData()) {
        Hide();
        return;
    }
    gameObject().SetActive(true);
    const int rank = manager->GetPlayerRank();
    if (positionText) positionText->SetText(std::to_string(rank));
    if (positionSuffixText) positionSuffixText->SetText(WeeklyEventUIUtils::GetPositionSuffix(rank));
    const auto* rewards = manager->ProgressiveRewardSystem();
    // Without a reward system the mark is switched off, not left as it was.
    if (rewardNotification) rewardNotification->SetActive(rewards && rewards->IsRewardAvailable());
}

void WeeklyEventMainScreenButtonView::Update() {
    // Work is done on frames 30, 60, 90 and so on; a button shown on frame 31 keeps its old time
    // text until frame 60.
    if (engine::Time::frameCount() % RefreshFrames != 0) return;
    const WeeklyEventManager* manager = _weeklyEventManager.get();
    if (!manager) return;
    const float remaining = manager->TimeRemainingToEventFinish();
    // Hides on the clock alone, without waiting for WeeklyEventFinished.
    if (remaining <= 0.0f) {
        Hide();
        return;
    }
    if (timerText) timerText->SetText(Trevant::Common::Utils::TimeFormatter::FormatTimeAdaptive(remaining));
}

void WeeklyEventMainScreenButtonView::OnClick() {
    if (WeeklyEventManager* manager = _weeklyEventManager.get()) manager->OpenMainEventScreen("main_screen_button");
}
