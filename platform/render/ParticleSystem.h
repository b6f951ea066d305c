#pragma once

#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace engine::render {

// A constant, or a range between two constants.
struct MinMaxCurve {
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    bool twoConstants = false;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max), twoConstants(true) {}
    float constant() const { return constantMax; }
    // What the headless model uses for a range.
    float Midpoint() const { return twoConstants ? 0.5f * (constantMin + constantMax) : constantMax; }
};

// `cycleCount` 0 repeats for as long as the system emits.
struct ParticleBurst {
    float time = 0.0f;
    int minCount = 30;
    int maxCount = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Circle, Donut, Box, Edge, Mesh };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle system under the headless count model: emission adds particles by rate (over time
// and over distance moved) and bursts, each particle lives the midpoint of the start lifetime,
// the count is capped by max particles, and the system is alive while it emits or holds
// particles. It advances in the render-state pass by the scaled frame time x simulation speed.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};
        MinMaxCurve rateOverDistance{0.0f};
        std::vector<ParticleBurst> bursts;
        int burstCount() const { return static_cast<int>(bursts.size()); }
        void SetBursts(std::vector<ParticleBurst> list) { bursts = std::move(list); }
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        Vector3 scale{1.0f};
        float angle = 25.0f;
        float arc = 360.0f;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    // With children: every particle system on this object's descendants too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Adds particles at once (capped), whether playing or not.
    void Emit(int count);

    // Playing from Play until stopped and every particle has died (or cleared).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Playback time within the current cycle.
    float time() const { return time_; }

    // The count model's step (the render-state pass calls it).
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void SpawnParticles(int count);
    void EmitOver(float from, float to, bool includeStart);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    std::vector<float> particles_;  // remaining lifetime of each particle
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool cycleStart_ = false;  // the next step includes time 0 of the cycle (bursts at 0)
    bool playedOnAwake_ = false;
    bool hasLastPosition_ = false;
    Vector3 lastPosition_{0.0f};
};

}  // namespace engine::render
