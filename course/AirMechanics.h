#pragma once

#include <memory>
#include <vector>

#include "course/LevelMechanic.h"
#include "course/LevelMechanicsConfigs.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
namespace physics {
class Collider;
}  // namespace physics
namespace render {
class ParticleSystem;
}  // namespace render
}  // namespace engine

namespace Trevant::Features::LevelMechanics {

// A pad laid along a shortcut: every racer that touches it is thrown upwards; never used up.
class BouncePad : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    AirBoosterConfigPtr config;
    engine::Ref<engine::render::ParticleSystem> _collectVFX;

    float BoostDuration() const { return config ? config->BoostDuration() : 0.0f; }
    float BounceForce() const { return config ? config->BoostYForce() : 0.0f; }
    SFXAudioType BoosterPickUpSFX() const { return config ? config->BoosterPickUpSFX() : SFXAudioType::startBoost; }

    void Collect(engine::GameObject& character);
    void OnTriggerEnter(engine::physics::Collider& other) override;
};

// A ring laid along a shortcut: a racer passing it from the front is launched towards the next
// ring and boosted.
class AirBoostRing : public engine::Component {
public:
    AirBoosterConfigPtr config;
    engine::Ref<engine::render::ParticleSystem> _collectVFX;
    // Its forward axis is the entry direction.
    engine::Ref<engine::Transform> frontDirection;
    engine::Ref<engine::Transform> nextRing;

    float BoostDuration() const { return config ? config->BoostDuration() : 0.0f; }
    float BoostYForce() const { return config ? config->BoostYForce() : 0.0f; }
    SFXAudioType BoosterPickUpSFX() const { return config ? config->BoosterPickUpSFX() : SFXAudioType::startBoost; }

    void Collect(engine::GameObject& character);
};

// On the ring's trigger collider.
class AirBoostRingCustomCollider : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    engine::Ref<AirBoostRing> airBoostRing;

    void OnTriggerEnter(engine::physics::Collider& other) override;
};

class BouncePadLevelMechanic : public LevelMechanic {
public:
    AirBoosterConfigPtr _config;
    AirBoosterConfigPtr _mixedConfig;
    AirBoosterConfigPtr _longerLevelsConfig;

    const AirBoosterConfiguration* Config() const { return _config.get(); }
    const AirBoosterConfiguration* MixedConfig() const { return _mixedConfig.get(); }
    // The long-course one with longer levels, the mixed one beside rings, else the default.
    const AirBoosterConfiguration* ChosenConfig() const;

    LevelMechanicType Type() const override { return LevelMechanicType::BouncePad; }
    void Initialize() override {}
    void Process(TubeSceneController* tube, const Tubes& tubes) override;
    void Dispose() override;
};

class AirBoostRingLevelMechanic : public LevelMechanic {
public:
    AirBoosterConfigPtr _config;
    AirBoosterConfigPtr _longerLevelsConfig;

    const AirBoosterConfiguration* Config() const { return _config.get(); }
    const AirBoosterConfiguration* ChosenConfig() const;

    LevelMechanicType Type() const override { return LevelMechanicType::AirBoostRing; }
    void Initialize() override {}
    void Process(TubeSceneController* tube, const Tubes& tubes) override;
    void Dispose() override;
};

// Works through the obstacle placement, which reads its configuration while it is active.
class MovingObstacleLevelMechanic : public LevelMechanic {
public:
    std::shared_ptr<MovingObstacleConfiguration> _config = std::make_shared<MovingObstacleConfiguration>();

    LevelMechanicType Type() const override { return LevelMechanicType::MovingObstacle; }
    void Initialize() override {}
    void Process(TubeSceneController* tube, const Tubes& tubes) override;
    void Dispose() override;
};

// One blade of a rig: its collider and a marker at its tip.
struct BladeInfo {
    engine::Ref<engine::physics::Collider> collider;
    engine::Ref<engine::Transform> emptyObject;
};

// The rotating hub of a moving obstacle; only blades pointing up can hit racers.
class MovingObstacleBlades : public engine::Component {
public:
    engine::Ref<engine::Transform> anchor;
    std::vector<BladeInfo> bladesInfo;

    // Turns the hub by rotationSpeed turns every 10 seconds, for ever.
    void Initialize(float rotationSpeed);
    void UpdateBladesColliders();

protected:
    // The spin calls back into this component.
    void OnDestroy() override { _spin.Kill(); }

private:
    engine::tween::Tween _spin;
};

class MovingObstacleSingleBlade : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    engine::Ref<engine::GameObject> blade;
    engine::Ref<engine::GameObject> brokenblade;
    engine::Ref<engine::GameObject> breakVFX;
    engine::Ref<engine::physics::Collider> boxCollider;

    static constexpr SFXAudioType HitSFX = SFXAudioType::bumpBox;

    void Hit(engine::GameObject& character);
    void OnTriggerEnter(engine::physics::Collider& other) override;
    bool Broken() const { return _broken; }

protected:
    void Start() override;

private:
    bool _broken = false;
};

}  // namespace Trevant::Features::LevelMechanics
