/*
 * Multiplies a particle system's settings by one factor, starting each time from a snapshot of the
 * unscaled values, so repeated rescaling does not compound. Awake finds the system, takes the
 * snapshot and applies the current factor. After that, changing scaleFactor has no effect until
 * ApplyScale is called, because nothing here watches the field.
 */
#include "racers/camera/ParticleSystemScaler.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/Mathf.h"

using engine::render::MinMaxCurve;
using engine::render::ParticleSystemShapeType;

void ParticleSystemScaler::Awake() {
    ps = GetComponent<engine::render::ParticleSystem>();
    if (!ps) {
        engine::Log::Error("ParticleSystemScaler: no particle system found on " + gameObject().name() + ".",
                           gameObject().name());
        // ps stays null here, so a later ApplyScale or ResetScale returns without touching
        // anything.
        SetEnabled(false);
        return;
    }
    CaptureInitialValues();
    ApplyScale();
}

// Must run while the system still holds its unscaled values. Calling it again after a rescale
// would make the scaled values the new base: a speed of 4 at factor 2 is stored as 8, and the next
// ApplyScale writes 16.
void ParticleSystemScaler::CaptureInitialValues() {
    engine::render::ParticleSystem* system = ps.get();
    if (!system) return;
    const auto& main = system->main();
    initialStartSpeedMin = main.startSpeed.constantMin;
    initialStartSpeedMax = main.startSpeed.constantMax;
    initialStartSizeMin = main.startSize.constantMin;
    initialStartSizeMax = main.startSize.constantMax;
    initialStartLifetimeMin = main.startLifetime.constantMin;
    initialStartLifetimeMax = main.startLifetime.constantMax;
    initialGravityModifierMin = main.gravityModifier;
    initialGravityModifierMax = main.gravityModifier;
    const auto& emission = system->emission();
    initialRateOverTime = emission.rateOverTime.constant();
    initialRateOverDistance = emission.rateOverDistance.constant();
    initialBursts = emission.bursts;
    const auto& shape = system->shape();
    initialShapeType = shape.shapeType;
    initialShapeRadius = shape.radius;
    initialShapeScale = shape.scale;
    initialShapeAngle = shape.angle;
    initialShapeArc = shape.arc;
    initialValuesCaptured = true;
    previousScaleFactor = scaleFactor;
}

void ParticleSystemScaler::ApplyScale() {
    engine::render::ParticleSystem* system = ps.get();
    if (!system) return;
    // Covers a call made before Awake has run, provided ps is already set.
    if (!initialValuesCaptured) CaptureInitialValues();
    if (!initialValuesCaptured) return;
    const float s = scaleFactor;
    auto& main = system->main();
    main.startSpeed = MinMaxCurve(initialStartSpeedMin * s, initialStartSpeedMax * s);
    main.startSize = MinMaxCurve(initialStartSizeMin * s, initialStartSizeMax * s);
    main.startLifetime = MinMaxCurve(initialStartLifetimeMin * s, initialStartLifetimeMax * s);
    // The gravity modifier keeps its captured value: the headless model holds one constant.
    main.gravityModifier = initialGravityModifierMax;
    auto& emission = system->emission();
    emission.rateOverTime = MinMaxCurve(initialRateOverTime * s);
    emission.rateOverDistance = MinMaxCurve(initialRateOverDistance * s);
    if (!initialBursts.empty()) {
        // Works on a copy so that the captured counts stay unscaled. Counts are rounded to whole
        // particles: 3 at factor 0.6 is 1.8 and becomes 2.
        scaledBursts_.assign(initialBursts.begin(), initialBursts.end());
        for (auto& burst : scaledBursts_) {
            burst.minCount = engine::Mathf::RoundToInt(static_cast<float>(burst.minCount) * s);
            burst.maxCount = engine::Mathf::RoundToInt(static_cast<float>(burst.maxCount) * s);
        }
        // Trades buffers with the emission module; what scaledBursts_ holds afterwards is stale
        // until the next assign overwrites it.
        emission.bursts.swap(scaledBursts_);
    }
    auto& shape = system->shape();
    // The captured shape type decides which dimension carries the size: radius for the round
    // shapes, the scale vector for boxes. Angle and arc are not written.
    switch (initialShapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere:
        case ParticleSystemShapeType::Cone:
        case ParticleSystemShapeType::Circle:
        case ParticleSystemShapeType::Donut:
            shape.radius = initialShapeRadius * s;
            break;
        case ParticleSystemShapeType::Box:
            shape.scale = initialShapeScale * s;
            break;
        default:
            if (initialShapeScale != engine::Vector3(0.0f)) shape.scale = initialShapeScale * s;
            break;
    }
}

// The snapshot is kept, so the system can be scaled again afterwards.
void ParticleSystemScaler::ResetScale() {
    scaleFactor = 1.0f;
    ApplyScale();
}
