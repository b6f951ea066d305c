/*
 * Orders the cards of the events page and refreshes them while it is open. Opening updates the
 * cards, sorts them and then announces the new order to listeners. The periodic refresh updates
 * the cards but does not sort them again, so cards hold their places until SetWidgetsOrder is next
 * called.
 */
#include "events/EventsPageScreen.h"

#include <algorithm>

#include "events/EventsPageManager.h"
#include "events/EventsPageWidget.h"
#include "platform/runtime/Time.h"

namespace {

// Sibling order applies among children of one parent, so a card wrapped in a holder is moved by
// moving that holder.
engine::Transform& Holder(EventsPageWidget& widget) {
    engine::Transform* parent = widget.transform().parent();
    return parent ? *parent : widget.transform();
}

}  // namespace

void EventsPageScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    // The order and the dots follow the states of the last update: refresh them first.
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->UpdateViews();
    _sinceRefresh = 0.0f;
    SetWidgetsOrder();
}

void EventsPageScreen::Update() {
    // Unscaled time keeps the refresh going when the game's time scale is zero.
    _sinceRefresh += engine::Time::unscaledDeltaTime();
    if (_sinceRefresh < RefreshInterval) return;
    _sinceRefresh = 0.0f;
    if (EventsPageManager* manager = EventsPageManager::Instance()) manager->UpdateViews();
}

void EventsPageScreen::SetWidgetsOrder() {
    std::vector<EventsPageWidget*> open, closed;
    for (const auto& widget : _eventsPageWidgets)
        if (EventsPageWidget* card = widget.get()) (card->IsActive() ? open : closed).push_back(card);
    const auto soonest = [](const EventsPageWidget* a, const EventsPageWidget* b) { return a->GetTimeLeft() < b->GetTimeLeft(); };
    // Stable sorting leaves cards with equal times in template order. Open cards with 30 and 5
    // minutes left and one closed card end up as 5, 30, divider, closed, at indexes 0 to 3.
    std::stable_sort(open.begin(), open.end(), soonest);
    std::stable_sort(closed.begin(), closed.end(), soonest);
    int index = 0;
    for (EventsPageWidget* card : open) Holder(*card).SetSiblingIndex(index++);
    if (engine::GameObject* separator = _separator.get()) {
        separator->SetActive(!closed.empty());
        if (!closed.empty()) separator->transform().SetSiblingIndex(index++);
    }
    for (EventsPageWidget* card : closed) Holder(*card).SetSiblingIndex(index++);
    // Raised last, because a listener may move the divider or itself behind the cards just placed.
    OnOrderUpdateComplete->Raise();
}
