/*
 * Declares the effect that drives the racer's particles, trail and texture scroll from a single
 * speed factor. Its speeds and rate come through the config accessors, so the global switches
 * apply.
 */
#pragma once

#include <vector>

#include "platform/render/TrailRenderer.h"
#include "platform/runtime/GameObject.h"
#include "racers/camera/DynamicSpeedEffectController.h"

class ParticleSystemScaler;
class TextureScroll;
namespace Controller {
class CharController;
}

// The racer's speed particles, trail and texture scroll, shown while it slides fast on the tube.
class SpeedPlayerParticleEffectController : public DynamicSpeedEffectController {
public:
    // Without a racer the effect stays hidden.
    engine::Ref<Controller::CharController> _characterController;
    std::vector<engine::Ref<ParticleSystemScaler>> _speedEffects;
    // Switched on and off as a whole; the scalers, trail and scroll are adjusted separately, and a
    // null one is skipped.
    engine::Ref<engine::GameObject> _speedEffectObj;
    engine::Ref<engine::render::TrailRenderer> _trailRenderer;
    engine::Ref<TextureScroll> _textureScroll;

    float MinReferenceSpeed() const override { return Config().MinPlayerParticlesReferenceSpeed(); }
    float MaxReferenceSpeed() const override { return Config().MaxPlayerParticlesReferenceSpeed(); }
    float LerpSpeed() const override { return Config().PlayerParticlesLerpSpeed(); }
    void SetEffect() override;
    void OnGameCompleted() override;
};
