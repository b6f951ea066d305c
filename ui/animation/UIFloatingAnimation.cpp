/*
 * Starts a back-and-forth move after the delay on enable, and on disable ends it and returns the
 * element to its remembered place.
 */
#include "ui/animation/UIFloatingAnimation.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/animation/DelayedPlay.h"

namespace Trevant::Common::Animation {

// Taken once, before the first enable, as the base for every later Play and Stop.
void UIFloatingAnimation::Awake() { startPosition = transform().localPosition(); }

void UIFloatingAnimation::OnEnable() { DelayedPlay(*this, initialDelay); }

void UIFloatingAnimation::OnDisable() { Stop(); }

void UIFloatingAnimation::Play() {
    engine::Transform& t = transform();
    // The target is absolute: resting at y 20 with offset 10, it moves between 20 and 30.
    engine::tween::Tween tween = axis == FloatAxis::Y
                                     ? engine::tween::LocalMoveY(t, startPosition.y + offset, duration)
                                     : engine::tween::LocalMoveX(t, startPosition.x + offset, duration);
    tween.SetEase(ease).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UIFloatingAnimation::Stop() {
    engine::tween::Kill(transform());
    transform().SetLocalPosition(startPosition);
}

}  // namespace Trevant::Common::Animation
