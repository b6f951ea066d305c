#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "course/TubeType.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/physics/CastMemo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tween.h"
#include "powerups/PowerUpType.h"
#include "powerups/PowerupTracker.h"
#include "powerups/effects/ElectricPowerupController.h"
#include "racers/CharInteractionStatus.h"
#include "racers/CharacterStatus.h"
#include "racers/ISpeedProvider.h"

class CameraController;
class CharPositionIndicatorController;
class DistanceFromCamera;
class ICollectable;
class InertiaRotation;
class PathFollower;
class PlayerProfile;
class SpeedController;
class TubeSceneController;
namespace engine::physics {
class PhysicsWorld;
class Rigidbody;
}  // namespace engine::physics

namespace Controller {

class CharRigidController;
class CharVisualController;
class JumpController;

// One racer, the player's or a bot's: its parts, movement state on the tube and in the air, roll
// angle around the tube axis, speed parts and counters. Race flow, input, bots, power-ups and
// contacts act on a racer only through this component. Owners bind the callbacks; the racer never
// subscribes to its owner.
class CharController : public engine::Component, public ISpeedProvider {
public:
    enum class CharType { Player = 0, Bot = 1 };

    using DisableControlCallback = std::function<void()>;
    using EnableControlCallback = std::function<void()>;
    using ImpactCallback = std::function<void()>;
    using KilledCallback = std::function<void(CharController* deadChar)>;
    using ControlFeedbackCallback = std::function<void(float newRot)>;
    using JumpedCallback =
        std::function<void(bool isSuicide, CharController* killerChar, bool playerBumpedBot, bool isTrampJump)>;
    using LandedCallback = std::function<void()>;
    using FinishJumpCallback = std::function<void()>;
    using AccelerationCallback = std::function<void()>;

    static constexpr const char* TubeTag = "tube";
    static constexpr float raycastSphereRadius = 0.05f;

    // ---- parts and scene references (set on the template) ----
    engine::Ref<JumpController> _jumpController;
    engine::Ref<SpeedController> _speedController;
    engine::Ref<PathFollower> pathFollower;
    engine::Ref<CharVisualController> charVisualController;
    engine::Ref<CharRigidController> charRigidController;
    // Control pivot: on the follower, rolled by the roll angle.
    engine::Ref<engine::Transform> charControlGo;
    // Carries the rigid body and the body; placed on the tube wall by the downward cast.
    engine::Ref<engine::Transform> charRigidContainer;
    engine::Ref<engine::Transform> CharVisualContainer;
    // Collider against the outer side of tubes; active only while airborne after a jump.
    engine::Ref<engine::physics::Collider> tubeOuterCollisionCollider;
    engine::Ref<engine::GameObject> boosterTrails;
    engine::Ref<engine::GameObject> charTrails;
    engine::Ref<engine::GameObject> groundHitFx;
    // Optional swing of a pivot by this racer's turn rate; set up when the racer is created.
    engine::Ref<::InertiaRotation> inertiaRotationRotation;
    // This racer's distance reading from the camera rig.
    engine::Ref<::DistanceFromCamera> distanceFromCamera;
    // The profile label shown above a bot.
    engine::Ref<::CharPositionIndicatorController> charPositionIndicatorController;
    int layerMask = ~0;
    // Rate (per second) at which the pivot's roll follows the roll angle.
    float controlDelay = 10.0f;
    // Roll at which the water speed part reaches its minimum.
    float maxControlRotation = 90.0f;
    // Constant speed part.
    float followSpeed = 0.0f;
    // Default vertical speed of a controlled jump.
    float defaultJumpHeight = 10.0f;

