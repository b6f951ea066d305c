/*
 * Keeps a clamped, optionally stepped value and shows it by setting the handle's anchors within
 * its parent. Dragging turns the pointer position back into a value and passes it to Set, which
 * stores it, redraws and raises the event only on a real change.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Listeners and the drag grip are not copied.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      value_(other.value_),
      size_(other.size_),
      numberOfSteps_(other.numberOfSteps_),
      direction_(other.direction_),
      handleRect_(other.handleRect_) {}

void Scrollbar::Set(float value, bool sendCallback) {
    float v = Mathf::Clamp01(value);
    // Snaps to evenly spaced stops, both ends included: with 5 steps, 0.6 * 4 = 2.4 rounds to 2
    // and gives 0.5.
    if (numberOfSteps_ > 1) v = Mathf::Round(v * (numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Raise(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    // Snaps the present value to the new steps, notifying listeners if it moves.
    SetValue(value_);
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    const int a = axis();
    float v = value_;
    if (reversed()) v = 1.0f - v;
    Vector2 min(0.0f), max(1.0f);
    // The handle travels only the part of the track it does not cover: size 0.2 and value 0.5 give
    // anchors 0.4 to 0.6.
    min[a] = v * (1.0f - size_);
    max[a] = min[a] + size_;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    offset_ = Vector2(0.0f);
    RectTransform* handle = handleRect_.get();
    if (!handle || !IsInteractable()) return;
    Vector2 local;
    if (handle->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local))
        offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track || !isActiveAndEnabled() || !IsInteractable()) return;
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local)) return;
    const int a = axis();
    const Rect r = track->rect();
    // Rect size minus sizeDelta is the span between the anchors, so half of it leads from the
    // handle's centre to its lower anchor. On a track of 100 with size 0.2, a centre at 50 gives
    // 40, and 40 / 80 = 0.5.
    const Vector2 handleCorner = local - offset_ - r.min() - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const float remaining = r.size()[a] * (1.0f - size_);
    // A handle that fills the track has no room to move.
    if (remaining <= 0.0f) return;
    float v = handleCorner[a] / remaining;
    if (reversed()) v = 1.0f - v;
    SetValue(v);
}

// Lets even a slight movement start the drag.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine::ui
