#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

// A viewport over larger content, moved by dragging (or scrolling) along the enabled axes.
// The normalised position is 0..1 per axis (0 = left / bottom edge of the content in view).
// Elastic movement lets the content be pulled past its edges and springs back; clamped keeps it
// inside; inertia keeps it moving after a drag, slowing by `decelerationRate` per second.
// Children may forward their begin-drag, drag and end-drag events to it.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);
    // The visible area; its own rect when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }
    RectTransform& viewRect() const;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool isDragging() const { return dragging_; }

    // The content's and the view's rects in the view's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    // Raised with the normalised position whenever the content moves.
    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void UpdateBounds(Rect& view, Rect& content) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(const Rect& view, const Rect& content, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateScrollbars(const Rect& view, const Rect& content, Vector2 offset);
    void ReportIfMoved();
    void LinkScrollbars();
    static void EnsureLayout();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    Subscription horizontalLink_;
    Subscription verticalLink_;
    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    bool updatingScrollbars_ = false;
    Vector2 pointerStartLocalCursor_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    Vector2 prevPosition_{0.0f};
    Rect reportedContent_;
    Rect reportedView_;
    bool reported_ = false;
};

}  // namespace engine::ui
