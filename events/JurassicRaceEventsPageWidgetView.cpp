/*
 * Fills the events page's card from the jurassic race manager and opens the race from it. An open
 * event shows a timer and the player's wins, a closed one its next start date.
 */
#include "events/JurassicRaceEventsPageWidgetView.h"

#include "events/EventsPageManager.h"
#include "events/JurassicRaceManager.h"
#include "platform/system/Format.h"

using Trevant::Features::JurassicRace::JurassicRaceManager;

void JurassicRaceEventsPageWidgetView::Start() { Initialize(Prefix); }

void JurassicRaceEventsPageWidgetView::UpdateView() {
    const JurassicRaceManager* jurassic = JurassicRaceManager::Instance();
    // Without a manager there are no settings to read, so the card closes before any text or date
    // is set.
    if (!jurassic) {
        SetState(false);
        return;
    }
    const auto& settings = jurassic->JurassicRaceKDSettings();
    StoreSchedule(settings.GetEventStartDateCron());
    // A closed card tells what the next event asks as well.
    SetDescription(engine::system::Format(_descriptionText, settings.GetRaceWinRequirement()));
    if (jurassic->IsInitialized()) {
        const bool state = settings.GetIsEventAvailable();
        SetState(state);
        if (state) {
            StartTimer(settings.GetEventActiveEndDate());
            // Index 0 is the player; three wins read "3 wins".
            SetProgress(std::to_string(jurassic->GetPlayerProgress(0)) + " wins");
            return;
        }
    }
    // Reached both when the manager is not initialized yet and when its window is closed.
    SetState(false);
    SetNextDate(settings.GetEventStartDateCron());
}

void JurassicRaceEventsPageWidgetView::Callback_OnPlayButtonClicked() {
    SetVisited(true);
    if (JurassicRaceManager* jurassic = JurassicRaceManager::Instance()) jurassic->ShowScreen(0.0f);
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->HideScreen();
}
