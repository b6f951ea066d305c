// Movement on the tube: pose of the racer's transforms each physics step, steering into the roll
// angle, the water speed part and the pieces under the racer.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/features/FeatureManager.h"
#include "course/TubeSceneController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "race/GameManager.h"
#include "race/ScoreManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"
#include "racers/FlyController.h"
#include "racers/JumpController.h"
#include "racers/PathFollower.h"

namespace Controller {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The roll (Euler z, degrees) of a rotation, read off its axes instead of a full Euler conversion;
// 0 at gimbal lock, as the conversion has it. `right` and `up` are the rotation's own axes.
// Where up.y > 0 the roll is atan(right.y / up.y): the C library's atan2 returns exactly that
// there, after checks costing about as much as the arc tangent itself.
float EulerRoll(const Quaternion& q, const Vector3& right, const Vector3& up) {
    if (std::fabs((q * engine::Vec::forward).y) >= 0.99999f) return 0.0f;
    const float radians = up.y > 0.0f ? std::atan(right.y / up.y) : std::atan2(right.y, up.y);
    return radians * Mathf::Rad2Deg;
}
float EulerRoll(const Quaternion& q) { return EulerRoll(q, q * engine::Vec::right, q * engine::Vec::up); }

// The rotation with its own pitch and yaw and the roll `roll` in place of `currentRoll` (its Euler z).
// (The unit axis needs none of Quat::AngleAxis's normalising: it would come out the same.)
Quaternion WithRoll(const Quaternion& q, float currentRoll, float roll) {
    return q * glm::angleAxis((roll - currentRoll) * Mathf::Deg2Rad, engine::Vec::forward);
}

// Vec::Angle(a, b) > 90. Where the cosine is further than 1e-4 from 0 its sign settles it: the
// angle is then over 0.005 degrees from 90, far beyond the arc cosine's error.
bool Obtuse(const Vector3& a, const Vector3& b) {
    const float denominator = std::sqrt(engine::Vec::SqrMagnitude(a) * engine::Vec::SqrMagnitude(b));
    if (denominator >= 1e-14f) {
        const float cosine = glm::dot(a, b) / denominator;
        if (cosine < -1e-4f) return true;
        if (cosine > 1e-4f) return false;
    }
    return engine::Vec::Angle(a, b) > 90.0f;
}

}  // namespace

void CharController::FollowSplineUpdate() {
    if (!CharacterAlive || !gameObject().activeInHierarchy()) return;

    if (bumperChar && engine::Time::time() - lastBumpedTime > 1.0f) bumperChar.reset();

    if (auto* body = rb.get()) body->SetIsKinematic(characterStatus == CharacterStatus::OnTube);

    ForceUpdatePositionAndRotation();
    CleanupMissingTubes();

    if (AbsRotation > 90.0f) {
        const bool anyClosed = std::any_of(TubesThatCharacterIsOn.begin(), TubesThatCharacterIsOn.end(),
                                           [](const auto& t) { return t && t->TubeType == TubeType::Closed; });
        if (!anyClosed) TubesThatCharacterIsOn.clear();  // over the rim of an open tube
    }

    // A jump from control leaves the tube only: off it (a bot in the air) the rest is not asked.
    if (TubesThatCharacterIsOn.empty() && !tubeAtBottomExists && GameManager::GameStarted &&
        TubeCollisionCheckingEnabled && characterStatus == CharacterStatus::OnTube) {
        const bool allowed = IsPlayer() ? !IsReleaseToFlyEnabled() : CanJump();
        if (allowed) JumpFromControl();
    }
}

void CharController::ForceUpdatePositionAndRotation() {
    CharControlUpdatePos();
    UpdateCharControlRot();
    Vector3 visualPosition;
    const bool placed = RaycastCharVisualPos(visualPosition);
    CharVelocityCalculate(placed ? &visualPosition : nullptr);
    CheckPassedDistance();
}

void CharController::CheckPassedDistance() {
    if (CurrentRacePos != 0) return;
    auto* follower = pathFollower.get();
    if (!follower) return;
    if (auto* score = ScoreManager::Instance()) score->UpdateLeaderSliderPos(follower->FollowerDistancePassed);
}

float CharController::RollReading::Of(const Quaternion& q) {
    if (!engine::Bits::Same(q, rotation)) *this = {q, EulerRoll(q)};
    return roll;
}

