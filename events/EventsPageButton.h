#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ShineEffect.h"
#include "ui/animation/IconAttentionLoop.h"

// The main-menu button of the events page, with its dot while an open event has not been played
// from the page yet.
class EventsPageButton : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::GameObject> _icon;
    engine::Ref<engine::GameObject> _notification;
    engine::Ref<engine::ui::ShineEffect> _shine;
    Trevant::Common::Animation::IconAttentionLoop animation{1.1f, 1.0f, 10.0f, 10, 3.0f};
    // The icon's rest rotation.
    engine::Vector3 originalRotation{0.0f};

    // Shown only while the page is on; then the dot.
    void Check();
    void CheckNotification();
    void SetNotification(bool state);
    void Callback_OnButtonClicked();
    // The icon's endless call for attention; it starts with the button.
    void IconAnimationSequence();

protected:
    void Start() override { IconAnimationSequence(); }
};