    // ---- callbacks bound by the owner ----
    DisableControlCallback disableControlCallback;
    EnableControlCallback enableControlCallback;
    JumpedCallback jumpedCallback;
    LandedCallback landedCallback;
    KilledCallback killedCallback;
    ImpactCallback impactCallback;
    FinishJumpCallback finishJumpCallback;
    ControlFeedbackCallback controlFeedbackCallback;
    std::function<void()> mGameOverTriggeredCallback;
    void SetDisableControlCallback(DisableControlCallback c) { disableControlCallback = std::move(c); }
    void SetEnableControlCallback(EnableControlCallback c) { enableControlCallback = std::move(c); }
    void SetJumpedCallback(JumpedCallback c) { jumpedCallback = std::move(c); }
    void SetLandedCallback(LandedCallback c) { landedCallback = std::move(c); }
    void SetKilledCallback(KilledCallback c) { killedCallback = std::move(c); }
    void SetImpactCallback(ImpactCallback c) { impactCallback = std::move(c); }
    void SetFinishJumpCallback(FinishJumpCallback c) { finishJumpCallback = std::move(c); }
    void SetControlFeedbackCallback(ControlFeedbackCallback c) { controlFeedbackCallback = std::move(c); }
    void SetGameOverTriggeredCallback(std::function<void()> c) { mGameOverTriggeredCallback = std::move(c); }

    // ---- events of the racer ----
    engine::Event<bool> OnGliderStateChange;
    engine::Event<> HitObstacle;
    engine::Event<> StartBoostSucceed;

    // ---- state ----
    int CurrentRacePos = 0;
    bool SharkModeEnabled = false;
    float currRot = 0.0f;
    float AbsRotation = 0.0f;
    bool rotationUnlocked = false;
    bool TubeCollisionCheckingEnabled = true;
    // Pieces whose trigger the racer is inside, in entry order (a vector keeps its room: entering a
    // piece allocates nothing once the race is under way).
    std::vector<engine::Ref<TubeSceneController>> TubesThatCharacterIsOn;
    bool tubeAtBottomExists = false;
    engine::physics::RaycastHit hit;
    engine::Vector3 charVisualControlR{0.0f};
    engine::Vector3 lastPos{0.0f};
    float lastTime = 0.0f;
    float deltaTime = 0.0f;
    engine::Vector3 velocity{0.0f};
    float DefaultSpeed = 0.0f;
    float difficultySpeed = 0.0f;
    float raceSpeed = 0.0f;
    float deltaIteractionSpeed = 0.0f;
    float CurrentControlWaterSpeed = 0.0f;
    float speedMultiplier = 1.0f;
    float flyForwardModifier = 1.0f;
    float minWaterSpeed = -2.0f;
    float maxWaterSpeed = 7.0f;
    bool lockSpeed = false;
    float _jumpHeight = 0.0f;
    bool WasGameplayJump = false;
    engine::Ref<TubeSceneController> LastJumpedCutTube;
    bool isFinishJump = false;
    bool enteredPool = false;
    float currentTilt = 0.0f;
    bool isGliderOpened = false;
    float maxGliderRotation = 45.0f;
    float maxGliderFallSpeed = 5.0f;
    engine::Ref<CharController> bumperChar;
    float lastBumpedTime = 0.0f;
    int killedAmount = 0;
    engine::Ref<engine::physics::Rigidbody> rb;
    int CoinsCollected = 0;
    int GemsCollected = 0;
    int ReviveCount = 0;
    int NumberOfDeliberateJumps = 0;
    bool CharacterAlive = true;
    bool ActiveCharacter = true;
    bool wasRaceGemPickedUp = false;
    Controller::CharRidingStatus charRidingStatus = Controller::CharRidingStatus::None;
    // The power-ups used in this race; a new one at every InitCharacter.
    ::PowerupTracker PowerupTracker;

