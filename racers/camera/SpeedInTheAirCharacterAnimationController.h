#pragma once

#include "racers/camera/DynamicSpeedEffectController.h"

class TransformSpeedTracker;
namespace Controller {
class CharController;
}

// Plays the racer's air animation faster the faster it flies, by the race screen's speed readout
// of the player's racer (unsmoothed); the animator speed found at the race start returns on landing
// and at the race end.
class SpeedInTheAirCharacterAnimationController : public DynamicSpeedEffectController {
public:
    engine::Ref<Controller::CharController> _characterController;
    float _referenceMinSpeed = 0.0f;
    float _referenceMaxSpeed = 0.0f;
    float _lerpSpeed = 0.0f;
    float minAnimationSpeed = 0.5f;
    float maxAnimationSpeed = 1.5f;
    engine::Ref<TransformSpeedTracker> _speedTracker;
    float _originalSpeed = 1.0f;
    bool _isAnimationEnabled = false;

    float MinReferenceSpeed() const override { return _referenceMinSpeed; }
    float MaxReferenceSpeed() const override { return _referenceMaxSpeed; }
    float LerpSpeed() const override { return _lerpSpeed; }
    // Needs no provider: the speed comes from the tracker.
    bool IsEffectActive() const override;
    void SetEffect() override;
    void OnRaceStart() override;
    void OnGameCompleted() override;
    // The tracker's speed between the reference speeds, as 0..1 (0 without a tracker).
    float AirLerp() const;

protected:
    void Start() override;
};
