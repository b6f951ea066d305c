/*
 * Drives the chaser through one number, its distance to the player, which depends on how many
 * obstacle hits are counted. Event handlers change the count, Update turns it into a target
 * distance and eases the current distance towards it, and FixedUpdate places the path follower
 * that far behind the player. The follower's own callback then moves the visible model. Initialize
 * must come before StartFollow, because Update does nothing without a configuration, and Dispose
 * ends the subscriptions that Initialize made.
 */
#include "modes/endless/PlayerChaser.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/ObstacleController.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace Trevant::Features::EndlessMode {

namespace {

// Null while there is no player or he has no character, so callers check the result.
Controller::PlayerCharController* PlayerRacer() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}

// Falls back to 0 when there is no player, racer or follower.
float PlayerDistance() {
    const auto* racer = PlayerRacer();
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

// Read from the feature configuration at each call and not kept in the chaser.
float ChaserCooldown() { return FeatureManager::Configuration().EndlessMode.Config().ChaserCooldown; }

}  // namespace

void PlayerChaser::Initialize(const EndlessModeConfiguration& configuration) {
    _configuration = configuration;
    _isChasing = false;
    _distanceToPlayer = _targetDistanceToPlayer = configuration.ChaserStartDistanceToPlayer;
    auto* racer = PlayerRacer();
    if (PathFollower* follower = pathFollower.get()) {
        follower->InitFollower();
        follower->SetFollowOffsetDistance(PlayerDistance() - _distanceToPlayer);
        if (racer) follower->SetSpeed(FollowerSpeedShare * racer->FollowSpeed());
        // The view is moved from the follower's own update, so it copies the position the follower
        // has at that moment.
        follower->SetFollowerUpdateCallback([this] { FollowerUpdate(); });
    }
    // Starting pose: the player's x, the chaser's own height, and z behind him by the start
    // distance.
    if (const auto* body = racer ? racer->GetCharRigidController() : nullptr) {
        const engine::Vector3 p = body->transform().position();
        transform().SetPosition(engine::Vector3(p.x, transform().position().y, p.z - _distanceToPlayer));
    }
    // Stays off until StartFollow, so the chaser cannot touch the player before the chase begins.
    SetHitCollider(false);

    // The handlers capture this, so each subscription is kept in a member that Dispose can reset
    // before the chaser goes away.
    if (racer) _hitObstacle.value = racer->HitObstacle.Subscribe([this] { OnPlayerHitObstacle(); });
    if (PlayerController* player = PlayerController::Instance()) {
        _jumped.value = player->Jumped.Subscribe([this] { OnPlayerJumped(); });
        _boosted.value = player->Boosted.Subscribe([this] { OnPlayerBoosted(); });
    }
    _die.value = EventBus::OnDie->Subscribe([this] { OnPlayerDie(); });
    _revive.value = EventBus::OnRevive->Subscribe([this] { OnPlayerRevive(); });
    // Biting starts here and does not wait for the chase.
    StartRoutine(BiteRoutine());
}

void PlayerChaser::StartFollow() {
    _isChasing = true;
    _cooldownActive = true;
    // Backdates the start so that StartCooldownLead seconds remain. With a cooldown of 5 and a
    // lead of 3 the start is set 2 seconds in the past, and the cooldown runs out 3 seconds from
    // now.
    _cooldownStartedTime = engine::Time::time() - (ChaserCooldown() - StartCooldownLead);
    // The chase opens as if one hit had been counted, which holds the chaser at the start distance
    // with its hit collider on until the cooldown clears the count.
    _obstaclesCountHitByPlayer = 1;
    if (_configuration) _targetDistanceToPlayer = _configuration->ChaserStartDistanceToPlayer;
    SetHitCollider(true);
    if (PathFollower* follower = pathFollower.get()) follower->StartFollow();
}

void PlayerChaser::Dispose() {
    _hitObstacle.value.Reset();
    _jumped.value.Reset();
    _boosted.value.Reset();
    _die.value.Reset();
    _revive.value.Reset();
}

void PlayerChaser::OnDestroy() { Dispose(); }

// ---- per frame and per step ----

