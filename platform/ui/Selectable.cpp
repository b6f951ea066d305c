/*
 * Tracks pointer and selection events as three flags and derives one visual state from them
 * together with the interactable check. Event handlers and setters change their own field and then
 * call ApplyState, which works out the state afresh and fades the target graphic to its tint. No
 * state is stored, so the flags must be updated before that call.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace engine::ui {

// Pointer and selection flags are left out, so a copy starts neither hovered, pressed nor
// selected.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      targetChosen_(other.targetChosen_),
      transition_(other.transition_),
      colors_(other.colors_) {}

void Selectable::Awake() { ResolveTarget(); }

void Selectable::ResolveTarget() {
    // The graphic on the same object, unless one was chosen (the graphic may come after us).
    if (!targetChosen_ && !targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        // Forgets the press, so enabling the widget again does not show it as pressed.
        pointerDown_ = false;
        // Clears the selection only if this object holds it, leaving another widget's selection
        // alone.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Records the choice even for null, so ResolveTarget will not put the object's own graphic
    // back.
    targetChosen_ = true;
    targetGraphic_ = Ref<Graphic>(graphic);
    ApplyState();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyState();
}

// The order sets the priority. A press shows only while the pointer is inside: dragging off drops
// to Selected or Normal, and coming back shows Pressed again until release.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    if (hasSelection_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    // Looks again each time, since the graphic may have been added after Awake.
    ResolveTarget();
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    Color tint;
    switch (currentSelectionState()) {
        case SelectionState::Normal: tint = colors_.normalColor; break;
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
    }
    g->CrossFadeColor(tint * colors_.colorMultiplier);
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject(), eventData);
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Unlike the press, a release is handled even when not interactable, so the pressed flag
    // cannot stay set.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Tracked even while not interactable, so the right state shows once interaction is allowed
    // again.
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    hasSelection_ = false;
    // Fades to the normal colour directly, because ApplyState would pick the disabled tint if the
    // widget were not interactable.
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
        g->CrossFadeColor(colors_.normalColor * colors_.colorMultiplier);
}

}  // namespace engine::ui
