/*
 * Drives the event button's countdown. Each step either shows the time left or records the
 * time-up, and both ways lead to CheckStatus, which schedules the opening of the event screen once
 * the state is no longer Activated. The isEventEnded flag is set when that screen is opened and
 * stops further steps and pending delayed calls.
 */
#include "events/CollectToWinEventButtonView.h"

#include "core/time/RealDateTime.h"
#include "events/CollectToWinEventManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::CollectToWinEvent {

// An assigned reference wins over the singleton; the result can still be null, so callers test it.
CollectToWinEventManager* CollectToWinEventButtonView::Event() const {
    return _collectToWinEventManager ? _collectToWinEventManager.get() : CollectToWinEventManager::Instance();
}

PoolEventManager* CollectToWinEventButtonView::Manager() const { return Event(); }

bool CollectToWinEventButtonView::CountDownStep() {
    if (isEventEnded) return false;
    const engine::system::TimeSpan remaining = endDate - RealDateTime::LocalNow();
    if (remaining.TotalSeconds() > 0.0) {
        ShowRemaining(remaining);
        CheckStatus();
    } else {
        SetTimesUp();
    }
    // A step that finds the time up also returns true; false is kept for isEventEnded.
    return true;
}

void CollectToWinEventButtonView::SetTimesUp() {
    CollectToWinEventManager* manager = Event();
    if (!manager) return;
    if (engine::ui::TextLabel* label = _countDownText.get()) label->SetText(manager->TimesUpText());
    // The state must change before CheckStatus runs, because that returns early while the event is
    // Activated.
    manager->CollectToWinEventData().SetState(EventStates::Complete_TimeUp);
    CheckStatus();
}

void CollectToWinEventButtonView::CheckStatus() {
    const CollectToWinEventManager* manager = Event();
    if (!manager || isEventEnded || manager->CollectToWinEventData().GetState() == EventStates::Activated) return;
    engine::tween::DelayedCall(
        manager->AutoShowScreenDelay(),
        [this] {
            // Tested again on firing, since repeated checks can leave several calls pending: the
            // first to open the screen sets the flag and the others return. Away from the main
            // menu the flag stays unset, so a later check can still open it.
            if (isEventEnded || !PoolEventManager::MainMenuIsCurrent()) return;
            isEventEnded = true;
            if (CollectToWinEventManager* event = Event()) event->ShowScreen(0.0f);
        },
        true)
        .SetTarget(*this);
}

}  // namespace Trevant::Features::CollectToWinEvent
