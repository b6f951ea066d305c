#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/EventHandlers.h"

// Opens, in the system browser, the link the player taps inside the text label on its object.
class HyperLinkOpener : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};
