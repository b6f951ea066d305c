#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Rect.h"

#include <array>

namespace engine::render {
class Camera;
}

namespace engine::ui {

// The rectangle of a UI object, beside its Transform. Anchors are fractions of the parent's rect,
// the pivot a fraction of its own rect; the anchored position is the pivot's offset from the
// anchor reference point, kept in the Transform's local x and y (so moving the Transform moves the
// rect). When a rect changes, its children keep their anchored positions and offsets, and
// stretched children resize with it. A rect whose parent has none is laid out against an empty
// rect at the parent's origin.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // The anchored position stays when anchors or the pivot change (the rect moves instead).
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);

    // Lower-left corner relative to the lower-left anchor; upper-right corner relative to the
    // upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rect in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, at `inset` from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    Vector3 worldCenter() const;
    // The bounding rectangle of the world corners on the x-y plane.
    Rect worldRect() const;

    RectTransform* parentRect() const;

    // ---- screen conversions (a null camera means a screen-overlay canvas) ----
    // The point where the screen ray meets this rect's plane, in its local space; false when the
    // ray runs along the plane or the point lies behind the camera.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, const render::Camera* camera, Vector2& localPoint) const;
    bool ScreenPointToWorldPoint(Vector2 screenPoint, const render::Camera* camera, Vector3& worldPoint) const;
    // Padding (left, bottom, right, top) moves the edges inward; negative values grow the rect.
    bool ContainsScreenPoint(Vector2 screenPoint, const render::Camera* camera,
                             const Vector4& padding = Vector4(0.0f)) const;
    static Vector2 WorldToScreenPoint(const render::Camera* camera, const Vector3& worldPoint);

    // Called by the UI when a parent's rect changed from `oldParent` to `newParent`.
    void OnParentRectChanged(const Rect& oldParent, const Rect& newParent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect ParentRectOrEmpty() const;
    Rect ComputeRect(const Rect& parent) const;
    Vector2 AnchorReference(const Rect& parent) const;
    // Applies a change to the layout values, then propagates a rect change to the children.
    template <class F>
    void Change(F&& change);
    void RectChanged(const Rect& oldRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine::ui
