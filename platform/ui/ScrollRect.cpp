/*
 * Keeps a content rect positioned behind a view rect and tells listeners when either changes.
 * Drag, wheel and the per-frame motion in LateUpdate go through SetContentAnchoredPosition, while
 * scrollbars and callers that set a normalised position go through SetNormalizedPosition; both end
 * in ReportIfMoved, which refreshes the scrollbars and raises onValueChanged. Geometry is measured
 * afresh in the view's local space by UpdateBounds, and CalculateOffset turns it into the
 * correction that closes a gap at an edge. A drag only records velocity; LateUpdate spends it once
 * the drag has ended.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiSystem.h"

#include <cmath>
#include <limits>

namespace engine::ui {

namespace {

// Gives the part of an overshoot to take back, with the overshoot's sign; it grows ever more
// slowly and stays below viewSize. With a view of 200 and an overshoot of 100, 100 * 0.55 / 200 =
// 0.275 and (1 - 1 / 1.275) * 200 is about 43, so content pulled 100 past its edge shows a gap of
// 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

// Copies settings and references only. Velocity, drag state and scrollbar subscriptions start
// empty, because the subscribed callbacks capture the `this` of the object that made them; the
// copy makes its own in OnEnable.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_) {}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    // Forces the next ReportIfMoved to report, even if the new content has the same bounds as the
    // old.
    reported_ = false;
}

// Although const, this may add a RectTransform to the object when no viewport is set and none
// exists.
RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return *v;
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) own = &gameObject().AddComponent<RectTransform>();
    return *own;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    horizontalScrollbar_ = Ref<Scrollbar>(scrollbar);
    LinkScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    verticalScrollbar_ = Ref<Scrollbar>(scrollbar);
    LinkScrollbars();
}

// Drops the old subscriptions first, so a replaced scrollbar no longer moves the content and a
// kept one is not subscribed twice. While disabled it stops there, and OnEnable calls it again.
void ScrollRect::LinkScrollbars() {
    horizontalLink_.Reset();
    verticalLink_.Reset();
    if (!isActiveAndEnabled()) return;
    if (Scrollbar* h = horizontalScrollbar_.get())
        horizontalLink_ = h->onValueChanged.Subscribe([this](float v) {
            if (!updatingScrollbars_) SetNormalizedPosition(v, 0);
        });
    if (Scrollbar* v = verticalScrollbar_.get())
        verticalLink_ = v->onValueChanged.Subscribe([this](float value) {
            if (!updatingScrollbars_) SetNormalizedPosition(value, 1);
        });
}

void ScrollRect::EnsureLayout() {
    if (UiSystem* ui = UiSystem::Find()) ui->RebuildLayouts(false);
}

// Without content, both rects are the view, so offsets come out as zero.
void ScrollRect::UpdateBounds(Rect& view, Rect& content) const {
    const RectTransform& vr = viewRect();
    view = vr.rect();
    const RectTransform* c = content_.get();
    if (!c) {
        content = view;
        return;
    }
    // The content may be scaled or rotated relative to the view, so its four corners are brought
    // into view space and boxed there.
    const Matrix4x4 toView = vr.transform().worldToLocalMatrix();
    const auto corners = c->GetWorldCorners();
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector3 p = Mat::MultiplyPoint3x4(toView, corner);
        min = glm::min(min, Vector2(p));
        max = glm::max(max, Vector2(p));
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    // Content smaller than the view acts as if it filled the view, held at its pivot.
    const Vector2 pivot = c->pivot();
    const Vector2 excess = view.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0.0f) {
            // Shifts the centre so that growth spreads around the pivot. With a view of 100,
            // content of 40 and pivot 0, the excess is 60 and the centre moves by +30: the left
            // edge stays put and the right edge moves out by 60.
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = view.size()[a];
        }
    }
    content = Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y);
}

Rect ScrollRect::contentBounds() const {
    Rect view, content;
    UpdateBounds(view, content);
    return content;
}

Rect ScrollRect::viewBounds() const { return viewRect().rect(); }

float ScrollRect::NormalizedPosition(int axis) const {
    Rect view, content;
    UpdateBounds(view, content);
    const float contentSize = content.size()[axis], viewSize = view.size()[axis];
    // Nothing is hidden here, so the division below would be by zero or nearly so; the result is
    // just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
    // With content of 300 starting at -50 and a view of 100 starting at 0, this is 50 / 200 =
    // 0.25.
    return (view.min()[axis] - content.min()[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Inverts NormalizedPosition: finds where the content's lower edge must lie and shifts the content
// by the difference. The value is not clamped, and the `horizontal` and `vertical` flags are not
// consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    // Must come before UpdateBounds, so that the sizes measured take pending layout into account.
    EnsureLayout();
    Rect view, content;
    UpdateBounds(view, content);
    const float hidden = content.size()[axis] - view.size()[axis];
    const float contentMin = view.min()[axis] - value * hidden;
    Vector3 local = c->transform().localPosition();
    const float target = local[axis] + contentMin - content.min()[axis];
    // Tiny differences are ignored, so rounding neither nudges the content nor cancels its
    // velocity.
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->transform().SetLocalPosition(local);
        velocity_[axis] = 0.0f;
    }
    ReportIfMoved();
}

// Returns the shift that would bring the content back to the view's edge if it were first moved by
// `delta`. A gap of 20 at the left gives -20, one at the right gives +20. UpdateBounds never makes
// content smaller than the view, so a gap at one side means an overlap at the other. Disabled axes
// yield 0.
Vector2 ScrollRect::CalculateOffset(const Rect& view, const Rect& content, Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = content.min() + delta, max = content.max() + delta;
    if (horizontal) {
        const float maxOffset = view.xMax() - max.x;
        const float minOffset = view.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = view.yMax() - max.y;
        const float minOffset = view.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present coordinate, so callers can compute both axes freely.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
    ReportIfMoved();
}

// The handle shrinks while the content is overstretched: a view of 100 over content of 400 gives
// 0.25, and with an offset of 20 it gives 0.2. The flag makes the callbacks from LinkScrollbars
// ignore changes made here, which would otherwise move the content again.
void ScrollRect::UpdateScrollbars(const Rect& view, const Rect& content, Vector2 offset) {
    updatingScrollbars_ = true;
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        h->SetSize(content.width > 0.0f ? Mathf::Clamp01((view.width - std::fabs(offset.x)) / content.width) : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->SetSize(content.height > 0.0f ? Mathf::Clamp01((view.height - std::fabs(offset.y)) / content.height)
                                         : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

void ScrollRect::ReportIfMoved() {
    if (!content_) return;
    Rect view, content;
    UpdateBounds(view, content);
    // Resizing the view or content counts as a change too, not only movement.
    if (reported_ && view == reportedView_ && content == reportedContent_) return;
    // State is stored before the event is raised, so a listener that scrolls from its handler is
    // compared with the current rects and the recursion ends once nothing changes.
    reported_ = true;
    reportedView_ = view;
    reportedContent_ = content;
    UpdateScrollbars(view, content, CalculateOffset(view, content, Vector2(0.0f)));
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A press ends any glide even if no drag follows. An elastic spring-back can still run, as
    // LateUpdate starts it from the offset alone.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    pointerStartLocalCursor_ = Vector2(0.0f);
    viewRect().ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_)
        return;
    Vector2 local;
    if (!viewRect().ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local)) return;
    Rect view, content;
    UpdateBounds(view, content);
    // Computed from the positions at drag start, not from the last event, so resistance and
    // rounding do not build up over the drag.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds were measured at the present position, hence the delta is relative to that and
    // not to the drag start.
    const Vector2 offset = CalculateOffset(view, content, position - content_->anchoredPosition());
    // This pins the content to the edge; the elastic step then gives back part of the overshoot.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Velocity is kept, so LateUpdate can carry on the movement.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    EnsureLayout();
    Vector2 delta = eventData.scrollDelta;
    // Anchored y grows upwards, so a positive wheel delta has to lower the content to show what is
    // above.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel component drives it: for vertical only, (3, 1)
    // becomes (3, -1) and then (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is limited at once; elastic content may overshoot here and is pulled
    // back by LateUpdate.
    if (movementType == MovementType::Clamped) {
        Rect view, content;
        UpdateBounds(view, content);
        position += CalculateOffset(view, content, position - content_->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayout();
    Rect view, content;
    UpdateBounds(view, content);
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(view, content, Vector2(0.0f));
    // Skips a zero-length frame, which would divide by zero in the velocity estimate.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                    float speed = velocity_[a];
                    // The target is the edge itself, and `speed` carries the velocity in and out,
                    // so a glide runs smoothly into the spring.
                    position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // The power makes slowing independent of frame rate: at 0.135, a velocity of
                    // 1000 is about 135 after one second however many frames it took.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    // Exponential decay never reaches zero by itself; the cut-off lets the
                    // movement end.
                    if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(view, content, position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Smooths the drag velocity: a frame of 0.02 s blends in 20 percent of the new value,
            // and one of 0.1 s or more replaces it. Holding still before release therefore lets
            // the velocity fade.
            velocity_ = velocity_ + (newVelocity - velocity_) * Mathf::Clamp01(dt * 10.0f);
        }
    }
    prevPosition_ = c->anchoredPosition();
    // Catches changes made outside the scrolling methods, such as a resize.
    ReportIfMoved();
}

void ScrollRect::OnEnable() {
    LinkScrollbars();
    reported_ = false;
    // Avoids counting movement made while disabled as drag velocity.
    if (content_) prevPosition_ = content_->anchoredPosition();
}

void ScrollRect::OnDisable() {
    horizontalLink_.Reset();
    verticalLink_.Reset();
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

}  // namespace engine::ui