const Quaternion& CharController::RollTurn::Of(const Quaternion& q, float fromRoll, float toRoll) {
    if (!valid || !engine::Bits::Same(q, rotation) || !engine::Bits::Same(fromRoll, currentRoll) ||
        !engine::Bits::Same(toRoll, roll))
        *this = {q, fromRoll, toRoll, WithRoll(q, fromRoll, toRoll), true};
    return turned;
}

void CharController::CharControlUpdatePos() {
    engine::Transform* pivot = charControlGo.get();
    engine::Transform* follower = FollowerTransform();
    if (!pivot || !follower) return;
    PivotInputs inputs;
    MoveWatch& followerWatch = followerWatch_.value;
    if (followerWatch.Still(*follower)) {
        // Watched only once it held still, from a reading the inputs hold whether or not the pivot
        // was posed from it.
        inputs.heading = pivotInputs_.heading;
        inputs.position = pivotInputs_.position;
    } else {
        inputs.heading = follower->rotation();
        inputs.position = follower->position();
        // A follower moving at every step is not watched: each of its moves would pay for the word.
        if (engine::Bits::Same(inputs.heading, pivotInputs_.heading) &&
            engine::Bits::Same(inputs.position, pivotInputs_.position))
            followerWatch.Rest(*follower);
        else
            followerWatch.Stop();
    }
    inputs.local = pivot->localRotation();
    inputs.roll = currRot;
    inputs.step = Mathf::Clamp01(controlDelay * engine::Time::fixedDeltaTime());
    MoveWatch& watch = pivotWatch_.value;
    if (watch.Still(*pivot) && engine::Bits::Same(inputs, pivotInputs_)) return;
    const float localRoll = pivotRollReading_.Of(inputs.local);
    const float roll = Mathf::LerpAngle(localRoll, inputs.roll, inputs.step);
    pivot->SetPositionAndRotation(inputs.position,
                                  pivotTurn_.Of(inputs.heading, headingRollReading_.Of(inputs.heading), roll));
    watch.Rest(*pivot);
    pivotPose_.valid = false;
    pivotInputs_ = inputs;
}

void CharController::UpdateCharControlRot() {
    if (auto* visual = charVisualController.get()) visual->RollAnimation();
}

bool CharController::RaycastDown(float range) {
    engine::Transform* pivot = charControlGo.get();
    if (!pivot) return false;
    return RaycastDown(engine::physics::Physics::World(), pivot->position(), pivot->up(), range);
}

bool CharController::RaycastDown(engine::physics::PhysicsWorld& world, const Vector3& origin, const Vector3& up,
                                 float range, engine::physics::CastMemo* memo) {
    return memo ? world.Raycast(origin, -up, hit, range, layerMask, *memo)
                : world.Raycast(origin, -up, hit, range, layerMask);
}

bool CharController::RaycastSphere(engine::physics::PhysicsWorld& world, const Vector3& origin, const Vector3& up,
                                   float range, engine::physics::CastMemo* memo) {
    return memo ? world.SphereCast(origin, raycastSphereRadius, -up, hit, range, layerMask, *memo)
                : world.SphereCast(origin, raycastSphereRadius, -up, hit, range, layerMask);
}

bool CharController::RaycastCharVisualPos(Vector3& visualPosition) {
    engine::Transform* pivot = charControlGo.get();
    if (!pivot) {
        tubeAtBottomExists = false;
        return false;
    }
    // The casts only read the scene, and the pivot is no child of the body container placed below:
    // its pose read here holds for the whole placement, and for the next ones while it stays still.
    PivotPose& pose = pivotPose_;
    if (!pose.valid || !pivotWatch_.value.Still(*pivot)) {
        pose.position = pivot->position();
        pose.rotation = pivot->rotation();
        pose.up = pose.rotation * engine::Vec::up;
        pose.valid = true;
    }
    const Vector3& origin = pose.position;
    const Vector3& up = pose.up;
    engine::physics::PhysicsWorld& world = engine::physics::Physics::World();
    // Only casts that found nothing are kept: on the tube they hit, and are asked without the memos.
    const bool foundNothing = !tubeAtBottomExists;
    if (RaycastDown(world, origin, up, 10.0f, foundNothing ? &downMemo_ : nullptr)) {
        tubeAtBottomExists = true;
    } else {
        tubeAtBottomExists = RaycastSphere(world, origin, up, 10.0f, foundNothing ? &sphereMemo_ : nullptr);
        if (!tubeAtBottomExists) return false;
    }
    // The object's tag compare is inline, the component's is a call.
    engine::physics::Collider* collider = hit.collider.get();
    if (collider && collider->gameObject().CompareTag(TubeTag) && characterStatus == CharacterStatus::OnTube)
        return UpdateCharVisualPosRaycasted(origin, pose.rotation, up, visualPosition);
    return false;
}