    // ---- views ----
    engine::Transform* FollowerTransform() const;
    float FlyForwardModifier() const { return flyForwardModifier; }
    float FollowSpeed() const { return followSpeed; }
    engine::GameObject* CharTrails() const { return charTrails.get(); }
    engine::GameObject* BoosterTrails() const { return boosterTrails.get(); }
    Controller::CharVisualController* GetCharVisualController() const { return charVisualController.get(); }
    Controller::CharRigidController* GetCharRigidController() const { return charRigidController.get(); }
    ::PathFollower* GetPathFollower() const { return pathFollower.get(); }
    ::CharPositionIndicatorController* GetCharPositionIndicatorController() const {
        return charPositionIndicatorController.get();
    }
    bool IsFinishJump() const { return isFinishJump; }
    int KilledAmount() const { return killedAmount; }
    float DefaultJumpHeight() const;
    bool IsReleaseToFlyEnabled() const;
    bool IsNewSpeedControlEnabled() const;
    bool IsPlayer() const { return charType() == CharType::Player; }

    Controller::CharacterStatus CharacterStatus() const { return characterStatus; }
    // Raises OnCharacterStatusChange first when the value changes.
    void CharacterStatus(Controller::CharacterStatus status);
    Controller::CharInteractionStatus CharacterInteractionStatus() const { return charInteractionStatus; }
    // Only the player's changes reach the event bus.
    void CharacterInteractionStatus(Controller::CharInteractionStatus status);

    // ---- virtual operations ----
    float CurrentSpeed() const override;
    virtual CharType charType() const = 0;
    virtual std::shared_ptr<PlayerProfile> GetProfile() const = 0;
    virtual void InitCharacter();
    virtual void ReachedLastTube();
    virtual void Impact();
    // The physics-step update on the tube: the path follower's step callback.
    virtual void FollowSplineUpdate();
    virtual void CheckPassedDistance();
    virtual void PoolWaterEntered();
    // A power-up box was touched: while alive, draws and starts a power-up.
    virtual void PowerUpTriggered();
    // A booster was touched: while alive, the level's boost with the booster trail.
    virtual void BoosterTriggered(engine::GameObject* boosterGO);
    // A coin was touched; the base racer does nothing.
    virtual void CoinTriggered(engine::GameObject* coinObj);

    // ---- course contacts (CharControllerTriggers.cpp) ----
    // A pendulum pushes the racer to the left while its angle is positive, else to the right.
    void PendulumTriggered(engine::GameObject* other);
    // The pool dive has ended: the racer idles in the water.
    void PoolWaterExit();
    // The racer's pose after the player's fall; on the pool floor with isFloor.
    void StandUp(bool stars, bool isFloor);

    // ---- power-ups ----
    // Draws a power-up, clears the boxes from the course and starts the effect. Nothing while a
    // power-up is held or the racer is not alive.
    void PowerUp();
    // The racer's side of the shock: a pair of sparks each time the racer is on the water,
    // until the settings' end callbacks run.
    void StartElectricPowerUp(ElectricPowerupController::SettingsClass& settings);
    void StopElectricPowerUp();
    void ElectricVFXOff();
    // Credits the race gem once per race (each time on courses with designer collectables).
    void PickupGem(ICollectable* gem, int amount);

    // ---- life cycle ----
    void InitFollower();
    void StartCharacter();
    void StartFollow();
    void RaceStarted();
    void StopCharacter();
    void FreezeCharacter();
    void UnFreezeCharacter();
    void Pause(bool state);
    void ReviveCharacter(float distance, bool isNewRevive);
    void SetFollowOffset(float offset);
    void FinishJump();
    void SetFollowingTubeCallback();
    // Makes this racer and its path follower's transform the follow camera's target.
    void SetCameraTarget();
    // The follow camera when it follows this racer, else null.
    ::CameraController* FollowingCamera() const;
    void RacePositionUpdated(int newPosition);
    void KilledSomeone(CharController* deadChar);
    void RotateCharacter(float time);
    void SetDifficultySpeed(float s) { difficultySpeed = s; }

