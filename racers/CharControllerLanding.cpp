// Landing and re-entry: back onto the course after a flight (the nearest-point search, the roll
// search and the bounce onto the tube), bounces off a tube's outer side, forced landings and the
// glide of a bot dropped ahead of the player.
#include <cmath>

#include "core/EventBus.h"
#include "core/audio/AudioLibrary.h"
#include "core/features/FeatureManager.h"
#include "core/pools/NewVFXManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/JumpController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "racers/RacerRecords.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/FovManger.h"

namespace Controller {

using engine::Vector3;
using engine::physics::PhysicsWorld;

namespace {

void PlayLandingSound() {
    if (auto* library = AudioLibrary::Instance()) library->PlaySFX(SFXAudioType::jumpOnTube);
}

}  // namespace

// Repeated contacts with the tube are ignored once the racer is on it, so the landing is not run
// again.
void CharController::CharacterStickTube() {
    if (characterStatus != CharacterStatus::OnTube) CharacterLanded();
}

void CharController::FindNearestFollowerOffset() {
    if (auto* follower = pathFollower.get()) follower->FindNearest();
}

// Ends the flight but does not put the racer back on the course. The status stays as it was until
// the nearest point is known and NearestPositionFound starts BounceToNearestSpline, which sets
// OnTube.
void CharController::CharacterLanded() {
    if (!CharacterAlive) return;
    if (IsReleaseToFlyEnabled())
        if (auto* meter = _jumpController.get()) meter->OnLand();
    EnableOuterTubeCollision(false);
    CharacterInteractionStatus(CharInteractionStatus::Normal);
    if (IsPlayer()) EventBus::OnLanded->Raise();
    OnGliderStateChange.Raise(false);
    // The flight is over: its pose routine and a cut-tube guide must not move the body on the tube.
    StopRoutine(jumpAnimationRoutine_.value);
    StopJumpGuide();
    if (auto* body = charRigidController.get()) body->StickToTube();
    const Cameras::CameraPositionRemoteConfig& camera = RacerRecords::Camera();
    // The control taken here comes back in BounceToNearestSpline.
    if (camera.NewControlEnabled && camera.DisableControlOnLand) InvokeDisableControl();

    FindNearestFollowerOffset();

    if (landedCallback) landedCallback();
    // Lets OpenGlider work again on the next flight.
    isGliderOpened = false;
    if (IsPlayer()) {
        PlayLandingSound();
        FovManger::Stop();
        if (NewVFXManager::NewVFXEnabled())
            if (auto* camera = CameraController::Instance()) camera->SetFlyingFx(false);
    }
    if (auto* visual = charVisualController.get()) {
        visual->StopMeteor();
        visual->ForceLanding();
    }
    LastJumpedCutTube.reset();
}

// Casts a ray from the pivot for every whole-degree roll in the range and keeps the one whose tube
// hit lies closest to the body. If roll -30 hits 2.0 away and -29 hits 1.8 away, -29 wins. On a
// tie the first one stays, and with no tube hit the answer is 0.
float CharController::FindLandingRoll() const {
    engine::Transform* pivot = charControlGo.get();
    engine::Transform* container = charRigidContainer.get();
    if (!pivot || !container) return 0.0f;
    // The pivot is not moved while searching, which keeps the physics world's transforms
    // untouched between the casts.
    const engine::Quaternion unrolled = UnrolledPivotRotation();
    const Vector3 origin = pivot->position();
    const Vector3 body = container->position();

    engine::physics::RaycastHit probe;
    float bestDistance = 99999.0f;
    float bestRoll = 0.0f;
    for (int i = 0; i < kLandingRollCount; ++i) {
        const float roll = static_cast<float>(kLandingRollFrom + i);
        const Vector3 down = -((unrolled * engine::Quat::Euler(0.0f, 0.0f, roll)) * engine::Vec::up);
        if (!engine::physics::Physics::Raycast(origin, down, probe, PhysicsWorld::kInfinity, layerMask)) continue;
        const engine::physics::Collider* collider = probe.collider.get();
        // Something else in the way rules this roll out, because the ray reports that object and
        // not the tube behind it.
        if (!collider || !collider->CompareTag(TubeTag)) continue;
        const float distance = engine::Vec::Distance(probe.point, body);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestRoll = roll;
        }
    }
    return bestRoll;
}

