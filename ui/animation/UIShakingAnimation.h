#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Tween.h"
#include "ui/animation/IUIAnimation.h"

namespace Trevant::Common::Animation {

// Keeps its element still for `interval` seconds, then shakes it shakeCount times about z, and
// again, endlessly.
class UIShakingAnimation : public engine::Component, public IUIAnimation {
public:
    engine::tween::Sequence sequence;
    float duration = 0.2f;
    float interval = 2.5f;
    // Degrees.
    float shakeStrength = 10.0f;
    int shakeCount = 3;

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Vector3 startRotation{0.0f};
};

}  // namespace Trevant::Common::Animation
