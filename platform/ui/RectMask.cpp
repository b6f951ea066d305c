/*
 * Tests a screen point against the padded rect; without a RectTransform it accepts every point.
 */
#include "platform/ui/RectMask.h"

#include "platform/ui/RectTransform.h"

namespace engine::ui {

bool RectMask::Contains(Vector2 screenPoint, const render::Camera* eventCamera) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return !rt || rt->ContainsScreenPoint(screenPoint, eventCamera, padding);
}

}  // namespace engine::ui
