#pragma once

#include "racers/camera/DynamicSpeedEffectController.h"

namespace Controller {
class CharController;
}

// Speeds up the racer's animation, in its boost pose, while it slides fast on the tube; the
// animator speed it found at the race start returns when the racer slows, leaves the tube or the
// race ends.
class SpeedOnTubeCharacterAnimationController : public DynamicSpeedEffectController {
public:
    engine::Ref<Controller::CharController> _characterController;
    // Kept with the template; no operation reads it.
    float vel = 0.0f;
    bool _isAnimationEnabled = false;
    float _originalSpeed = 1.0f;

    float MinReferenceSpeed() const override { return Config().MinPlayerAnimationReferenceSpeed(); }
    float MaxReferenceSpeed() const override { return Config().MaxPlayerAnimationReferenceSpeed(); }
    float LerpSpeed() const override { return Config().PlayerAnimationLerpSpeed(); }
    void SetEffect() override;
    void OnRaceStart() override;
    void OnGameCompleted() override;
};
