/*
 * Declares a draggable bar whose value and handle size are both fractions of the track. The
 * setters that alter its look redraw the handle through UpdateVisuals, and both value setters
 * share Set, differing only in whether listeners hear of the change.
 */
#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A handle of relative `size` (0..1) moving along a track: `value` 0..1 is its position, in
// `numberOfSteps` steps when above 1. Dragging the handle changes the value.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // The first-named side is where value 0 lies.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    // For owners that mirror their own state into the bar and must not be called back.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void SetSize(float size);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    // Raised with the clamped and snapped value, after the handle has been updated.
    Event<float> onValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    // Index into vectors: 0 for x, 1 for y.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float value_ = 0.0f;
    float size_ = 0.2f;
    // 0 or 1 means continuous movement.
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    // Pointer position relative to the handle's centre at drag start.
    Vector2 offset_{0.0f};
};

}  // namespace engine::ui
