/*
 * Controls screen speed lines through the particle limit and start speed. The system plays from
 * race start to game completion, and between those the effect hides the lines by allowing no
 * particles instead of stopping it.
 */
#include "racers/camera/SpeedScreenParticleEffectController.h"

#include "platform/system/Mathf.h"

using engine::Mathf;

void SpeedScreenParticleEffectController::OnRaceStart() {
    DynamicSpeedEffectController::OnRaceStart();
    engine::render::ParticleSystem* lines = _speedEffect.get();
    if (!lines) return;
    lines->main().startSpeed = engine::render::MinMaxCurve(0.0f);
    // Starts empty, so no lines show before SetEffect raises the limit.
    lines->main().maxParticles = 0;
    lines->Play(true);
}

void SpeedScreenParticleEffectController::OnGameCompleted() {
    DynamicSpeedEffectController::OnGameCompleted();
    if (auto* lines = _speedEffect.get()) lines->Stop(true);
}

void SpeedScreenParticleEffectController::SetEffect() {
    engine::render::ParticleSystem* lines = _speedEffect.get();
    if (!lines) return;
    const float f = SpeedLerp();
    const SlidingEffectsConfig& config = Config();
    auto& main = lines->main();
    // Without this case, factor 0 would still show the configured minimum count.
    if (f <= 0.0f) {
        main.startSpeed = engine::render::MinMaxCurve(0.0f);
        main.maxParticles = 0;
        return;
    }
    main.startSpeed =
        engine::render::MinMaxCurve(0.0f, Mathf::Lerp(config.MinSpeedLinesParticlesSpeed, config.MaxSpeedLinesParticlesSpeed, f));
    // Counts of 10 and 60 at factor 0.5 allow 35 particles.
    main.maxParticles =
        Mathf::RoundToInt(Mathf::Lerp(config.MinSpeedLinesParticlesCount, config.MaxSpeedLinesParticlesCount, f));
}
