/*
 * Derives a UI rect on demand from the parent's rect and the anchors, pivot and size delta; no
 * computed rect is stored. The position lives in the Transform's local x and y, so setters that
 * move the anchor reference rewrite it to hold the anchored position. A differing rect is then
 * passed down through RectChanged and OnParentRectChanged, child by child, until a rect comes out
 * unchanged. The screen tests at the end cast a ray onto the rect's plane and compare in local
 * space.
 */
#include "platform/ui/RectTransform.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectOrEmpty() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect();
}

// The parent is an argument so callers can evaluate the rect against an old or a new parent. With
// a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 0.5 * 400 + 20 =
// 220; a pivot of 0.5 puts the left edge at -110.
Rect RectTransform::ComputeRect(const Rect& parent) const {
    const float w = (anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x;
    const float h = (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y;
    return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

// The point in the parent's local space from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. Anchors 0 and 1 with pivot 0.5 in a parent spanning
// -200 to 200 give 0.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.position() + anchor * parent.size();
}

Rect RectTransform::rect() const { return ComputeRect(ParentRectOrEmpty()); }

template <class F>
void RectTransform::Change(F&& change) {
    // The old rect and anchored position must be read before the change runs, since both are
    // computed from the fields it overwrites.
    const Rect parent = ParentRectOrEmpty();
    const Rect oldRect = ComputeRect(parent);
    const Vector2 anchored = Vector2(transform().localPosition()) - AnchorReference(parent);
    change();
    const Vector3 local = transform().localPosition();
    const Vector2 ref = AnchorReference(parent);
    transform().SetLocalPosition(Vector3(ref.x + anchored.x, ref.y + anchored.y, local.z));
    // A pivot change counts here too: it shifts the rect's x and y even when the size stays the
    // same.
    if (!(ComputeRect(parent) == oldRect)) RectChanged(oldRect);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == anchorMin_) return;
    Change([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == anchorMax_) return;
    Change([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) return;
    Change([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_) return;
    Change([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - AnchorReference(ParentRectOrEmpty());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 ref = AnchorReference(ParentRectOrEmpty());
    const Vector3 local = transform().localPosition();
    transform().SetLocalPosition(Vector3(ref.x + value.x, ref.y + value.y, local.z));
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return Vector3(a.x, a.y, transform().localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector2 ref = AnchorReference(ParentRectOrEmpty());
    transform().SetLocalPosition(Vector3(ref.x + value.x, ref.y + value.y, value.z));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }

// Moves the lower-left corner while the upper-right one stays. With pivot 0.5, size delta 100 and
// anchored position 0, offsetMin is -50; setting -30 gives an offset of 20, a size delta of 80 and
// an anchored position of 10, so offsetMax is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored + offset * (Vector2(1.0f) - pivot_));
}

// The mirror case: size grows by the offset, and the pivot follows by its own fraction, which
// leaves offsetMin in place.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRectOrEmpty();
    Vector2 delta = sizeDelta_;
    // The anchors already contribute their share of the parent, so only the rest goes into the
    // delta: 300 wanted across a 400 parent with anchors 0 and 1 gives -100.
    delta[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
    min[axis] = anchor;
    max[axis] = anchor;
    delta[axis] = size;
    const Rect parent = ParentRectOrEmpty();
    const Rect oldRect = ComputeRect(parent);
    const float z = transform().localPosition().z;
    // Taken before the anchors change, so the axis that isn't being set keeps its anchored
    // position. The fields are written directly so that children hear of one combined rect change.
    Vector2 anchored = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    // Converts the inset of an edge into a pivot position. Top with inset 10, size 50 and pivot
    // 0.5 gives -10 - 25 = -35, which puts the top edge at -10.
    anchored[axis] = end ? (-inset - size * (1.0f - pivot_[axis])) : (inset + size * pivot_[axis]);
    const Vector2 ref = AnchorReference(parent);
    transform().SetLocalPosition(Vector3(ref.x + anchored.x, ref.y + anchored.y, z));
    if (!(ComputeRect(parent) == oldRect)) RectChanged(oldRect);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 m = transform().localToWorldMatrix();
    for (Vector3& c : corners) c = Mat::MultiplyPoint3x4(m, c);
    return corners;
}

Vector3 RectTransform::worldCenter() const {
    const Rect r = rect();
    return transform().TransformPoint(Vector3(r.center().x, r.center().y, 0.0f));
}

Rect RectTransform::worldRect() const {
    const auto corners = GetWorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screenPoint, const render::Camera* camera,
                                            Vector3& worldPoint) const {
    Vector3 origin, direction;
    UiCamera::ScreenPointToRay(camera, screenPoint, origin, direction);
    // The normal's sign doesn't matter, as it cancels in the division for t. A denominator near
    // zero means the ray is parallel to the plane.
    const Vector3 normal = transform().rotation() * Vec::back;
    const float denom = glm::dot(direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    const float t = glm::dot(transform().position() - origin, normal) / denom;
    if (t < 0.0f) return false;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const render::Camera* camera,
                                            Vector2& localPoint) const {
    Vector3 world;
    if (!ScreenPointToWorldPoint(screenPoint, camera, world)) return false;
    localPoint = Vector2(transform().InverseTransformPoint(world));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const render::Camera* camera,
                                        const Vector4& padding) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, camera, local)) return false;
    const Rect r = rect();
    // Padding larger than the rect crosses the edges, and then no point is inside: a width of 100
    // with 60 on both sides runs from 60 to 40.
    const Rect padded = Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                                     r.yMax() - padding.w);
    return padded.Contains(local);
}

Vector2 RectTransform::WorldToScreenPoint(const render::Camera* camera, const Vector3& worldPoint) {
    return Vector2(UiCamera::WorldToScreenPoint(camera, worldPoint));
}

void RectTransform::OnParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // The old rect has to come from the passed parent, because rect() would already see the new
    // one.
    const Rect oldRect = ComputeRect(oldParent);
    // Moving by the shift of the reference point keeps the anchored position without having to
    // recompute it.
    const Vector2 shift = AnchorReference(newParent) - AnchorReference(oldParent);
    if (shift.x != 0.0f || shift.y != 0.0f) {
        const Vector3 local = transform().localPosition();
        transform().SetLocalPosition(Vector3(local.x + shift.x, local.y + shift.y, local.z));
    }
    // With coinciding anchors the size ignores the parent, so the rect compares equal and the
    // descent ends here.
    if (!(ComputeRect(newParent) == oldRect)) RectChanged(oldRect);
}

// Runs after the fields are updated, so rect() gives the new value. A direct child without a
// RectTransform is skipped together with its subtree.
void RectTransform::RectChanged(const Rect& oldRect) {
    const Rect newRect = rect();
    for (Transform* child : transform().children())
        if (RectTransform* r = child->gameObject().GetComponent<RectTransform>()) r->OnParentRectChanged(oldRect, newRect);
    if (UiSystem* ui = UiSystem::Find()) ui->OnRectChanged(*this);
}

void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

}  // namespace engine::ui
