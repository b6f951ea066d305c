/*
 * Works out the size a rect asks for by scanning the components on its object. Every public getter
 * passes one property to LayoutProperty, so minimum, preferred and flexible sizes follow the same
 * priority rule. Axis 0 reads widths and any other value reads heights.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {

template <class Getter>
float LayoutProperty(const RectTransform& rect, Getter get, float fallback) {
    const GameObject& go = rect.gameObject();
    float value = fallback;
    // Starts far below ordinary priorities, so the first usable value replaces the fallback.
    int priority = -1 << 30;
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component& c = go.componentAt(i);
        auto* element = ComponentAs<const ILayoutElement>(c);
        if (!element || !c.isActiveAndEnabled()) continue;
        const float v = get(*element);
        // Skipped before priorities are compared, so an element with priority 1 and value -1 does
        // not hide one with priority 0 and value 50.
        if (v < 0.0f) continue;
        const int p = element->layoutPriority();
        // A higher priority wins even with a smaller value; on a tie the larger value wins, so 30
        // and 50 give 50.
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                  : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 80 with a preferred size of 50 gives 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine::ui
