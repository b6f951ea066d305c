/*
 * Builds the looping attention sequence from the struct's settings and returns it, keeping no
 * handle, so a caller that wants to stop it must hold the result.
 */
#include "ui/animation/IconAttentionLoop.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Trevant::Common::Animation {

// With the defaults one round lasts 5.5 s: 3 waiting, 0.5 growing, 1 shaking and 1 settling, where
// the turn back takes the first 0.5.
engine::tween::Sequence IconAttentionLoop::Play(engine::Transform& icon, const engine::Vector3& restRotation) const {
    constexpr float kTurn = 0.5f;
    constexpr float kRandomness = 90.0f;
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.AppendInterval(waitTime);
    sequence.Append(engine::tween::Scale(icon, scaleMultiplier, kTurn));
    sequence.Append(engine::tween::ShakeRotation(icon, shakeDuration, engine::Vector3(0.0f, 0.0f, shakeAngle),
                                                 shakeStrenght, kRandomness, true));
    sequence.Append(engine::tween::Scale(icon, 1.0f, shakeDuration));
    sequence.Join(engine::tween::LocalRotate(icon, restRotation, kTurn));
    sequence.SetTarget(icon).SetLoops(-1, engine::tween::LoopType::Restart);
    return sequence;
}

}  // namespace Trevant::Common::Animation
