/*
 * Runs an event's main-menu button: its progress display, its icon animation and a countdown to
 * the end of the event. Show reads the end date and starts the countdown once, and the routine
 * then steps every second. Hide marks the event as ended, after which Show does nothing until
 * ResetForNewEvent clears the marks.
 */
#include "events/PoolEventButtonView.h"

#include <string>

#include "core/EventBus.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "events/EventsPageManager.h"
#include "events/PoolEventManager.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"

namespace Trevant::Features {

using Trevant::UISystem::UIManager;

void PoolEventButtonView::Start() {
    EventBus::OnMainMenu->Add(this, &PoolEventButtonView::UpdateView);
    _listening = true;
    if (engine::Transform* icon = _icon.get()) animation.Play(*icon, icon->localEulerAngles());
}

void PoolEventButtonView::OnDestroy() {
    StopCountDown();
    // Start may never have run on this button, in which case there is no handler to remove.
    if (_listening) EventBus::OnMainMenu->Remove(this, &PoolEventButtonView::UpdateView);
}

void PoolEventButtonView::Show() {
    if (isEventEnded || EventsPageManager::IsEnabled()) return;
    // The end date is read once per event. Later calls only show the button and refresh its
    // progress, so a new date needs ResetForNewEvent first.
    if (!isInitialized) {
        if (const PoolEventManager* manager = Manager()) endDate = manager->KDSettings().GetEventActiveEndDate();
        // UIManager runs the routine, so StopCountDown has to go through it as well.
        if (UIManager* ui = UIManager::Instance())
            _countDown.value = ui->StartRoutine(CountDownRoutine(engine::Ref<PoolEventButtonView>(this)));
        isInitialized = true;
    }
    gameObject().SetActive(true);
    UpdateView();
}

void PoolEventButtonView::StopCountDown() {
    if (!_countDown.value.IsRunning()) return;
    if (UIManager* ui = UIManager::Instance()) ui->StopRoutine(_countDown.value);
}

void PoolEventButtonView::ShowRemaining(const engine::system::TimeSpan& remaining) {
    if (engine::ui::TextLabel* label = _countDownText.get())
        label->SetText(DateTimeUtility::FormatTimeRemaining(remaining, true));
}

bool PoolEventButtonView::CountDownStep() {
    const engine::system::TimeSpan remaining = endDate - RealDateTime::LocalNow();
    // Once time is up, SetTimesUp is called on every step until `isEventEnded` is set, which lets
    // an override put the expiry off.
    if (remaining.TotalSeconds() > 0.0)
        ShowRemaining(remaining);
    else if (!isEventEnded)
        SetTimesUp();
    // Expiry does not end the routine; it goes on until it is stopped or the button is gone.
    return true;
}

engine::Routine PoolEventButtonView::CountDownRoutine(engine::Ref<PoolEventButtonView> button) {
    // The reference is resolved anew on each pass because the button may be destroyed during the
    // wait.
    while (PoolEventButtonView* self = button.get()) {
        if (!self->CountDownStep()) co_return;
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void PoolEventButtonView::UpdateView() {
    const PoolEventManager* manager = Manager();
    if (!manager) return;
    const int progress = manager->GetPlayerProgress(0);
    const int requirement = manager->KDSettings().GetRaceWinRequirement();
    if (engine::ui::TextLabel* label = _progressText.get())
        label->SetText(std::to_string(progress) + "/" + std::to_string(requirement));
    // With 3 wins of 10 the bar is filled to 0.3; a requirement of 0 leaves it empty instead of
    // dividing by zero.
    if (engine::ui::Image* fill = _progressFillBar.get())
        fill->SetFillAmount(requirement > 0 ? static_cast<float>(progress) / static_cast<float>(requirement) : 0.0f);
}

void PoolEventButtonView::Hide() {
    StopCountDown();
    gameObject().SetActive(false);
    isEventEnded = true;
}

void PoolEventButtonView::ResetForNewEvent() {
    // Stopped before `isInitialized` is cleared, or the next Show would start a second countdown
    // beside the old one.
    StopCountDown();
    isEventEnded = false;
    isInitialized = false;
}

void PoolEventButtonView::Callback_OnButtonClicked() {
    if (PoolEventManager* manager = Manager()) manager->ShowScreen(0.0f);
}

}  // namespace Trevant::Features