    // ---- movement on the tube ----
    void ForceUpdatePositionAndRotation();
    void ControlCharacter(float rot, float totalDeltaTouch, float tilt);
    void ControlInTube(float rot) { SetCurrentRotation(rot); }
    void SetCurrentRotation(float rot);
    // In (-180, 180].
    float GetCurrentRotation() const;
    void UpdateSpeedWithWater();
    bool IsOnWater() const;
    bool CanJump() const;
    void CharacterEnteredTube(engine::GameObject* tube);
    void CharacterExitedTube(engine::GameObject* tube);
    void OnReachedSplineEnd();
    void CleanupTubes() { TubesThatCharacterIsOn.clear(); }
    void CleanupMissingTubes();
    bool IsCharacterOnTube(TubeType tubeType) const;
    TubeType GetCurrentTubeType() const;
    void EnableOuterTubeCollision(bool enable);
    bool RaycastDown(float range);
    // From a pivot pose already read: `origin` and its `up` axis, in the world looked up once.
    bool RaycastDown(engine::physics::PhysicsWorld& world, const engine::Vector3& origin, const engine::Vector3& up,
                     float range, engine::physics::CastMemo* memo = nullptr);
    bool RaycastSphere(engine::physics::PhysicsWorld& world, const engine::Vector3& origin, const engine::Vector3& up,
                       float range, engine::physics::CastMemo* memo = nullptr);
    void UpdateCharControlRot();
    engine::Vector3 GetCurrentPosition() const;
    engine::Vector3 GetForwardVector() const;
    engine::Vector3 GetVelocityNormalized() const;

    // ---- speed ----
    float GetCurrentTotalSpeed() const;
    void SetSpeed(float deltaSpeed);
    void SetRaceSpeed(float speedValue);
    void SetDefaultSpeed(float speed);
    void SetSpeedAbsolute(float speed);
    void CopySpeed(const CharController& souceChar);
    void Boost(ICollectable* boosterCollectable, float duration, bool useVFX, bool isStartBoost);
    // The base reaction to hitting an obstacle object (CharRigidControllerPushes.cpp).
    virtual void ObstacleTriggered(engine::GameObject* obstacle);
    void WavePowerUpBoost(const engine::anim::AnimationCurve& curve, float duration, float maxAcc);
    void ForceStopBoosting();
    void Accelerate(CharController* BumperChar);
    void Brake(bool realBrake, float brakeMultiply, float durMultiply);
    void Slow();
    void ForceStopSlow();
    void BumpStopControl();
    void EnableControlTimer(float enableControlTimeout);
    void BoostingFinished();
    bool IsSpeedChanging() const;

    // ---- jumps and control in the air ----
    void Jump(bool isSuicide, bool jetstreamJump);
    void JumpFromControl();
    // With the jump meter's height and forward speed.
    void JumpFromMeter();
    // Pushed over the rim by a bump.
    void JumpFromBump();
    void RoofTriggered();
    void JetStreamTriggered();
    void JumpFromCutTube(TubeSceneController* nextTube);
    // The one launch routine of every jump.
    void DoJump(bool isGamePlayJump, bool playerBumpedBot, bool jetstreamJump, bool ignoreSharkMode,
                bool topPoolTriggered, bool isCutTube);
    void ControlInAir(float rot, float tilt);
    void OpenGlider();
    void RotateGlider(float xRot);

    // ---- landing and re-entry ----
    void CharacterLanded();
    void CharacterStickTube();
    void FindNearestFollowerOffset();
    void NearestPositionFound();
    void NearestPositionNotFound();
    void BounceOffTubeOuterSide(const engine::physics::Collision& tubeOuterCollision);
    void ForceLand();
    void ForceEnterTubeBelow();
    void SetLandAheadPosition(float pos);
    // Rolls tried by the landing search: -75 to 74 degrees in steps of 1.
    static constexpr int kLandingRollFrom = -75;
    static constexpr int kLandingRollCount = 150;

