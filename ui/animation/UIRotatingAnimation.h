#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/tween/Ease.h"
#include "ui/animation/IUIAnimation.h"

namespace Trevant::Common::Animation {

enum class RotateAxis { X = 0, Y = 1, Z = 2 };
enum class PlayTrigger { OnStart = 0, OnEnabled = 1 };

// Rocks its element about one axis, angleOffset degrees to each side of where it rests, endlessly.
class UIRotatingAnimation : public engine::Component, public IUIAnimation {
public:
    RotateAxis axis = RotateAxis::Z;
    float duration = 1.0f;
    float angleOffset = 90.0f;
    engine::tween::Ease ease = engine::tween::Ease::InOutSine;
    // Unscaled seconds; disabling does not cancel a start that is waiting.
    float initialDelay = 0.0f;
    PlayTrigger playTrigger = PlayTrigger::OnEnabled;

    void Play() override;
    void Stop() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Quaternion startRotation = engine::Quat::identity;
};

}  // namespace Trevant::Common::Animation
