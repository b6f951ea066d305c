#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

class RectTransform;

// Base of the layout groups: places the active children that do not ignore layout inside the
// group's rect less its padding, aligned by the child alignment, and reports the sizes it needs
// to its own parent's layout.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    RectTransform& rectTransform() const;

    // Changed children (added, removed, reordered, (de)activated) since the last check.
    bool ChildrenChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Alignment along an axis: 0, 0.5 or 1 (for the vertical axis 0 is the top).
    float GetAlignmentOnAxis(int axis) const;
    // Where content of that size starts, from the rect's left (or top) edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the top-left corner and places it `pos` in from there along the axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void SetDirty();
    void CollectChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    std::uint64_t ChildSignature() const;

    Vector2 totalMin_{0.0f};
    Vector2 totalPreferred_{0.0f};
    Vector2 totalFlexible_{0.0f};
    std::uint64_t childSignature_ = 0;
};

}  // namespace engine::ui