bool CharController::UpdateCharVisualPosRaycasted(const Vector3& pivotPosition, const Quaternion& pivotRotation,
                                                  const Vector3& up, Vector3& visualPosition) {
    engine::Transform* container = charRigidContainer.get();
    if (!container) return false;
    TiltReading& tilt = tiltReading_;
    if (!tilt.valid || !engine::Bits::Same(pivotRotation, tilt.pivotRotation) ||
        !engine::Bits::Same(hit.normal, tilt.normal)) {
        const Vector3 right = pivotRotation * engine::Vec::right;
        const bool degenerate = engine::Vec::SqrMagnitude(hit.normal) < 1e-12f;
        const float b = degenerate ? 0.0f : engine::Vec::Angle(hit.normal, up);
        const float s = (!degenerate && Obtuse(right, hit.normal)) ? 1.0f : -1.0f;
        tilt = {pivotRotation, hit.normal, b * s, true};
    }
    // The reading works the axes out as `up` was.
    const float pivotRoll = pivotRollReading_.Of(pivotRotation);
    const float roll = Mathf::LerpAngle(containerRollReading_.Of(container->rotation()), tilt.tilt + pivotRoll,
                                        Mathf::Clamp01(15.0f * engine::Time::fixedDeltaTime()));
    container->SetPositionAndRotation(hit.point, containerTurn_.Of(pivotRotation, pivotRoll, roll));
    engine::Transform* visual = CharVisualContainer.get();
    if (!visual) return false;
    visualPosition = visual->position();
    charVisualControlR = visualPosition - pivotPosition;
    return true;
}

void CharController::CharVelocityCalculate(const Vector3* visualPosition) {
    engine::Transform* visual = CharVisualContainer.get();
    if (!visual) return;
    const Vector3 p = visualPosition ? *visualPosition : visual->position();
    if (engine::Vec::SqrMagnitude(p - lastPos) < 1e-10f) return;
    const float now = engine::Time::fixedTime();
    deltaTime = now - lastTime;
    if (deltaTime > 0.0f) velocity = (p - lastPos) / deltaTime;
    lastPos = p;
    lastTime = now;
}

void CharController::ControlCharacter(float rot, float totalDeltaTouch, float tilt) {
    if (!CharacterAlive || !rotationUnlocked) return;
    if (auto* body = charRigidController.get()) {
        body->doGlider = false;
        if (auto* fly = body->flyController.get(); fly && IsPlayer()) fly->SetEnabled(characterStatus != CharacterStatus::OnTube);
    }
    switch (characterStatus) {
        case CharacterStatus::OnTube:
            SetCurrentRotation(rot);
            break;
        case CharacterStatus::ControlJumped:
            ControlInAir(totalDeltaTouch, tilt);
            break;
        case CharacterStatus::CutTubeJumped:
            if (!IsPlayer()) return;
            ControlInAir(totalDeltaTouch, tilt);
            break;
        default:
            return;
    }
    if (characterStatus == CharacterStatus::OnTube || !FeatureManager::Configuration().HybridMeta) return;
    // A lift that grows with the square of the mass.
    if (auto* body = rb.get()) {
        const float mass = body->mass();
        body->AddForce(engine::physics::Physics::gravity() * (-0.015f * mass * mass));
    }
}

void CharController::SetCurrentRotation(float rot) {
    currRot = rot;
    if (IsReleaseToFlyEnabled()) {
        auto* follower = pathFollower.get();
        TubeSceneController* tube = follower ? follower->CurrentSpline() : nullptr;
        if (!tube || tube->TubeType != TubeType::Closed) currRot = std::clamp(currRot, -85.0f, 85.0f);
    }
    UpdateSpeedWithWater();
}

