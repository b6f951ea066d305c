/*
 * Sets the racer's animator speed from the tracked flight speed and puts the original back on
 * landing. The race start must store that original before the effect changes it, since both
 * landing and game completion restore from it.
 */
#include "racers/camera/SpeedInTheAirCharacterAnimationController.h"

#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/TransformSpeedTracker.h"
#include "screens/InGameScreen.h"
#include "ui/UIManager.h"

void SpeedInTheAirCharacterAnimationController::Start() {
    DynamicSpeedEffectController::Start();
    // Looked up once; without a tracker, AirLerp works from speed 0.
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        if (const auto* hud = ui->GetScreen<InGameScreen>()) _speedTracker = hud->SpeedTracker;
}

bool SpeedInTheAirCharacterAnimationController::IsEffectActive() const {
    return _isRaceActive && *GameManager::GameStarted;
}

void SpeedInTheAirCharacterAnimationController::OnRaceStart() {
    DynamicSpeedEffectController::OnRaceStart();
    StoreAnimatorSpeed(_characterController.get(), _originalSpeed);
}

void SpeedInTheAirCharacterAnimationController::OnGameCompleted() {
    DynamicSpeedEffectController::OnGameCompleted();
    SetAnimatorSpeed(_characterController.get(), _originalSpeed);
}

float SpeedInTheAirCharacterAnimationController::AirLerp() const {
    const TransformSpeedTracker* tracker = _speedTracker.get();
    return Factor(tracker ? tracker->Speed() : 0.0f, _referenceMinSpeed, _referenceMaxSpeed);
}

void SpeedInTheAirCharacterAnimationController::SetEffect() {
    const Controller::CharController* racer = _characterController.get();
    if (!racer) return;
    if (racer->CharacterStatus() != Controller::CharacterStatus::OnTube) {
        _isAnimationEnabled = true;
        // With the default range of 0.5 to 1.5, an AirLerp of 0.25 gives 0.75.
        SetAnimatorSpeed(racer, engine::Mathf::Lerp(minAnimationSpeed, maxAnimationSpeed, AirLerp()));
    } else if (_isAnimationEnabled) {
        SetAnimatorSpeed(racer, _originalSpeed);
        _isAnimationEnabled = false;
    }
}
