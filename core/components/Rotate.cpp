/*
 * Starts a looping tween of one full turn about the chosen axis, in local or world space, and
 * kills it when the component is disabled.
 */
#include "core/components/Rotate.h"

#include "platform/runtime/Math.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Marquel {

void Rotate::Play() {
    engine::Vector3 direction;
    switch (axis) {
        case Axis::X: direction = engine::Vec::right; break;
        case Axis::Y: direction = engine::Vec::up; break;
        case Axis::Z: direction = engine::Vec::forward; break;
        default: return;
    }
    const float angle = isClockWise ? 360.0f : -360.0f;
    engine::Transform& t = transform();
    engine::tween::Tween tween =
        isLocal ? engine::tween::LocalRotate(t, direction * angle, loopCompletionTime, engine::tween::RotateMode::FastBeyond360)
                : engine::tween::Rotate(t, direction * angle, loopCompletionTime, engine::tween::RotateMode::FastBeyond360);
    // Relative, so a turn is added to the object's present angles instead of aiming at an absolute
    // 360. Linear easing keeps the speed even where one loop meets the next.
    tween.SetRelative(true)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(loopAmount, engine::tween::LoopType::Restart)
        .SetUpdate(useUnscaledTime);
}

void Rotate::Kill() { engine::tween::Kill(transform()); }

}  // namespace Marquel
