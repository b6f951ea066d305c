#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// A selectable that raises onClick when clicked with the left button while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    // Listeners: Add/Remove (object, method), Subscribe (lambda), Clear.
    Event<> onClick;
    // Drops every listener, as if the event were replaced by a fresh one.
    void ReplaceOnClick() { onClick.Clear(); }

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code, with the same rules as a pointer click.
    void Press();
};

}  // namespace engine::ui
