#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

// Rescales the particle system on its object around the values it had when it was created:
// speeds, sizes, lifetimes, emission, burst counts and the emitter shape.
class ParticleSystemScaler : public engine::Component {
public:
    float scaleFactor = 1.0f;
    engine::Ref<engine::render::ParticleSystem> ps;
    float initialStartSpeedMin = 0.0f;
    float initialStartSpeedMax = 0.0f;
    float initialStartSizeMin = 0.0f;
    float initialStartSizeMax = 0.0f;
    float initialStartLifetimeMin = 0.0f;
    float initialStartLifetimeMax = 0.0f;
    float initialGravityModifierMin = 0.0f;
    float initialGravityModifierMax = 0.0f;
    float initialRateOverTime = 0.0f;
    float initialRateOverDistance = 0.0f;
    std::vector<engine::render::ParticleBurst> initialBursts;
    engine::render::ParticleSystemShapeType initialShapeType = engine::render::ParticleSystemShapeType::Cone;
    float initialShapeRadius = 0.0f;
    engine::Vector3 initialShapeScale{1.0f};
    float initialShapeAngle = 0.0f;
    float initialShapeArc = 0.0f;
    bool initialValuesCaptured = false;
    float previousScaleFactor = 1.0f;

    void CaptureInitialValues();
    void ApplyScale();
    void ResetScale();

protected:
    void Awake() override;

private:
    // Scaled bursts, reused so that a rescale every frame does not allocate.
    std::vector<engine::render::ParticleBurst> scaledBursts_;
};
