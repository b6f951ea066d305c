/*
 * Takes a racer through its race: reset, start, pause, freeze, finish and revive. InitCharacter
 * clears the race state and binds the path follower's callbacks, and RaceStarted then sets the
 * follower moving. The follower's last-tube callback leads through ReachedLastTube to the finish
 * jump and on to the race managers. Changes of status go out on the event bus, while callbacks
 * bound by the owner carry impacts, kills and control locks. Most parts are optional references,
 * so the steps that need a missing part are skipped.
 */
#include "racers/CharController.h"

#include "core/EventBus.h"
#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "modes/EliminationRaceManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "powerups/PowerUpsManager.h"
#include "race/RaceManager.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/JumpController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "racers/SpeedController.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/InertiaRotation.h"

namespace Controller {

engine::Transform* CharController::FollowerTransform() const {
    auto* follower = pathFollower.get();
    return follower ? &follower->transform() : nullptr;
}

float CharController::DefaultJumpHeight() const {
    return FeatureManager::Configuration().NewGamplayConfig.Config().GetJumpHeight(defaultJumpHeight);
}

// Needs both the configuration flag and the jump meter part, so a racer built without a meter
// stays on the plain jump even with the flag on.
bool CharController::IsReleaseToFlyEnabled() const {
    return FeatureManager::Configuration().NewGamplayConfig.Config().IsReleaseToFlyEnabled &&
           _jumpController.get() != nullptr;
}

bool CharController::IsNewSpeedControlEnabled() const {
    return _speedController.get() != nullptr && FeatureManager::Configuration().NewGamplayConfig.Config().IsSpeedEnabled;
}

void CharController::CharacterStatus(Controller::CharacterStatus status) {
    if (status == characterStatus) return;
    const Controller::CharacterStatus old = characterStatus;
    // Handlers run before the field is written: CharacterStatus() still returns the old value
    // inside them, so they must take the new one from the arguments. Setting the same status again
    // returns above and raises nothing.
    EventBus::OnCharacterStatusChange->Raise(this, old, status);
    characterStatus = status;
}

void CharController::CharacterInteractionStatus(Controller::CharInteractionStatus status) {
    if (status == charInteractionStatus) return;
    if (IsPlayer()) EventBus::OnCharInteractionStatusChange->Raise(charInteractionStatus, status);
    charInteractionStatus = status;
}

// ---- hooks ----

void CharController::Awake() {
    if (auto* inertia = inertiaRotationRotation.get()) {
        CharRigidController* body = charRigidController.get();
        inertia->Init(this, body ? &body->transform() : nullptr, pathFollower.get());
    }
}

void CharController::OnEnable() {
    if (auto* body = charRigidController.get()) {
        // The owner's callback is looked up when the event fires, not when subscribing, so it may
        // be bound or replaced after the racer is enabled.
        gameOverSubscription_.value = body->GameOverTriggered.Subscribe([this] {
            if (mGameOverTriggeredCallback) mGameOverTriggeredCallback();
        });
    }
}

void CharController::OnDisable() { gameOverSubscription_.value.Reset(); }

void CharController::Start() {
    // Held from Start to OnDestroy, so unlike the game-over subscription it outlasts a disable.
    // The gem flag and the deliberate jump count are cleared here at race start; InitCharacter
    // leaves them alone.
    raceStartSubscription_.value = EventBus::OnRaceStart->Subscribe([this] {
        wasRaceGemPickedUp = false;
        NumberOfDeliberateJumps = 0;
    });
}

void CharController::OnDestroy() { raceStartSubscription_.value.Reset(); }

void CharController::Update() {
    auto* follower = pathFollower.get();
    // Keeps racers that wait at the start, are paused or wait to follow after a revive in place.
    if (follower && !follower->IsFollowing() && characterStatus == CharacterStatus::OnTube)
        ForceUpdatePositionAndRotation();
}

void CharController::Impact() {
    if (impactCallback) impactCallback();
}

// ---- life cycle ----

void CharController::InitCharacter() {
    _jumpHeight = DefaultJumpHeight();
    LastJumpedCutTube.reset();
    speedMultiplier = 1.0f;
    difficultySpeed = 0.0f;
    CharacterAlive = true;
    ActiveCharacter = true;
    auto* body = charRigidController.get();
    rb = body ? body->Rigidbody() : nullptr;
    TubeCollisionCheckingEnabled = true;
    EnableOuterTubeCollision(false);
    CurrentControlWaterSpeed = 0.0f;
    raceSpeed = 0.0f;
    SetSpeed(0.0f);

    if (body) body->Init();

    if (auto* follower = pathFollower.get()) {
        // Bound before InitFollower runs below. Both go through this racer's methods, and
        // ReachedLastTube is virtual, so a bot's override is the one called.
        follower->SetReachedLastTubeEndCallback([this] { ReachedLastTube(); });
        follower->SetReachedSplineEndCallback([this] { OnReachedSplineEnd(); });
    }

    // Pivot and body container go back to the world origin without rotation, which matches the
    // roll of 0 set next; the follower and the tube placement pose them from there.
    for (engine::Transform* t : {charControlGo.get(), charRigidContainer.get()})
        if (t) t->SetPositionAndRotation(engine::Vector3(0.0f), engine::Quat::identity);

    currRot = 0.0f;
    CharacterInteractionStatus(CharInteractionStatus::Normal);
    TubesThatCharacterIsOn.clear();

    CharacterStatus(CharacterStatus::OnTube);
    if (body) body->StickToTube();
    InitFollower();

    // A pose routine left from an earlier jump would otherwise run on over the idle animation
    // started below.
    StopRoutine(jumpAnimationRoutine_.value);
    killedAmount = 0;
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationIdle();
    isGliderOpened = false;
    enteredPool = false;
    CoinsCollected = 0;
    GemsCollected = 0;
    ReviveCount = 0;
    // The leading colons are needed: the member of the same name hides the type inside this class.
    PowerupTracker = ::PowerupTracker();
    SetBoosterTrails(false);
    if (auto* fx = groundHitFx.get()) fx->SetActive(false);
}

void CharController::InitFollower() {
    auto* follower = pathFollower.get();
    if (!follower) return;
    // FollowSplineUpdate is virtual: the base racer moves on this callback, while a bot's empty
    // override makes it do nothing because the bot runs its own movement routine.
    follower->SetFollowerUpdateCallback([this] { FollowSplineUpdate(); });
    follower->InitFollower();
}

void CharController::StartCharacter() {
    if (auto* follower = pathFollower.get()) follower->StartFollow();
}

void CharController::StartFollow() { StartCharacter(); }

void CharController::RaceStarted() {
    isFinishJump = false;
    StartCharacter();
    rotationUnlocked = true;
}

// Clearing CharacterAlive also turns later FreezeCharacter and RotateCharacter calls into no-ops
// until InitCharacter or ReviveCharacter sets it again.
void CharController::StopCharacter() {
    if (auto* body = charRigidController.get()) body->Stop();
    CharacterAlive = false;
}

void CharController::FreezeCharacter() {
    if (!CharacterAlive) return;
    if (auto* body = charRigidController.get()) body->Freeze();
    if (auto* follower = pathFollower.get()) follower->StopFollow();
}

void CharController::UnFreezeCharacter() {
    if (auto* body = charRigidController.get()) body->UnFreeze();
    StartCharacter();
}

// Holds or releases the follower alone; the rigid body is not touched, unlike in FreezeCharacter.
void CharController::Pause(bool state) {
    auto* follower = pathFollower.get();
    if (!follower) return;
    if (state)
        follower->StopFollow();
    else
        follower->StartFollow();
}

void CharController::SetFollowOffset(float offset) {
    // The listed pieces belong to the old place on the path, so they are dropped before the
    // follower is moved to the new offset.
    TubesThatCharacterIsOn.clear();
    if (auto* follower = pathFollower.get()) follower->SetFollowOffsetDistance(offset);
}

// Puts the racer back on the tube at the given follower distance with roll 0. A new revive waits
// for the configured delay before following, the other kind follows at once; both add to
// ReviveCount.
void CharController::ReviveCharacter(float distance, bool isNewRevive) {
    ++ReviveCount;
    CharacterStatus(CharacterStatus::OnTube);
    CharacterAlive = true;
    SetFollowOffset(distance);
    SetCurrentRotation(0.0f);
    if (auto* body = charRigidController.get()) {
        body->Init();
        body->StickToTube();
    }
    StopRoutine(jumpAnimationRoutine_.value);
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationIdle();

    // A delayed start still pending must not fire for the earlier revive. With a delay of 2
    // seconds and a second revive 1 second after the first, the old routine would start the
    // follower after 1 more second instead of 2.
    if (reviveRoutine_.value.IsRunning()) StopRoutine(reviveRoutine_.value);
    if (isNewRevive) {
        // Stays 0 when the manager or its revive record is absent; the start still goes through
        // the routine.
        float delay = 0.0f;
        if (auto* remote = RemoteConfigs::RemoteConfigsManager::Instance())
            if (remote->ReviveRemoveConfig) delay = remote->ReviveRemoveConfig->FollowingDelay;
        // A routine on the racer: it dies with the racer instead of calling into a destroyed one.
        reviveRoutine_.value = StartRoutine(ReviveFollowRoutine(delay));
        if (auto* camera = CameraController::Instance()) camera->SetReviveTween();
        if (auto* powerUps = PowerUpsManager::Instance()) powerUps->SetGhostAnimation();
    } else {
        StartCharacter();
    }
    TubeCollisionCheckingEnabled = true;
    EnableOuterTubeCollision(false);
}

engine::Routine CharController::ReviveFollowRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    StartFollow();
}

