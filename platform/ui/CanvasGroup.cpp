/*
 * Works out the opacity and input state an object gets from the groups on it and above it. The
 * three static queries share VisitGroups and differ only in the lambda, which returns false to end
 * the walk early. Changes that can affect interactability, including enabling and disabling, reach
 * the selectables below through NotifySelectables.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace engine::ui {

namespace {

// Walks the enabled groups from the object up, stopping after one that ignores its parents.
template <class F>
void VisitGroups(const GameObject& object, F&& visit) {
    for (const GameObject* go = &object; go; go = go->parentObject()) {
        bool stop = false;
        for (std::size_t i = 0; i < go->componentCount(); ++i) {
            auto* g = ComponentAs<const CanvasGroup>(go->componentAt(i));
            if (!g || !g->enabled()) continue;
            if (!visit(*g)) return;
            // Only noted here and acted on after the loop, so other groups on the same object
            // still count.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

void CanvasGroup::SetInteractable(bool value) {
    // An unchanged value returns early, which spares a search of the whole subtree.
    if (interactable_ == value) return;
    interactable_ = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NotifySelectables();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    VisitGroups(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; without groups the result stays 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        // Plain assignment is enough: the walk continues only while the value is true, so a single
        // refusal is final.
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::NotifySelectables() {
    std::vector<Selectable*> selectables;
    gameObject().GetComponentsInChildren(selectables, true);
    for (Selectable* s : selectables) s->OnCanvasGroupChanged();
}

}  // namespace engine::ui
