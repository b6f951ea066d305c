#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"
#include "ui/animation/IUIAnimation.h"

namespace Trevant::Common::Animation {

enum class FloatAxis { X = 0, Y = 1 };

// Floats its element back and forth along one axis, endlessly, from a delay after each enable.
class UIFloatingAnimation : public engine::Component, public IUIAnimation {
public:
    FloatAxis axis = FloatAxis::Y;
    float duration = 1.0f;
    float offset = 10.0f;
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;
    // Unscaled seconds; disabling does not cancel a start that is waiting.
    float initialDelay = 0.0f;

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 startPosition{0.0f};
};

}  // namespace Trevant::Common::Animation
