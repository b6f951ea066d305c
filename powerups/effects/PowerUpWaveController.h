#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"
#include "powerups/effects/Powerup.h"

// The wave: once the player is on the tube it is lifted onto a wave and accelerated along a
// curve, without steering, for the wave time less the time spent waiting for the tube.
class PowerUpWaveController : public Powerup {
public:
    engine::Template waveVisualPrefab;
    engine::anim::AnimationCurve accelerationCurve = engine::anim::AnimationCurve::Linear(0, 1, 1, 0);
    float maxAcceleration = 0.0f;
    engine::Ref<engine::GameObject> waveVisualObject;
    engine::Ref<engine::Transform> waveVisualRootTransform;
    engine::Ref<engine::Transform> playerVisualContainer;
    engine::Vector3 waveVisualRootCachePosition{0.0f};
    float heightAnimInDuration = 1.0f;
    float heightAnimOutDuration = 0.5f;
    float charHeightOffset = 1.7f;
    float waveHeightOffset = 2.1f;
    bool mustWave = false;
    // Seconds the wave waited for the player to reach the tube.
    float delay = 0.0f;

    void EnablePowerUp();

protected:
    void Update() override;
    void OnPowerUpDisabled() override;

private:
    engine::Routine WaveRoutine();

    // The player's container was lifted by this start and is lowered once at its end.
    bool lifted = false;
    // The container's height before the lift, kept until it is back there: an end during the
    // lift lowers it to that height, not by the full offset below where the lift stopped.
    float containerRestY = 0.0f;
    bool containerRaised = false;
};
