/*
 * Keeps a number inside a range and shows it by moving the anchors of the fill and handle rects.
 * Values from code and from the pointer meet in Set, which clamps, stores, redraws and then
 * notifies. A press or drag goes through UpdateDrag, which turns the screen position into a 0..1
 * share of the track and hands that on as a normalized value.
 */
#include "platform/ui/Slider.h"

#include "platform/runtime/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

// Listeners of onValueChanged are not copied, and the copied refs still name the same fill and
// handle rects as the source.
Slider::Slider(const Slider& other)
    : Selectable(other),
      value_(other.value_),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      direction_(other.direction_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

float Slider::Clamp(float value) const {
    // Ordering the bounds first lets a range with its minimum above its maximum still clamp.
    float v = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool sendCallback) {
    const float v = Clamp(value);
    // The comparison uses the clamped value, so pushing past an end that is already reached raises
    // nothing.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    // The rects are moved before the event, so listeners see visuals that match the new value.
    UpdateVisuals();
    if (sendCallback) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful share, so it counts as 0 instead of dividing by zero.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
    minValue_ = value;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min(0.0f), max(1.0f);
        // With n = 0.3 the fill spans 0..0.3 along the axis, or 0.7..1 when reversed; the other
        // axis stays stretched over 0..1.
        if (reversed())
            min[a] = 1.0f - n;
        else
            max[a] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min(0.0f), max(1.0f);
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(PointerEventData& eventData) {
    RectTransform* moving = handleRect_ ? handleRect_.get() : fillRect_.get();
    RectTransform* area = moving ? moving->parentRect() : nullptr;
    // Without a handle, a fill or a parent rect, the slider's own rect serves as the track.
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = r.size()[a];
    if (length <= 0.0f) return;
    // On a track 200 long starting at -100, a local 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = Mathf::Clamp01((local[a] - r.min()[a]) / length);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Stored directly, so enabling never raises onValueChanged.
    value_ = Clamp(value_);
    UpdateVisuals();
}

}  // namespace engine::ui
