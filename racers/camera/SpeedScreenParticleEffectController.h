#pragma once

#include "platform/render/ParticleSystem.h"
#include "racers/camera/DynamicSpeedEffectController.h"

// Speed lines on the screen: more and faster particles the faster the player goes.
class SpeedScreenParticleEffectController : public DynamicSpeedEffectController {
public:
    engine::Ref<engine::render::ParticleSystem> _speedEffect;

    float MinReferenceSpeed() const override { return Config().MinSpeedLinesReferenceSpeed(); }
    float MaxReferenceSpeed() const override { return Config().MaxSpeedLinesReferenceSpeed(); }
    float LerpSpeed() const override { return Config().SpeedLinesLerpSpeed(); }
    void SetEffect() override;
    void OnRaceStart() override;
    void OnGameCompleted() override;
};
