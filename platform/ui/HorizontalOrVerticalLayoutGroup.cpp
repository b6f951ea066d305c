/*
 * Shared arithmetic for rows and columns, run once per axis. CalcAlongAxis adds up the children's
 * sizes and stores the totals; SetChildrenAlongAxis reads those totals back to divide the real
 * size, so it must run after it for the same axis. Both take child sizes from GetChildSizes, which
 * keeps measuring and placing in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!controlSize_[axis]) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while their own size stays, and they
    // are aligned inside the slot.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the stacking direction, as width does in a column. There the
    // largest child decides the size; along the stack the sizes add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren_) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Every child added a gap, but the last has none after it: three children of 50 with spacing
    // 10 sum to 180, less 10 is 170.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred at or above minimum, so the interpolation range used when placing is never
    // negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::size_t count = rectChildren_.size();
    auto childAt = [&](std::size_t i) -> RectTransform& { return *rectChildren_[reverse_ ? count - 1 - i : i]; };

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(child, axis, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at preferred. With size 200 and
            // padding 20, a child preferring 50 gets 180 if flexible, else 50. A minimum above 180
            // wins and overflows. The inner max keeps the upper bound from falling below the lower
            // one, which std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float startOffset = GetStartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(child, axis, startOffset, required);
            } else {
                const float offsetInCell = (required - child.sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // When nobody can take the surplus, the children are aligned as one block. The stored
        // total includes padding, which is removed to leave the content size.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           (axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Places every child equally far between minimum and preferred: size 150 with totals 100 and
    // 200 gives 0.5. Equal totals would divide by zero, hence the test.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        // Surplus is shared by weight: 60 left over between weights 1 and 2 gives a multiplier of
        // 20, so 20 and 40.
        childSize += flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children keep their
        // share of the space.
        pos += childSize + spacing_;
    }
}

}  // namespace engine::ui