void PlayerChaser::Update() {
    if (!_isChasing || !_configuration) return;
    const EndlessModeConfiguration& c = *_configuration;
    const float now = engine::Time::time();
    // A hit does not start the cooldown at once: the chaser must first have closed in. With a
    // start distance of 5 and a margin of 1, the time begins to run at a distance of 6 or less, so
    // a chaser coming from 10 gets to approach before the hit is forgotten.
    if (!_cooldownActive && _obstaclesCountHitByPlayer > 0 &&
        _distanceToPlayer <= c.ChaserStartDistanceToPlayer + CooldownStartMargin) {
        _cooldownActive = true;
        _cooldownStartedTime = now;
    }
    // Running out clears the whole count, however many hits were added meanwhile.
    if (_cooldownActive && now - _cooldownStartedTime > ChaserCooldown()) {
        _cooldownActive = false;
        _obstaclesCountHitByPlayer = 0;
    }
    // With the default tuning, no hit means a distance of 10, one hit 5, and two or more 1.
    _targetDistanceToPlayer = _obstaclesCountHitByPlayer == 0   ? c.ChaserMaxDistanceToPlayer
                              : _obstaclesCountHitByPlayer == 1 ? c.ChaserStartDistanceToPlayer
                                                                : c.ChaserMinDistanceToPlayer;
    SetHitCollider(_obstaclesCountHitByPlayer > 0);
    const float rate = _obstaclesCountHitByPlayer >= 2 ? CloseInRate : ApproachRate;
    // Covers a share of the remaining gap each frame. At rate 1.5 and a frame of 0.02 seconds the
    // share is 0.03, so a distance of 10 with target 5 becomes 9.85. The clamp keeps a very long
    // frame from overshooting the target.
    _distanceToPlayer += (_targetDistanceToPlayer - _distanceToPlayer) *
                         std::clamp(rate * engine::Time::deltaTime(), 0.0f, 1.0f);
}

void PlayerChaser::FixedUpdate() {
    if (_isChasing) PlaceFollower();
}

// Also called by ReviveRoutine, which needs the new distance applied without waiting for the next
// physics step.
void PlayerChaser::PlaceFollower() {
    if (PathFollower* follower = pathFollower.get()) follower->SetFollowOffsetDistance(PlayerDistance() - _distanceToPlayer);
}

void PlayerChaser::FollowerUpdate() {
    const PathFollower* follower = pathFollower.get();
    engine::GameObject* shown = view.get();
    if (!follower || !shown) return;
    shown->transform().SetPosition(follower->transform().position());
    shown->transform().SetLocalRotation(follower->transform().localRotation());
}

// ---- reactions ----

void PlayerChaser::OnPlayerHitObstacle() {
    // A hit taken under the shield is not counted and so does not bring the chaser closer.
    const PowerUpsManager* powerUps = PowerUpsManager::Instance();
    if (powerUps && powerUps->isShieldOn) return;
    ++_obstaclesCountHitByPlayer;
}

// Changes only the count and the target. The current distance is left alone, so the chaser drops
// back gradually in Update.
void PlayerChaser::Rest() {
    _obstaclesCountHitByPlayer = 0;
    if (_configuration) _targetDistanceToPlayer = _configuration->ChaserMaxDistanceToPlayer;
}

void PlayerChaser::OnPlayerJumped() { Rest(); }
void PlayerChaser::OnPlayerBoosted() { Rest(); }
void PlayerChaser::ResetDistanceToMax() { Rest(); }

void PlayerChaser::OnPlayerDie() {
    SetHitCollider(false);
    Rest();
}

void PlayerChaser::OnPlayerRevive() {
    SetHitCollider(false);
    SetViewVisible(false);
    // Stops a revive still in progress, so that an earlier routine cannot show the chaser before
    // the new waiting time is over.
    StopRoutine(_reviveRoutine.value);
    _reviveRoutine.value = StartRoutine(ReviveRoutine());
}

// Unlike Rest alone, this sets the current distance to the maximum as well, so the chaser does not
// ease back from where it was. The follower is placed before the view is shown again, while the
// jump in distance is still hidden.
engine::Routine PlayerChaser::ReviveRoutine() {
    co_await engine::WaitForSeconds(ReviveHideSeconds);
    Rest();
    if (_configuration) _distanceToPlayer = _configuration->ChaserMaxDistanceToPlayer;
    PlaceFollower();
    SetHitCollider(true);
    SetViewVisible(true);
}

// Loops without an end of its own. The animator is fetched again on each pass, so a missing one
// only skips that bite and the loop goes on.
engine::Routine PlayerChaser::BiteRoutine() {
    while (true) {
        if (engine::anim::Animator* bite = animator.get()) bite->SetTrigger(BiteTrigger);
        co_await engine::WaitForSeconds(engine::Random::Range(BiteWaitMin, BiteWaitMax));
    }
}

void PlayerChaser::OnTriggerEnter(engine::physics::Collider& other) {
    if (!other.CompareTag(Controller::CharRigidController::ObstacleTag)) return;
    // The collider may sit on a child of the obstacle, so the controller is looked up through its
    // parents. The break is given the follower's transform, or the chaser's own when there is no
    // follower.
    if (auto* obstacle = other.GetComponentInParent<ObstacleController>()) {
        PathFollower* follower = pathFollower.get();
        obstacle->BreakObstacle(follower ? &follower->transform() : &transform());
    }
}

// ---- parts ----

void PlayerChaser::SetHitCollider(bool on) {
    // Does nothing when the template has no hit collider, so callers need no check.
    if (engine::physics::Collider* hit = hitCollider.get()) hit->SetEnabled(on);
}

void PlayerChaser::SetViewVisible(bool visible) {
    if (engine::GameObject* shown = view.get()) shown->SetActive(visible);
}

}  // namespace Trevant::Features::EndlessMode
