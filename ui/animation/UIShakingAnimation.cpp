/*
 * Builds one looping sequence of a pause, several punches about z and a reset, started on enable
 * and killed on disable or destroy. Awake captures the rest rotation that both the sequence and
 * Stop return to.
 */
#include "ui/animation/UIShakingAnimation.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Trevant::Common::Animation {

void UIShakingAnimation::Awake() { startRotation = transform().localEulerAngles(); }

void UIShakingAnimation::OnEnable() { Play(); }

void UIShakingAnimation::OnDisable() { Stop(); }

void UIShakingAnimation::OnDestroy() { Stop(); }

void UIShakingAnimation::Play() {
    engine::Transform& t = transform();
    sequence = engine::tween::Sequence::Create();
    sequence.AppendInterval(interval);
    // With the defaults a cycle lasts 2.5 + 3 * 0.2 = 3.1 seconds; a shakeCount of 0 leaves the
    // pause and the reset.
    for (int i = 0; i < shakeCount; ++i) {
        sequence.Append(engine::tween::PunchRotation(t, engine::Vector3(0.0f, 0.0f, shakeStrength), duration, 10, 1.0f)
                            .SetEase(engine::tween::Ease::InOutSine));
    }
    const engine::Vector3 rest = startRotation;
    sequence.AppendCallback([&t, rest] { t.SetLocalEulerAngles(rest); });
    sequence.SetTarget(t).SetLoops(-1, engine::tween::LoopType::Restart);
}

void UIShakingAnimation::Stop() {
    sequence.Kill();
    sequence = {};
    engine::tween::Kill(transform());
    transform().SetLocalEulerAngles(startRotation);
}

}  // namespace Trevant::Common::Animation