// The pivot's world rotation with its own roll taken out. Multiplying a roll onto the right of it
// gives the pose the pivot would have at that roll, which is how both searches test rolls without
// turning the pivot. A pivot with no parent uses its local angles as world angles.
engine::Quaternion CharController::UnrolledPivotRotation() const {
    engine::Transform* pivot = charControlGo.get();
    if (!pivot) return engine::Quat::identity;
    const Vector3 local = pivot->localEulerAngles();
    const engine::Transform* parent = pivot->parent();
    return (parent ? parent->rotation() : engine::Quat::identity) * engine::Quat::Euler(local.x, local.y, 0.0f);
}

void CharController::SetPivotRoll(float roll) {
    engine::Transform* pivot = charControlGo.get();
    if (!pivot) return;
    const Vector3 local = pivot->localEulerAngles();
    pivot->SetLocalEulerAngles(Vector3(local.x, local.y, roll));
}

// The steps depend on each other: the search picks the roll, the pivot is turned to it, and the
// downward cast then fills the shared hit that decides whether the racer goes back on the tube.
void CharController::NearestPositionFound() {
    if (!RacerRecords::Camera().IsEnabled)
        if (CameraController* camera = FollowingCamera()) camera->CharacterLanded();
    CharControlUpdatePos();
    SetCurrentRotation(FindLandingRoll());
    // The final cast starts from the chosen roll, so the body is placed where the search found it.
    SetPivotRoll(currRot);
    if (RaycastDown(PhysicsWorld::kInfinity) && hit.collider && hit.collider->CompareTag(TubeTag))
        StartRoutine(BounceToNearestSpline());

    // A landing within 20 degrees of the bottom is perfect; a width multiplier of 1.5 makes that
    // 30, so a roll of 25 passes only on the wide tube. Bots take the other branch at any roll.
    float limit = 20.0f;
    const auto& wideTube = FeatureManager::Configuration().WideTube;
    if (wideTube) limit *= wideTube.Config().TubeWidthMultiplier;
    if (IsPlayer() && std::fabs(currRot) < limit) {
        if (auto* player = PlayerController::Instance()) player->PerfectLand();
    } else if (FeatureManager::Configuration().NewCharacterAnimations) {
        if (auto* visual = charVisualController.get()) visual->HitObstacle();
    }
}

void CharController::NearestPositionNotFound() { ReachedLastTube(); }

// Nothing waits before the last line, so status, speed, following and control change together and
// no frame sees a racer half on the tube.
engine::Routine CharController::BounceToNearestSpline() {
    TubeCollisionCheckingEnabled = false;
    if (auto* visual = charVisualController.get()) visual->IdleAnimation();
    CharacterStatus(CharacterStatus::OnTube);
    SetSpeed(0.0f);
    if (auto* follower = pathFollower.get()) follower->StartFollow();
    if (CameraController* camera = FollowingCamera()) camera->CharacterLandedStartFollow();
    InvokeEnableControl();
    TubeCollisionCheckingEnabled = true;
    co_await engine::NextFrame{};
}

void CharController::BounceOffTubeOuterSide(const engine::physics::Collision& tubeOuterCollision) {
    // A racer on the tube, or one still levelling after a jump, must not be thrown back by the
    // outer side.
    if (characterStatus == CharacterStatus::OnTube || !TubeCollisionCheckingEnabled) return;
    engine::physics::Rigidbody* body = rb.get();
    if (!body) return;
    // With no contact there is no normal to reflect from, so the racer is stopped dead and the
    // outer side stops colliding until the next jump turns it on.
    if (tubeOuterCollision.contactCount() == 0) {
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
        EnableOuterTubeCollision(false);
    } else {
        const Vector3 n = tubeOuterCollision.GetContact(0).normal;
        const Vector3 v = body->velocity();
        const float speed = engine::Vec::Magnitude(v);
        const Vector3 u = speed <= 1e-5f ? Vector3(0.0f) : v / speed;
        // Mirrors the direction in the surface: straight down onto an upward normal becomes
        // straight up. The new speed is a fifth of the old, held between 1 and 5, so 20 leaves at
        // 4, 3 leaves at 1 and 40 leaves at 5.
        body->SetVelocity((u - 2.0f * engine::Vec::Dot(u, n) * n) * engine::Mathf::Clamp(speed / 5.0f, 1.0f, 5.0f));
        body->SetAngularVelocity(Vector3(0.0f));
    }
    if (IsPlayer()) {
        PlayLandingSound();
        if (auto* visual = charVisualController.get()) visual->HitObstacle();
    }
}

