/*
 * Swings an element between two angles around its initial rotation, started by the chosen trigger
 * after a delay.
 */
#include "ui/animation/UIRotatingAnimation.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/animation/DelayedPlay.h"

namespace Trevant::Common::Animation {

void UIRotatingAnimation::Awake() { startRotation = transform().localRotation(); }

void UIRotatingAnimation::Start() {
    if (playTrigger == PlayTrigger::OnStart) DelayedPlay(*this, initialDelay);
}

void UIRotatingAnimation::OnEnable() {
    if (playTrigger == PlayTrigger::OnEnabled) DelayedPlay(*this, initialDelay);
}

// With OnStart the loop is left alone, since Start runs only once and would not start it again.
void UIRotatingAnimation::OnDisable() {
    if (playTrigger == PlayTrigger::OnEnabled) Stop();
}

void UIRotatingAnimation::Play() {
    // Each angle in 0..360.
    const engine::Vector3 angles = engine::Quat::ToEuler(startRotation);
    // The enum values double as vector indexes, so they must stay 0, 1 and 2.
    const int i = static_cast<int>(axis);
    engine::Vector3 low = angles;
    engine::Vector3 high = angles;
    low[i] = angles[i] - angleOffset;
    high[i] = angles[i] + angleOffset;
    // Begins at the low end so that the loop spans both sides: resting at 30 with an offset of 10,
    // it runs from 20 to 40.
    transform().SetLocalEulerAngles(low);
    engine::tween::LocalRotate(transform(), high, duration)
        .SetEase(ease)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UIRotatingAnimation::Stop() {
    engine::tween::Kill(transform());
    transform().SetLocalRotation(startRotation);
}

}  // namespace Trevant::Common::Animation
