/*
 * Provides the steps layout groups share: gathering the children to place, storing the group's own
 * size totals, finding where content starts and positioning a child. The horizontal input pass
 * refills rectChildren_, so it must run before anything that reads the list. Setters and enabling
 * queue a rebuild, while ChildrenChanged compares a hash of the child list to notice changes that
 * pass through no setter here.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

// Only the settings are copied. rectChildren_ points at the source's own children, so the copy has
// to gather its own.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

// Adds a RectTransform when the object has none, so even this const getter can change the object.
RectTransform& LayoutGroup::rectTransform() const {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = &gameObject().AddComponent<RectTransform>();
    return *rt;
}

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding_ == padding) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (childAlignment_ == alignment) return;
    childAlignment_ = alignment;
    SetDirty();
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeInHierarchy()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        bool ignore = false;
        for (std::size_t i = 0; i < go.componentCount(); ++i) {
            Component& c = go.componentAt(i);
            auto* ignorer = ComponentAs<ILayoutIgnorer>(c);
            // One enabled component asking to be ignored is enough to leave the child out.
            if (ignorer && c.isActiveAndEnabled() && ignorer->ignoreLayout()) ignore = true;
        }
        if (!ignore) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    // Reads the anchor as a cell of a 3 by 3 grid, row by row: value 5 is column 2, row 1, giving
    // 1 horizontally and 0.5 vertically.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform().rect().size()[axis];
    // With a width of 200, padding of 10 on both sides and content of 100, the surplus is 80 and
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative.
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    Vector2 min = child.anchorMin(), max = child.anchorMax();
    // Both anchors move to one edge, left for x and top for y; the other axis keeps its anchors.
    min[axis] = max[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(min, max);
    Vector2 delta = child.sizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    Vector2 anchored = child.anchoredPosition();
    // Turns the edge distance into a pivot position, negated for y because it grows upwards. With
    // pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    anchored[axis] = axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Depends on order, so reordering children counts as a change. The low bit carries the active
// flag: id 7 feeds in 15 when active and 14 when not.
std::uint64_t LayoutGroup::ChildSignature() const {
    std::uint64_t h = 1469598103934665603ull;
    for (Transform* child : transform().children()) {
        const GameObject& go = child->gameObject();
        const std::uint64_t v = static_cast<std::uint64_t>(static_cast<std::uint32_t>(go.GetInstanceID())) * 2 +
                                (go.activeSelf() ? 1u : 0u);
        h = (h ^ v) * 1099511628211ull;
    }
    return h;
}

bool LayoutGroup::ChildrenChanged() {
    const std::uint64_t s = ChildSignature();
    if (s == childSignature_) return false;
    // Storing the new signature means each change is reported once.
    childSignature_ = s;
    return true;
}

void LayoutGroup::OnEnable() {
    rectTransform();
    // Taken as the baseline, so children already present are not reported as a change.
    childSignature_ = ChildSignature();
    UiSystem::Get().Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(*this);
    // Called directly because SetDirty does nothing for a group that no longer counts as enabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
