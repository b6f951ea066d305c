/*
 * Looks up the view's RectTransform and adds one when missing, so callers get a usable reference.
 */
#include "platform/ui/GridItemView.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

RectTransform& GridItemView::rectTransform() const {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = &gameObject().AddComponent<RectTransform>();
    return *rt;
}

}  // namespace engine::ui
