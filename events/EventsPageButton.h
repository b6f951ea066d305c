#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The main-menu button of the events page, with its dot while an open event has not been played
// from the page yet.
class EventsPageButton : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::GameObject> _icon;
    engine::Ref<engine::GameObject> _notification;

    // Shown only while the page is on; then the dot.
    void Check();
    void CheckNotification();
    void SetNotification(bool state);
    void Callback_OnButtonClicked();
};