float CharController::GetCurrentRotation() const {
    float r = std::fmod(currRot, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    return r;
}

void CharController::UpdateSpeedWithWater() {
    AbsRotation = std::fabs(currRot);
    if (!IsPlayer()) return;
    const float range = maxControlRotation != 0.0f ? maxControlRotation : std::numeric_limits<float>::max();
    CurrentControlWaterSpeed = minWaterSpeed + maxWaterSpeed * (1.0f - AbsRotation / range);
    if (IsCharacterOnTube(TubeType::Closed)) CurrentControlWaterSpeed = std::clamp(CurrentControlWaterSpeed, 0.0f, maxWaterSpeed);
}

bool CharController::IsOnWater() const {
    float limit = 45.0f;
    const auto& wide = FeatureManager::Configuration().WideTube;
    if (wide) limit *= wide.Config().TubeWidthMultiplier;
    return characterStatus == CharacterStatus::OnTube && AbsRotation < limit;
}

bool CharController::CanJump() const {
    if (!IsReleaseToFlyEnabled()) return true;
    auto* meter = _jumpController.get();
    return meter ? meter->CanJump() : true;
}

void CharController::CharacterEnteredTube(engine::GameObject* tube) {
    TubeSceneController* piece = tube ? tube->GetComponentInParent<TubeSceneController>(true) : nullptr;
    if (!piece) return;
    if (TubesThatCharacterIsOn.empty() && TubeCollisionCheckingEnabled && characterStatus != CharacterStatus::OnTube)
        CharacterLanded();
    const bool listed = std::any_of(TubesThatCharacterIsOn.begin(), TubesThatCharacterIsOn.end(),
                                    [piece](const auto& t) { return t.get() == piece; });
    if (!listed) TubesThatCharacterIsOn.emplace_back(piece);
    if (piece->isBooster) {
        lockSpeed = true;
        if (!IsNewSpeedControlEnabled()) Boost(nullptr, std::numeric_limits<float>::max(), false, false);
    } else if (piece->isBrake) {
        lockSpeed = true;
        Slow();
    }
}

void CharController::CharacterExitedTube(engine::GameObject* tube) {
    TubeSceneController* piece = tube ? tube->GetComponentInParent<TubeSceneController>(true) : nullptr;
    if (!piece) return;
    std::erase_if(TubesThatCharacterIsOn, [piece](const auto& t) { return t.get() == piece; });
    if (TubesThatCharacterIsOn.empty() && !tubeAtBottomExists && TubeCollisionCheckingEnabled) JumpFromControl();
    if (!piece->isBooster && piece->isDownwardStartOrEnd) {
        lockSpeed = false;
        ForceStopBoosting();
    } else if (piece->isBrake) {
        lockSpeed = false;
        ForceStopSlow();
    }
}

void CharController::OnReachedSplineEnd() {
    auto* follower = pathFollower.get();
    TubeSceneController* tube = follower ? follower->CurrentSpline() : nullptr;
    if (tube && tube->TubeType == TubeType::Closed && AbsRotation > 90.0f) CharacterExitedTube(&tube->gameObject());
}

void CharController::CleanupMissingTubes() {
    std::erase_if(TubesThatCharacterIsOn, [](const auto& t) { return !t; });
}

bool CharController::IsCharacterOnTube(TubeType tubeType) const {
    return std::any_of(TubesThatCharacterIsOn.begin(), TubesThatCharacterIsOn.end(),
                       [tubeType](const auto& t) { return t && t->TubeType == tubeType; });
}

TubeType CharController::GetCurrentTubeType() const {
    for (const auto& t : TubesThatCharacterIsOn)
        if (t) return t->TubeType;
    return TubeType::Normal;
}

void CharController::EnableOuterTubeCollision(bool enable) {
    if (auto* collider = tubeOuterCollisionCollider.get()) collider->gameObject().SetActive(enable);
}

Vector3 CharController::GetCurrentPosition() const {
    auto* body = rb.get();
    return body ? body->position() : Vector3(0.0f);
}

Vector3 CharController::GetForwardVector() const {
    auto* body = charRigidController.get();
    return body ? body->transform().forward() : engine::Vec::forward;
}

Vector3 CharController::GetVelocityNormalized() const {
    auto* body = rb.get();
    if (!body) return Vector3(0.0f);
    const Vector3 v = body->velocity();
    const float length = engine::Vec::Magnitude(v);
    return length < 1e-5f ? Vector3(0.0f) : v / length;
}

}  // namespace Controller