    // ---- bumps ----
    void BumpToLeft(float BumpForce, CharController* BumperChar);
    void BumpToRight(float BumpForce, CharController* BumperChar);
    void BumpToLeftByPendulum(float BumpForce);
    void BumpToRightByPendulum(float BumpForce);
    void SetCollPosition(CharController* bumperCharacter);
    void AddBumpForce(float bumpDir);
    void SetControlFeedback(ControlFeedbackCallback c) { controlFeedbackCallback = std::move(c); }
    // Turns of the separation loop before it gives up and keeps the last roll: one full turn.
    static constexpr int kMaxSeparationSteps = 1800;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Controller::CharacterStatus characterStatus = Controller::CharacterStatus::OnTube;
    Controller::CharInteractionStatus charInteractionStatus = Controller::CharInteractionStatus::Normal;

private:
    engine::Routine StartEffectAtEndOfFrame(PowerUpType type);
    engine::Routine PowerUpRocket();
    engine::Routine PowerUpShield();
    engine::Routine ElectricSparksRoutine(engine::Ref<ElectricPowerupController> owner);
    engine::PerInstance<engine::RoutineHandle> electricRoutine_;
    void CharControlUpdatePos();
    // The pivot's pose is read once for both casts and the body's pose; true with the visual's
    // world position when the body was placed, so the velocity need not read it again.
    bool RaycastCharVisualPos(engine::Vector3& visualPosition);
    // The placement's casts that found nothing: a bot in the air casts the same ones from a still
    // pivot at most steps.
    engine::physics::CastMemo downMemo_, sphereMemo_;
    // `up` is the up axis of `pivotRotation`, worked out as the pose's.
    bool UpdateCharVisualPosRaycasted(const engine::Vector3& pivotPosition, const engine::Quaternion& pivotRotation,
                                      const engine::Vector3& up, engine::Vector3& visualPosition);
    // The pivot's roll as the placement last read it, with the world rotation it was read off. The
    // next step steers from the pivot's local rotation, which under an unturned parent at the origin
    // is mostly that rotation bit for bit: its roll is then the one at hand. Before any reading,
    // the identity's roll, which is 0.
    struct RollReading {
        engine::Quaternion rotation{engine::Quat::identity};
        float roll = 0.0f;
        // The roll of `q`: the one at hand when `q` is the rotation it was read off, bit for bit (a
        // signed zero flips the roll's atan2, where == would take -0 for +0), else read and kept.
        float Of(const engine::Quaternion& q);
    };
    RollReading pivotRollReading_;
    // The follower's heading and the body container's rotation hold still along a straight piece.
    RollReading headingRollReading_;
    RollReading containerRollReading_;
    // A rotation turned about its own forward axis from its roll to another, kept with what it was
    // turned from: along a straight piece the pivot and the body container are turned the same
    // way, bit for bit, at about half the steps.
    struct RollTurn {
        engine::Quaternion rotation{engine::Quat::identity};
        float currentRoll = 0.0f;
        float roll = 0.0f;
        engine::Quaternion turned{engine::Quat::identity};
        bool valid = false;
        // `q` with the roll `roll` in place of its roll `currentRoll`.
        const engine::Quaternion& Of(const engine::Quaternion& q, float currentRoll, float roll);
    };
    RollTurn pivotTurn_;
    RollTurn containerTurn_;
    // The body container's tilt towards the hit's normal (signed degrees off the pivot's up axis),
    // kept with the pivot rotation and the normal it was worked out from: on a tube piece both
    // repeat while the racer holds its roll.
    struct TiltReading {
        engine::Quaternion pivotRotation{engine::Quat::identity};
        engine::Vector3 normal{0.0f};
        float tilt = 0.0f;
        bool valid = false;
    };
    TiltReading tiltReading_;
    // What the pivot was last posed from. With the same inputs, and nothing moved at or above the
    // pivot since (its watch tells), the pose would come out as it is: the update is skipped, as
    // for most steps of a bot in the air, whose follower holds still.
    struct PivotInputs {
        engine::Quaternion heading{engine::Quat::identity};
        engine::Vector3 position{0.0f};
        engine::Quaternion local{engine::Quat::identity};
        float roll = 0.0f;
        float step = 0.0f;
    };
    // Whether a transform, or anything above it, may have moved since `moved` was last cleared.
    struct MoveWatch final : engine::TransformWatch {
        bool moved = true;
        ~MoveWatch() { Stop(); }
        // Watches `t` (from now on) and clears `moved`.
        void Rest(engine::Transform& t) {
            if (watched() != &t) t.AddWatch(*this);
            moved = false;
        }
        void Stop() {
            if (engine::Transform* t = watched()) t->RemoveWatch(*this);
        }
        bool Still(const engine::Transform& t) const { return watched() == &t && !moved; }
        void OnWatchedChanged() override { moved = true; }
    };
    PivotInputs pivotInputs_;
    // Cleared when the pivot is posed.
    engine::PerInstance<MoveWatch> pivotWatch_;
    // Cleared when the follower's pose is read into the inputs as it was: while it stays clear the
    // follower's pose is the one they hold, and need not be read again.
    engine::PerInstance<MoveWatch> followerWatch_;
    // The pivot's world pose as the casts last read it, good while `valid` and the pivot's watch
    // stays clear: a still pivot (a bot in the air) is not read again.
    struct PivotPose {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{engine::Quat::identity};
        engine::Vector3 up{0.0f};
        bool valid = false;
    };
    PivotPose pivotPose_;
    // From `visualPosition` when given, else from the visual's transform.
    void CharVelocityCalculate(const engine::Vector3* visualPosition);
    void StopSpeedChange();
    void StartSpeedChange(float duration, float maxAcc, const engine::anim::AnimationCurve& curve, bool speedUp,
                          AccelerationCallback callback);
    engine::Routine AccelerationRoutine(float duration, float maxAcc, engine::anim::AnimationCurve curve,
                                        bool speedUp, AccelerationCallback callback);
    engine::Routine EnableControlRoutine(float timeout);
    engine::Routine ReviveFollowRoutine(float delay);
    void InvokeDisableControl();
    void InvokeEnableControl();
    void SetBoosterTrails(bool active);
    engine::Routine JumpAnimations(bool isGameplayJump, bool topPoolTriggered, bool isCutTube);
    engine::Routine JumpFollowPlayerAnimations();
    // The levelling phase of the pose routines.
    engine::Routine LevelAfterJump(bool byRecordTime);
    void StopJumpGuide();
    // The roll whose downward ray meets a tube nearest to the body (0 when none does).
    float FindLandingRoll() const;
    // The pivot's local roll, set at once.
    void SetPivotRoll(float roll);
    // The pivot's world rotation without its local roll: trial rolls turn it about its forward
    // axis without moving the pivot.
    engine::Quaternion UnrolledPivotRotation() const;
    engine::Routine BounceToNearestSpline();
    engine::Routine LandAheadMovement(engine::Vector3 endpos);
    void Bump(bool toRight, float BumpForce);
    void StopBumpRoutine();
    engine::Routine BumpingRoutine(bool isBumpToRight, float BumpForce);

    engine::PerInstance<engine::RoutineHandle> speedChangeRoutine_;
    engine::PerInstance<engine::RoutineHandle> jumpAnimationRoutine_;
    engine::PerInstance<engine::RoutineHandle> bumpRoutine_;
    engine::PerInstance<engine::RoutineHandle> landAheadRoutine_;
    // The guided flight of a cut-tube jump, world x and z.
    engine::PerInstance<engine::tween::Tween> guideX_;
    engine::PerInstance<engine::tween::Tween> guideZ_;
    engine::PerInstance<engine::RoutineHandle> reviveRoutine_;
    engine::PerInstance<engine::Subscription> raceStartSubscription_;
    engine::PerInstance<engine::Subscription> gameOverSubscription_;
};

}  // namespace Controller
