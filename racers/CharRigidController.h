#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "racers/CharRigidSettings.h"

namespace engine::render {
class ParticleSystem;
}  // namespace engine::render

namespace Controller {

class CharController;
class FlyController;
class JumpController;

// The physics body of a racer: kinematic on a tube, launched by jumps, then flown in the air by a
// routine that sets its velocity after every physics step from its heading, the launch speed and
// the glide factors. All gravity comes from this component; the engine's own gravity stays off.
class CharRigidController : public engine::Component,
                            public engine::physics::ITriggerReceiver,
                            public engine::physics::ICollisionReceiver {
public:
    static constexpr const char* TubeTag = "tube";
    static constexpr const char* TubeOuterTag = "tubeOuter";
    static constexpr const char* PowerupTag = "powerup";
    static constexpr const char* GemTag = "gem";
    static constexpr const char* ChestKeyTag = "chestKey";
    static constexpr const char* CollectToWinTag = "CollectToWinEventCollectible";
    static constexpr const char* CoinTag = "coin";
    static constexpr const char* CharacterTag = "character";
    static constexpr const char* BoosterTag = "booster";
    static constexpr const char* ObstacleTag = "obstacle";
    static constexpr const char* PendulumTag = "pendulum";
    static constexpr const char* RoofTag = "roof";
    static constexpr const char* GameOverTag = "gameOver";
    static constexpr const char* GameOverObjectTag = "gameOverObject";
    static constexpr const char* PoolWaterTag = "poolWater";
    static constexpr const char* MidAirCollectableTag = "midAirCollectable";
    static constexpr const char* PoolCollectableTag = "poolCollectable";
    static constexpr const char* JetstreamTag = "jetstream";
    static constexpr const char* AirRingTag = "airRing";
    static constexpr const char* KeyCollectableTag = "keyCollectable";
    static constexpr const char* WallAvoidTag = "WallAvoid";
    static constexpr const char* StarCollectableTag = "starCollectable";
    // Continuous force per unit of an air ring's push direction.
    static constexpr float AirRingForce = 1000.0f;

    // ---- template references ----
    engine::Ref<JumpController> _jumpController;
    engine::Ref<CharController> charController;
    // The player's flight stick; absent on bots.
    engine::Ref<FlyController> flyController;
    // The body's rigid body; the one on this object when none is assigned.
    engine::Ref<engine::physics::Rigidbody> rb;
    engine::Ref<engine::GameObject> flyFallFX;
    engine::Ref<engine::GameObject> flyPedalFX;
    engine::Ref<engine::ui::Image> flyPedalGauge;
    // The contact sphere of the body.
    engine::Ref<engine::physics::SphereCollider> sphereCollider;
    engine::Ref<engine::GameObject> bumpSpark;
    engine::Ref<engine::Transform> BumpSparkContainer;
    engine::Ref<engine::render::ParticleSystem> bumpParticle;
    engine::Ref<engine::render::ParticleSystem> electricParticle;
    engine::Ref<engine::render::ParticleSystem> electricParticleV2;
    engine::Ref<engine::GameObject> freezeWaveFXObject;
    engine::Ref<engine::ui::TextLabel> multiplierText;
    // The rise out of the pool after the dive, 0..1 over 0..1.
    engine::anim::AnimationCurve PoolExitCurve = engine::anim::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::GameObject> PoolWaterEffects;
    engine::Ref<engine::GameObject> NewPoolWaterEffects;
    engine::Ref<engine::GameObject> PoolWaterExitEffects;

    // ---- template values (data/racers/CharRigidController.json) ----
    // Vertical speed change per second of the flight (negative: down).
    float GravityForce = 0.0f;
    // Limit of the vertical speed in the standard flight.
    float _velocityLimitY = 80.0f;
    // Forward factor of the flight when the jump meter's release-to-fly is off.
    float ForwardSpeed = 1.0f;
    // Sideways push per steering degree after a trampoline jump.
    float trampJumpSensitivity = 0.0f;
    // Heading change per steering degree in the air.
    float AirControlSensitivity = 0.0f;

    // ---- state ----
    engine::Vector3 JumpStartVelocity{0.0f};
    // Gravity and forward factors of the glider: 1 normally, 0.5 and 2 with the glider open.
    float GliderGravity = 1.0f;
    float GlideMaxDrag = 4.0f;
    // Set while the player's finger is down (alternate flight).
    bool propellInAir = false;
    // Remaining seconds of alternate-flight gas.
    float _inAirGas = 0.0f;
    // The custom gravity applies in every physics step while set.
    bool useGravity = false;
    // Random side offset of a bot that flies with the player.
    float updateVelocityTime = 0.25f;
    float lastVelocityCopyTime = 0.0f;
    engine::Vector3 velocityOffset{0.0f};
    engine::Vector3 newVelocityOffset{0.0f};
    // Horizontal start speed of the flight.
    float startSpeed = 0.0f;
    // Extra gravity factor from pitching the glider.
    float GlideControlGravity = 0.0f;
    float GliderForwardSpeed = 1.0f;
    bool canPredict = false;
    engine::Vector3 backupVel{0.0f};
    // Glider requested for the current flight.
    bool doGlider = false;
    bool bumpTrailOn = false;
    // Set by Freeze, cleared by UnFreeze and Init.
    bool frozen = false;
    // The coin multiplier gates passed, starting at 1.
    int multiplierCount = 1;
    // Set by an air ring's push, cleared when the racer leaves the ring.
    bool isAirBoosting = false;
    // Raised when a game-over trigger ends the racer's race (or freezes an endless bot).
    engine::Event<> GameOverTriggered;

    engine::physics::Rigidbody* Rigidbody() const;
    void Apply(const CharRigidSettings& settings);
    bool CanPredict() const { return canPredict; }

    // Back to rest for a new race or a revive.
    void Init();
    // Held by the tube: kinematic, no gravity, no flight.
    void StickToTube();
    // The racer is out of the race.
    void Stop();
    void Freeze();
    void UnFreeze();
    // Launch with a world velocity.
    void Jump(float x, float y, float z) { Jump(engine::Vector3(x, y, z)); }
    void Jump(const engine::Vector3& v);
    // Launch of a bot thrown off the tube by the player: heavier, glider factors kept.
    void JumpFollowPlayer(float x, float y, float z) { JumpFollowPlayer(engine::Vector3(x, y, z)); }
    void JumpFollowPlayer(const engine::Vector3& v);
    // (Re)starts the flight routine.
    void StartFlightControl();
    void AirControl(float rot, float tilt);
    void ControlInTrampAir(float rot);
    // The glider opens.
    void GliderPhysics();
    void ChangeGlideControlGravity(float gravity);
    float GetForwardSpeed() const;
    float GetCharRadius() const;
    // The dive into the finish pool: sink, swim, rise; with shouldFloat false the body only stops
    // flying.
    void PoolWaterEntered(bool shouldFloat);
    bool IsDiving() const { return poolDiveRoutine_.value.IsRunning(); }
    void SetElectricVFX(bool on);
    engine::GameObject* FreezeWaveFXObject() const { return freezeWaveFXObject.get(); }
    // Replays the bump spark at a world position.
    void BumpSpark(const engine::Vector3& pos);
    void ElectricVFXOff() { SetElectricVFX(false); }
    void StartBumpTrail() { SetBumpTrail(true); }
    void StopBumpTrail() { SetBumpTrail(false); }

    bool IsFlying() const { return flightRoutine_.value.IsRunning(); }

    // Pushes of the course's air mechanics (CharRigidControllerPushes.cpp).
    void BounceTrigger(engine::Transform& bouncePadTransform, float boostDuration, float yForce);
    void FloatingSpeedRingTrigger(engine::Transform& floatingSpeedRingTransform, engine::Transform* nextRing,
                                  float boostDuration, float yForce);
    // The coin multiplier gate was passed.
    void AddMultiplier();
    engine::Vector3 airBoostDirection{0.0f};
    engine::tween::Tween speedRingTween_;

    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    struct FlightSetup;
    void StopFlightControl();
    engine::Routine FlightRoutine();
    engine::Routine RealignRoutine();
    void StandardFlightStep(const FlightSetup& setup, float dt);
    void AlternateFlightStep(const FlightSetup& setup, float dt);
    void UpdateSideOffset();
    // The body's forward direction without its vertical part, normalised (zero when degenerate).
    engine::Vector3 Heading(const engine::physics::Rigidbody& body);
    // The racer may take trigger and collision contacts now.
    bool AcceptsContacts() const;
    void RacerContact(engine::physics::Collider& other);
    void GameOver(bool isFloor);
    engine::Routine FreezeForAWhile();
    engine::Routine AirBoostRoutine();
    engine::Routine PoolDiveRoutine(bool finishedByCollider);
    void SetBumpTrail(bool on);
    void ShowEffect(engine::GameObject* effect, bool show);

    engine::PerInstance<engine::RoutineHandle> flightRoutine_;
    engine::PerInstance<engine::RoutineHandle> realignRoutine_;
    engine::PerInstance<engine::RoutineHandle> poolDiveRoutine_;
    engine::PerInstance<engine::RoutineHandle> airBoostRoutine_;
    engine::PerInstance<engine::RoutineHandle> gameOverRoutine_;
    engine::tween::Tween multiplierTween_;
    engine::Vector3 previousVelocity_{0.0f};
    // The player's body, looked up when a bot's flight starts.
    engine::Ref<engine::physics::Rigidbody> playerBody_;
    bool propellerTilted_ = false;
    float spin_ = 0.0f;
    // Heading's last answer with the body rotation it came from: a flying body mostly keeps its
    // rotation from step to step.
    struct HeadingReading {
        engine::Quaternion rotation{engine::Quat::identity};
        engine::Vector3 heading{0.0f};
        bool valid = false;
    };
    HeadingReading heading_;
};

}  // namespace Controller
