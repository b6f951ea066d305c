/*
 * Links the main menu to the events page: it opens and closes the page and keeps the cards and the
 * menu button current. Each main menu event updates the cards first and the button second, because
 * the button's dot is worked out from the cards' states. The page's own periodic refresh comes
 * through UpdateViews as well.
 */
#include "events/EventsPageManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/EventsPageButton.h"
#include "events/EventsPageScreen.h"
#include "events/EventsPageWidget.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

bool EventsPageManager::IsEnabled() {
    const auto& record = FeatureManager::Configuration().EventsPage;
    // The pointer is tested before Config() is used, so a record without a configuration counts as
    // off.
    return record.ConfigPtr() && record.Config().IsEnabled;
}

bool EventsPageManager::IsActiveEnabled() { return static_cast<bool>(FeatureManager::Configuration().EventsPage); }

void EventsPageManager::Start() {
    if (engine::ui::Button* open = EventsPageOpenButton.get()) open->onClick.Add(this, &EventsPageManager::ShowScreen);
    if (engine::ui::Button* back = EventsPageBackButton.get()) back->onClick.Add(this, &EventsPageManager::HideScreen);
    EventBus::OnMainMenu->Add(this, &EventsPageManager::OnMainMenu);
    _listening = true;
    // Run once by hand, so the cards and the button are set up without waiting for the next main
    // menu event.
    OnMainMenu();
}

void EventsPageManager::OnDestroy() {
    // The flag is set in Start, so an object destroyed before Start does not remove a handler it
    // had not added.
    if (_listening) EventBus::OnMainMenu->Remove(this, &EventsPageManager::OnMainMenu);
}

void EventsPageManager::OnMainMenu() {
    UpdateViews();
    CheckButtonNotification();
}

void EventsPageManager::ShowScreen() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Hide(true);
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<EventsPageScreen>();
}

void EventsPageManager::HideScreen() {
    if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->Show();
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->Clean();
}

void EventsPageManager::UpdateViews() {
    // While the page is off the cards are not updated and keep their last state.
    if (IsActiveEnabled()) UpdateAllWidgets();
}

void EventsPageManager::UpdateAllWidgets() {
    if (const EventsPageScreen* page = _eventsPageScreen.get())
        for (const auto& widget : page->_eventsPageWidgets)
            if (widget) widget->UpdateView();
}

void EventsPageManager::SeButtonNotification(bool state) {
    if (EventsPageButton* button = _eventsPageButton.get()) button->SetNotification(state);
}

void EventsPageManager::CheckButtonNotification() {
    if (EventsPageButton* button = _eventsPageButton.get()) button->Check();
}
