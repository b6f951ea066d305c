/*
 * Presents the endless mode on the events page, either as running, with a timer and the best
 * score, or as waiting, with its next date.
 */
#include "events/EndlessModeEventsPageWidgetView.h"

#include "core/features/FeatureManager.h"
#include "core/kit/PlaneModeController.h"
#include "events/EventsPageManager.h"
#include "modes/EndlessModeManager.h"

using Trevant::Features::EndlessMode::EndlessModeManager;

void EndlessModeEventsPageWidgetView::Start() { Initialize(Prefix); }

bool EndlessModeEventsPageWidgetView::IsAvailable() {
    const auto* endless = EndlessModeManager::Instance();
    return endless && endless->IsEventAvailable();
}

void EndlessModeEventsPageWidgetView::UpdateView() {
    // A missing manager is treated like an event that is not available.
    const EndlessModeManager* endless = EndlessModeManager::Instance();
    if (endless) {
        StoreSchedule(endless->EventStartDateCron());
        const bool state = endless->IsEventAvailable();
        SetDescription(_descriptionText);
        SetState(state);
        // Only a running event ends here; otherwise control falls through to the waiting view.
        if (state) {
            StartTimer(endless->EventEndDate());
            SetProgress(endless->GetBestScoreFormatted());
            return;
        }
    }
    SetState(false);
    // The schedule is the record's: it needs no manager.
    const std::string cron = FeatureManager::Configuration().EndlessMode.Config().EventStartDateCron;
    // Replaces the schedule the manager may have given above.
    StoreSchedule(cron);
    SetNextDate(cron);
}

void EndlessModeEventsPageWidgetView::Callback_OnPlayButtonClicked() {
    SetVisited(true);
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->HideScreen();
    // The lambda captures nothing, so it does not depend on this widget, and it looks the manager
    // up only when it runs.
    PlaneModeController::TryStartGame([] {
        if (auto* endless = EndlessModeManager::Instance()) endless->StartEndlessRace();
    });
}
