#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"
#include "ui/animation/IUIAnimation.h"

namespace Trevant::Common::Animation {

// Pulses its element between the scale it rests at and scaleFactor (an absolute scale), endlessly.
class UIScalingAnimation : public engine::Component, public IUIAnimation {
public:
    engine::Vector3 scaleFactor{1.2f};
    float duration = 1.0f;
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 originalScale{1.0f};
};

}  // namespace Trevant::Common::Animation
