/*
 * Blends an image between its off and on colours by the speed factor, and returns it to the off
 * colour when the game completes.
 */
#include "racers/camera/SpeedImageColorController.h"

#include "core/features/FeatureManager.h"

void SpeedImageColorController::SetEffect() {
    engine::ui::Graphic* graphic = _graphic.get();
    if (!graphic) return;
    const float f = SpeedLerp();
    const bool sliding = FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled;
    // Off the tube, or with sliding disabled in the configuration, the factor is ignored.
    graphic->SetColor(f > 0.0f && PlayerOnTube() && sliding ? engine::Color::Lerp(_offColor, _onColor, f) : _offColor);
}

void SpeedImageColorController::OnGameCompleted() {
    DynamicSpeedEffectController::OnGameCompleted();
    if (auto* graphic = _graphic.get()) graphic->SetColor(_offColor);
}