// Lands at roll 0 without searching for a better one. The status becomes OnTube whatever lies
// below, but following, control and tube checking restart only if the cast finds a tube.
void CharController::ForceLand() {
    CharacterInteractionStatus(CharInteractionStatus::Normal);
    CharacterStatus(CharacterStatus::OnTube);
    CharControlUpdatePos();
    SetCurrentRotation(0.0f);
    SetPivotRoll(0.0f);
    if (landedCallback) landedCallback();
    if (RaycastDown(PhysicsWorld::kInfinity) && hit.collider && hit.collider->CompareTag(TubeTag)) {
        // The pose routine and the guide must end before the body sticks, or they would go on
        // moving it along the tube.
        StopRoutine(jumpAnimationRoutine_.value);
        StopJumpGuide();
        if (auto* body = charRigidController.get()) body->StickToTube();
        InvokeDisableControl();
        if (auto* visual = charVisualController.get()) visual->IdleAnimation();
        SetSpeed(0.0f);
        if (auto* follower = pathFollower.get()) follower->StartFollow();
        InvokeEnableControl();
        TubeCollisionCheckingEnabled = true;
        EnableOuterTubeCollision(false);
    }
    ForceUpdatePositionAndRotation();
}

// Enters the tube under the racer without waiting for a contact; with no tube straight below,
// nothing changes.
void CharController::ForceEnterTubeBelow() {
    if (!RaycastDown(PhysicsWorld::kInfinity)) return;
    engine::physics::Collider* collider = hit.collider.get();
    if (collider && collider->CompareTag(TubeTag)) CharacterEnteredTube(&collider->gameObject());
}

// Moves a racer to a new place on the course and shows it gliding in. The follow offset is set
// first, because the start point, 10 up and 20 to a random side, is measured from the follower.
// Boost, bump and following are ended beforehand so that they do not act on the moved body.
void CharController::SetLandAheadPosition(float pos) {
    TubeCollisionCheckingEnabled = true;
    EnableOuterTubeCollision(false);
    SetFollowOffset(pos);
    InvokeDisableControl();
    StopBumpRoutine();
    if (charInteractionStatus == CharInteractionStatus::Boosting) ForceStopBoosting();
    auto* follower = pathFollower.get();
    if (follower) follower->StopFollow();

    engine::Transform* container = charRigidContainer.get();
    engine::Transform* followerTransform = FollowerTransform();
    const float side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    if (container && followerTransform)
        container->SetPosition(followerTransform->position() + Vector3(0.0f, 10.0f, 0.0f) +
                               side * Vector3(20.0f, 0.0f, 0.0f));

    CharacterStatus(CharacterStatus::ControlJumped);
    if (auto* visual = charVisualController.get()) visual->CharacterAnimationFall();
    OnGliderStateChange.Raise(true);
    if (container)
        container->SetLocalEulerAngles(
            Vector3(0.0f, followerTransform ? followerTransform->localEulerAngles().y : 0.0f, 0.0f));
    if (engine::Transform* visual = CharVisualContainer.get()) {
        const Vector3 e = visual->localEulerAngles();
        visual->SetLocalEulerAngles(Vector3(e.x, 0.0f, e.z));
    }
    // Reported as the racer's own jump, and KilledSomeone is not called, so the last bumper gets
    // no credit.
    if (jumpedCallback) jumpedCallback(true, bumperChar.get(), false, false);

    CharControlUpdatePos();
    SetCurrentRotation(0.0f);
    SetPivotRoll(0.0f);
    // The glide needs a tube point to aim at; without one below at roll 0, no glide starts.
    if (RaycastDown(PhysicsWorld::kInfinity) && hit.collider && hit.collider->CompareTag(TubeTag)) {
        StopRoutine(landAheadRoutine_.value);
        landAheadRoutine_.value = StartRoutine(LandAheadMovement(hit.point));
    }
}

// Glides in a straight line for one second whatever the distance, 50 steps at 0.02 s. The end
// point is passed by value, so later casts that overwrite the shared hit do not move the target.
engine::Routine CharController::LandAheadMovement(Vector3 endpos) {
    engine::Transform* container = charRigidContainer.get();
    if (!container) co_return;
    const Vector3 start = container->position();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::WaitForFixedUpdate{};
        t += engine::Time::fixedDeltaTime();
        container->SetPosition(engine::Vec::Lerp(start, endpos, t));
    }
    // One more physics step at the end point comes before ForceLand casts down from there.
    co_await engine::WaitForFixedUpdate{};
    ForceLand();
}

}  // namespace Controller
