/*
 * Ties a looping scale tween on the object's own transform to the component's enabled time:
 * enabling starts it, and disabling kills it and restores the scale captured in Awake.
 */
#include "ui/animation/UIScalingAnimation.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Trevant::Common::Animation {

void UIScalingAnimation::Awake() { originalScale = transform().localScale(); }

void UIScalingAnimation::OnEnable() { Play(); }

void UIScalingAnimation::OnDisable() { Stop(); }

void UIScalingAnimation::Play() {
    engine::tween::Scale(transform(), scaleFactor, duration)
        .SetEase(ease)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UIScalingAnimation::Stop() {
    // The kill comes first, so no running tween writes the scale after it is restored.
    engine::tween::Kill(transform());
    transform().SetLocalScale(originalScale);
}

}  // namespace Trevant::Common::Animation
