#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/WorldLocal.h"
#include "ui/views/UIScreen.h"

class EventsPageWidget;

// The events page: one card per timed event, open events first (the soonest to end first), then
// the divider and the closed ones (the soonest to start first). While open it refreshes its
// cards once a second.
class EventsPageScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;
    static constexpr float RefreshInterval = 1.0f;
    // Raised after each ordering.
    static inline engine::WorldLocal<engine::Event<>> OnOrderUpdateComplete;

    engine::Ref<engine::GameObject> _separator;
    engine::Ref<engine::GameObject> _scrollViewContent;
    // Template order.
    std::vector<engine::Ref<EventsPageWidget>> _eventsPageWidgets;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<EventsPageScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void SetWidgetsOrder();

protected:
    void Update() override;

private:
    float _sinceRefresh = 0.0f;
};
