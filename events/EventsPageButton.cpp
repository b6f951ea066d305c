/*
 * Shows or hides the events page button and sums up the cards' notification dots in its own dot
 * and shine.
 */
#include "events/EventsPageButton.h"

#include "events/EventsPageManager.h"
#include "events/EventsPageScreen.h"
#include "events/EventsPageWidget.h"

void EventsPageButton::Check() {
    gameObject().SetActive(EventsPageManager::IsActiveEnabled());
    CheckNotification();
}

void EventsPageButton::CheckNotification() {
    const EventsPageManager* manager = EventsPageManager::Instance();
    const EventsPageScreen* page = manager ? manager->_eventsPageScreen.get() : nullptr;
    // Without a page there is nothing to sum up, so the dot stays as it was.
    if (!page) return;
    // Cleared first, so one card with a notification is enough to turn it on and none leaves it
    // off. The cards report their last computed state, so they should be updated before this runs.
    SetNotification(false);
    for (const auto& widget : page->_eventsPageWidgets)
        if (widget && widget->GetNotification()) SetNotification(true);
}

void EventsPageButton::SetNotification(bool state) {
    if (engine::GameObject* dot = _notification.get()) dot->SetActive(state);
    engine::ui::ShineEffect* shine = _shine.get();
    if (!shine) return;
    if (state) {
        shine->Play(true);
    } else {
        shine->Stop();
        shine->Reset();
    }
}

void EventsPageButton::IconAnimationSequence() {
    if (engine::GameObject* icon = _icon.get()) animation.Play(icon->transform(), originalRotation);
}

void EventsPageButton::Callback_OnButtonClicked() {
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->ShowScreen();
}
