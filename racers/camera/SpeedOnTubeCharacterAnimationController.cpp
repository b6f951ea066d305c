/*
 * Drives the racer's animator speed and boost pose from the speed factor while it is on the tube.
 * The race start stores the animator speed that every later restore writes back.
 */
#include "racers/camera/SpeedOnTubeCharacterAnimationController.h"

#include "racers/CharController.h"
#include "racers/HumanoidController.h"

void SpeedOnTubeCharacterAnimationController::OnRaceStart() {
    DynamicSpeedEffectController::OnRaceStart();
    StoreAnimatorSpeed(_characterController.get(), _originalSpeed);
}

void SpeedOnTubeCharacterAnimationController::OnGameCompleted() {
    DynamicSpeedEffectController::OnGameCompleted();
    SetAnimatorSpeed(_characterController.get(), _originalSpeed);
}

void SpeedOnTubeCharacterAnimationController::SetEffect() {
    const Controller::CharController* racer = _characterController.get();
    if (!racer) return;
    // May be null; the animator speed is then still adjusted, only the boost pose calls are
    // skipped.
    Controller::HumanoidController* humanoid = Humanoid(racer);
    const float f = SpeedLerp();
    if (racer->CharacterStatus() == Controller::CharacterStatus::OnTube) {
        // Any factor above 0 counts as fast, so the reference speeds set where the boost begins.
        if (f > 0.0f) {
            _isAnimationEnabled = true;
            if (humanoid) humanoid->BoostAnimation();
        } else {
            SetAnimatorSpeed(racer, _originalSpeed);
            _isAnimationEnabled = false;
            if (humanoid) humanoid->StopBoostAnimation();
        }
        if (_isAnimationEnabled)
            SetAnimatorSpeed(racer,
                             engine::Mathf::Lerp(Config().MinPlayerAnimationSpeed, Config().MaxPlayerAnimationSpeed, f));
    } else if (_isAnimationEnabled) {
        SetAnimatorSpeed(racer, _originalSpeed);
        _isAnimationEnabled = false;
    }
}
