#pragma once

#include "platform/runtime/Math.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Trevant::Common::Animation {

// The endless call for attention of a menu button's icon: a wait, a swell, a fading shake about
// the view axis, then back to its unit scale and its rest rotation.
struct IconAttentionLoop {
    float scaleMultiplier = 1.1f;
    float shakeDuration = 1.0f;
    // Degrees.
    float shakeAngle = 10.0f;
    // Shakes per second.
    int shakeStrenght = 10;
    float waitTime = 3.0f;

    // Runs on `icon`, so it dies with it.
    engine::tween::Sequence Play(engine::Transform& icon, const engine::Vector3& restRotation) const;
};

}  // namespace Trevant::Common::Animation