void CharController::ReachedLastTube() {
    // The jump comes first, so the managers are told of a racer that already has isFinishJump set
    // and the CutTubeJumped status.
    FinishJump();
    if (auto* race = RaceManager::Instance()) race->OnCharReachFinishLine(this);
    auto* elimination = Trevant::Features::EliminationRace::EliminationRaceManager::Instance();
    if (elimination && elimination->IsEnabled()) elimination->ReportPlayerQualification(this);
}

void CharController::FinishJump() {
    // Set before the status change and the finish events, so their handlers can already tell this
    // jump from an ordinary one.
    isFinishJump = true;
    ForceStopBoosting();
    CharacterStatus(CharacterStatus::CutTubeJumped);
    if (IsPlayer()) EventBus::OnFinishJumpStart->Raise();
    EventBus::OnFinishJumpStart_CharController->Raise(this);
    if (finishJumpCallback) finishJumpCallback();
    // The one true argument is ignoreSharkMode. The cut-tube flag stays false although the status
    // is CutTubeJumped, as there is no next tube to be guided to.
    DoJump(false, false, false, true, false, false);
    // Must follow DoJump to have the last word: the outer collider otherwise belongs to the
    // airborne phase after a jump.
    EnableOuterTubeCollision(false);
    if (IsReleaseToFlyEnabled())
        if (auto* meter = _jumpController.get()) meter->OnJump();
}

