#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Button;
}

class EventsPageButton;
class EventsPageScreen;

// The events page feature: its main-menu button, the page and its open and back controls. Each
// main menu refreshes the cards and the button's dot.
class EventsPageManager : public SingletonMB<EventsPageManager> {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<EventsPageButton> _eventsPageButton;
    engine::Ref<EventsPageScreen> _eventsPageScreen;
    engine::Ref<engine::ui::Button> EventsPageOpenButton;
    engine::Ref<engine::ui::Button> EventsPageBackButton;

    // The record's switch alone: the events' own main-menu buttons stay hidden while it is on.
    static bool IsEnabled();
    // The record on and the current level past its first appearance.
    static bool IsActiveEnabled();
    EventsPageScreen* GetEventsPageScreen() const { return _eventsPageScreen.get(); }

    void ShowScreen();
    void HideScreen();
    void UpdateViews();
    void SeButtonNotification(bool state);
    void CheckButtonNotification();

protected:
    // Found in the loaded scene: it neither registers itself nor survives scene loads.
    void Awake() override {}
    void Start() override;
    void OnDestroy() override;

private:
    void OnMainMenu();
    void UpdateAllWidgets();

    bool _listening = false;
};
