/*
 * Holds the state shared by event cards and switches each between open and closed. A derived card
 * calls Initialize to bind its stored flags, then uses SetState and StartTimer for an open event
 * or SetDisabled for a closed one. When the countdown runs out, EventEnd closes the card and shows
 * the next start from the remembered schedule. That schedule must therefore be stored before the
 * timer can expire.
 */
#include "events/EventsPageWidget.h"

#include "core/time/CronTabUtility.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "events/EventsPageButton.h"
#include "events/EventsPageManager.h"
#include "events/JurassicRaceManager.h"
#include "platform/system/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

void EventsPageWidget::Awake() {
    if (!_grayScale) _grayScale = GetComponent<Trevant::Common::Utils::Grayscale>();
}

void EventsPageWidget::OnDestroy() { StopTimer(); }

// Until this has run, SetState and SetVisited store nothing and Visited() reports false, so an
// open card shows its dot.
void EventsPageWidget::Initialize(const std::string& prefix) {
    _lastSate.emplace(prefix + "_LastSate", false, true);
    _visited.emplace(prefix + "_Visited", false, true);
}

void EventsPageWidget::SetState(bool state) {
    _isActive = state;
    if (engine::ui::Button* play = _playButton.get()) play->SetInteractable(state);
    if (engine::GameObject* open = _previewEnabled.get()) open->SetActive(state);
    if (engine::GameObject* closed = _previewDisabled.get()) closed->SetActive(!state);
    if (Trevant::Common::Utils::Grayscale* grey = _grayScale.get()) {
        if (state)
            grey->Revert();
        else
            grey->Apply(false);
    }
    // The dot is worked out again on each state change: it is on for an open, unvisited card and
    // off in the other cases.
    SetNotification(state && !Visited());
    if (_lastSate) _lastSate->SetValue(state);
}

void EventsPageWidget::SetNotification(bool state) {
    _notificationSate = state;
    if (engine::GameObject* dot = _notification.get()) dot->SetActive(state);
}

void EventsPageWidget::SetDescription(const std::string& text) {
    if (engine::ui::TextLabel* label = _description.get()) label->SetText(text);
}

void EventsPageWidget::SetProgress(const std::string& text) {
    if (engine::ui::TextLabel* label = _progress.get()) label->SetText(text);
}

void EventsPageWidget::SetVisited(bool state) {
    if (_visited) _visited->SetValue(state);
    // The card's dot goes off first, since the menu button then recounts the dots of the page's
    // cards.
    SetNotification(false);
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->CheckButtonNotification();
}

void EventsPageWidget::StartTimer(engine::system::DateTime endDate) {
    _endDate = endDate;
    // Ends the previous countdown, so a repeated call does not leave two routines writing to the
    // same label.
    StopTimer();
    if (engine::GameObject* clock = _clockIcon.get()) clock->SetActive(true);
    // On the page's manager, so it runs on while the page is closed.
    if (EventsPageManager* manager = EventsPageManager::Instance())
        _timer.value = manager->StartRoutine(TimerRoutine(engine::Ref<EventsPageWidget>(this)));
}

void EventsPageWidget::StopTimer() {
    if (!_timer.value.IsRunning()) return;
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->StopRoutine(_timer.value);
}

engine::Routine EventsPageWidget::TimerRoutine(engine::Ref<EventsPageWidget> widget) {
    // The Ref is read again after each wait, so the loop ends quietly if the card was destroyed
    // meanwhile. The label is written before the first wait, so the countdown appears without a
    // second's delay.
    while (EventsPageWidget* self = widget.get()) {
        const engine::system::TimeSpan span = self->_endDate - RealDateTime::LocalNow();
        // Reaching the end moment exactly already counts as over.
        if (span.TotalSeconds() <= 0.0) {
            self->EventEnd();
            co_return;
        }
        if (engine::ui::TextLabel* label = self->_countDown.get())
            label->SetText(DateTimeUtility::FormatTimeRemaining(span, false));
        co_await engine::WaitForSeconds(1.0f);
    }
}

void EventsPageWidget::SetNextDate(const std::string& cron) {
    _nextDateCron = cron;
    // The next start is counted from the current time, so calling this again after a start has
    // passed moves on to a later one. EventEnd passes in _nextDateCron itself; assigning a
    // std::string to itself is harmless.
    _nextDate = CronTabUtility::GetNextDateFromCron(RealDateTime::LocalNow(), cron);
    _nextDay = CronTabUtility::GetDaysFromCronExpression(cron);
    if (engine::GameObject* clock = _clockIcon.get()) clock->SetActive(false);
    if (engine::ui::TextLabel* label = _countDown.get()) label->SetText(engine::system::Text::ToUpper(_nextDay));
}

void EventsPageWidget::SetDisabled(const std::string& startCron) {
    SetState(false);
    SetNextDate(startCron);
}

double EventsPageWidget::GetTimeLeft() const {
    const engine::system::DateTime now = RealDateTime::LocalNow();
    // The events-page cheat orders every card by its end date, open or not.
    const bool byEnd = _isActive || Trevant::Features::JurassicRace::JurassicRaceManager::IsEventsPageCheatActivated();
    // An open card ending in 90 minutes gives 90, and a date already past gives a negative number,
    // which sorts first.
    return ((byEnd ? _endDate : _nextDate) - now).TotalMinutes();
}

void EventsPageWidget::EventEnd() {
    StopTimer();
    // Closing comes before the new date, and from here GetTimeLeft normally measures to the next
    // start instead of the end.
    SetState(false);
    SetNextDate(_nextDateCron);
}