void CharController::PoolWaterEntered() {
    // Lets one pool entry through per InitCharacter, which clears the flag; further water contacts
    // report nothing.
    if (enteredPool) return;
    enteredPool = true;
    if (auto* race = RaceManager::Instance()) race->OnCharReachFinishLine(this);
    auto* elimination = Trevant::Features::EliminationRace::EliminationRaceManager::Instance();
    if (elimination && elimination->IsEnabled()) elimination->ReportPlayerQualification(this);
    if (auto* body = charRigidController.get()) body->PoolWaterEntered(true);
}

void CharController::SetFollowingTubeCallback() {
    if (auto* camera = CameraController::Instance(); camera && camera->IsCharacterCameraTarget(this))
        camera->SetFollowFunction();
    if (auto* follower = pathFollower.get()) follower->SetFollowerUpdateCallback([this] { FollowSplineUpdate(); });
}

CameraController* CharController::FollowingCamera() const {
    CameraController* camera = CameraController::Instance();
    return camera && camera->IsCharacterCameraTarget(this) ? camera : nullptr;
}

void CharController::SetCameraTarget() {
    if (auto* camera = CameraController::Instance()) camera->SetCameraTarget(this, FollowerTransform());
}

void CharController::RacePositionUpdated(int newPosition) {
    CurrentRacePos = newPosition;
    if (auto* visual = charVisualController.get()) visual->UpdateFirst3Effects(newPosition);
}

void CharController::KilledSomeone(CharController* deadChar) {
    if (SharkModeEnabled)
        if (auto* player = PlayerController::Instance()) ++player->killsWhileShark;
    // Counted before the callback, so the owner reads the new total: 1 at the first kill after
    // InitCharacter.
    ++killedAmount;
    if (killedCallback) killedCallback(deadChar);
}

void CharController::RotateCharacter(float time) {
    if (!CharacterAlive) return;
    if (auto* visual = charVisualController.get()) visual->RotateCharacter(time);
}

// An unbound callback is logged with the object's name and the racer carries on, where calling an
// empty std::function would throw.
void CharController::InvokeDisableControl() {
    if (disableControlCallback)
        disableControlCallback();
    else
        engine::Log::Error("CharController: disableControlCallback is not bound.", gameObject().name());
}

void CharController::InvokeEnableControl() {
    if (enableControlCallback)
        enableControlCallback();
    else
        engine::Log::Error("CharController: enableControlCallback is not bound.", gameObject().name());
}

void CharController::SetBoosterTrails(bool active) {
    if (auto* trails = boosterTrails.get()) trails->SetActive(active);
}

}  // namespace Controller
