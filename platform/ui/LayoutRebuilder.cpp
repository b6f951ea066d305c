/*
 * Turns a change to one rect into a layout pass over the right subtree. MarkLayoutForRebuild
 * climbs to the topmost group and queues it with UiSystem; ForceRebuildLayoutImmediate runs the
 * pass itself. In a pass, Calculate visits children before their parent and Control visits a
 * parent before its children. Both finish for the horizontal axis before the vertical one starts,
 * so heights can depend on widths already set.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

namespace {

template <class T>
bool HasEnabled(const GameObject& go) {
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        if (ComponentAs<T>(c) && c.isActiveAndEnabled()) return true;
    }
    return false;
}

RectTransform* ChildRect(Transform* child) {
    return child ? child->gameObject().GetComponent<RectTransform>() : nullptr;
}

void Calculate(RectTransform& rect, bool horizontal) {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return;
    const bool group = HasEnabled<ILayoutGroup>(go);
    // An object with neither an enabled group nor an enabled element ends the descent here.
    if (!group && !HasEnabled<ILayoutElement>(go)) return;
    // Children go first because a group may sum up their sizes. Only groups descend; a plain
    // element is asked without looking below it.
    if (group) {
        for (Transform* child : rect.transform().children())
            if (RectTransform* r = ChildRect(child)) Calculate(*r, horizontal);
    }
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        auto* element = ComponentAs<ILayoutElement>(c);
        if (!element || !c.isActiveAndEnabled()) continue;
        if (horizontal)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform& rect, bool horizontal) {
    GameObject& go = rect.gameObject();
    // The descent also stops at an object without an enabled controller, so deeper controllers
    // beneath it are not reached.
    if (!go.activeInHierarchy() || !HasEnabled<ILayoutController>(go)) return;
    // Each enabled controller runs in exactly one of the two calls below. Self controllers may
    // resize this rect, and children placed before that would be laid out in the old size.
    auto run = [&](bool selfControllers) {
        for (std::size_t i = 0; i < go.componentCount(); ++i) {
            Component& c = go.componentAt(i);
            auto* controller = ComponentAs<ILayoutController>(c);
            if (!controller || !c.isActiveAndEnabled()) continue;
            if ((ComponentAs<ILayoutSelfController>(c) != nullptr) != selfControllers) continue;
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    };
    run(true);   // controllers of their own rect first
    run(false);  // then those that place children inside it
    for (Transform* child : rect.transform().children())
        if (RectTransform* r = ChildRect(child)) Control(*r, horizontal);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    UiSystem* ui = UiSystem::Find();
    // Marks made while a rebuild runs are dropped, so changes made by the pass itself do not queue
    // another one.
    if (!ui || ui->rebuildingLayout()) return;
    RectTransform* root = &rect;
    // Stops at the first parent without an enabled group. If A and B are groups and A holds B,
    // which holds `rect`, the root is A; if B is no group, it is `rect` itself.
    for (RectTransform* parent = root->parentRect(); parent && HasEnabled<ILayoutGroup>(parent->gameObject());
         parent = parent->parentRect())
        root = parent;
    // With no group above and no controller on the rect, Control would return at once, so nothing
    // is queued.
    if (root == &rect && !HasEnabled<ILayoutController>(rect.gameObject())) return;
    ui->MarkLayoutRootDirty(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    UiSystem& ui = UiSystem::Get();
    // Counts depth rather than setting a flag, so a nested rebuild does not lift the block on
    // marks early; the destructor restores it on an exception too.
    struct Scope {
        int& depth;
        explicit Scope(int& d) : depth(d) { ++depth; }
        ~Scope() { --depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(ui.rebuildingLayout_);
    Calculate(rect, true);
    Control(rect, true);
    Calculate(rect, false);
    Control(rect, false);
    ++ui.layoutRebuilds_;
}

}  // namespace engine::ui
