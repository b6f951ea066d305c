#pragma once

#include <functional>

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"

class StartBoostConfiguration;

namespace engine {
class GameObject;
class Transform;
namespace render {
class ParticleSystem;
}  // namespace render
}  // namespace engine

// The player model's shake and the build-up and burn-out particles of a start-boost charge, shared
// by both variants.
class StartBoostEffects {
public:
    static constexpr float BurnOutRemoveDelay = 1.0f;
    // Model squared distance from its resting place below which it counts as resting.
    static constexpr float RestingSquaredDistance = 1e-10f;

    engine::Ref<engine::Transform> model;
    // The model's resting local position, taken at countdown start.
    engine::Vector3 restingPosition{0.0f, 0.5f, 0.0f};
    engine::Ref<engine::GameObject> burnOutObject;
    engine::Ref<engine::GameObject> buildUpObject;
    engine::Ref<engine::render::ParticleSystem> burnOut;
    engine::Ref<engine::render::ParticleSystem> buildUpMiddle;
    engine::Ref<engine::render::ParticleSystem> buildUpRight;
    engine::Ref<engine::render::ParticleSystem> buildUpLeft;
    engine::tween::Sequence shakingSequence;
    float currentShakeForce = 0.0f;

    // Takes the player's model, notes its resting place and puts both effects under it.
    void SetUp(const StartBoostConfiguration& config);
    // The burn-out object goes a second later, the build-up one at once.
    void Remove();
    // Starts the model's shake and the build-up particles; `onUpdate` runs on every shake update,
    // `onComplete` when the shake has run its length.
    void StartShake(float length, float maxShakeForce, std::function<void()> onUpdate,
                    std::function<void()> onComplete);
    void KillShake();
    void StopBuildUp();
    // Middle emission rate and the side systems' start size drawn up to `maxSideSize`.
    void SetSize(float emissionRate, float maxSideSize);
    void PlayBurnOut();
    bool ModelAway() const;
    void RestoreModel();

private:
    engine::tween::Tween _furtherShake;
};
