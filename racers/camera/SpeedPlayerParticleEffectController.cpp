/*
 * Shows the racer's speed effect only on the tube and above factor 0, then spreads that one factor
 * over particle scale, trail time and texture scroll.
 */
#include "racers/camera/SpeedPlayerParticleEffectController.h"

#include "course/TextureScroll.h"
#include "racers/CharController.h"
#include "racers/camera/ParticleSystemScaler.h"

using engine::Mathf;

void SpeedPlayerParticleEffectController::SetEffect() {
    const float f = SpeedLerp();
    const Controller::CharController* racer = _characterController.get();
    const bool show = f > 0.0f && racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
    // Switches the object only when its state differs, not on each update.
    if (auto* effect = _speedEffectObj.get(); effect && effect->activeSelf() != show) effect->SetActive(show);
    // While hidden, the scalers, trail and scroll keep their last values.
    if (!show) return;
    const SlidingEffectsConfig& config = Config();
    const float scale = Mathf::Lerp(config.MinPlayerParticlesScale, config.MaxPlayerParticlesScale, f);
    for (const auto& ref : _speedEffects)
        if (auto* scaler = ref.get()) scaler->scaleFactor = scale;
    // Setting scaleFactor alone changes nothing; ApplyScale writes it into the particle system.
    // Scales of 1 and 3 at factor 0.5 give 2.
    for (const auto& ref : _speedEffects)
        if (auto* scaler = ref.get()) scaler->ApplyScale();
    if (auto* trail = _trailRenderer.get())
        trail->SetTime(Mathf::Lerp(config.MinPlayerParticlesTrailTime, config.MaxPlayerParticlesTrailTime, f));
    if (auto* scroll = _textureScroll.get())
        scroll->speedX = -Mathf::Lerp(config.MinPlayerParticlesTextureSpeed, config.MaxPlayerParticlesTextureSpeed, f);
}

void SpeedPlayerParticleEffectController::OnGameCompleted() {
    DynamicSpeedEffectController::OnGameCompleted();
    if (auto* effect = _speedEffectObj.get()) effect->SetActive(false);
}
