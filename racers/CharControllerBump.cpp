// Bumps on a racer: the roll moves out of the other racer's body, then a decaying force keeps
// turning it around the tube; a racer pushed past the rim flies off the tube.
#include <cmath>

#include "core/features/FeatureManager.h"
#include "course/TubeSceneController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharsIteractionManager.h"

namespace Controller {

using engine::Vector3;

// The bumper is stored first because BumpingRoutine reads it to choose whose body sparks, and Jump
// reads it to decide who gets the credit. SetCollPosition comes before Bump so that the push
// starts from a roll where the two bodies are already apart.
void CharController::BumpToLeft(float BumpForce, CharController* BumperChar) {
    bumperChar = BumperChar;
    lastBumpedTime = engine::Time::time();
    SetCollPosition(BumperChar);
    Bump(false, BumpForce);
}

void CharController::BumpToRight(float BumpForce, CharController* BumperChar) {
    bumperChar = BumperChar;
    lastBumpedTime = engine::Time::time();
    SetCollPosition(BumperChar);
    Bump(true, BumpForce);
}

// No other racer is involved, so there is no body to move out of and the push starts from the roll
// the racer already has.
void CharController::BumpToLeftByPendulum(float BumpForce) {
    lastBumpedTime = engine::Time::time();
    Bump(false, BumpForce);
}

void CharController::BumpToRightByPendulum(float BumpForce) {
    lastBumpedTime = engine::Time::time();
    Bump(true, BumpForce);
}

void CharController::Bump(bool toRight, float BumpForce) {
    // This has to be tested before the next line, which overwrites the Boosting status.
    if (charInteractionStatus == CharInteractionStatus::Boosting) ForceStopBoosting();
    CharacterInteractionStatus(toRight ? CharInteractionStatus::BumpedToRight : CharInteractionStatus::BumpedToLeft);
    // One push runs at a time: a second bump replaces the first and starts from its own force, so
    // forces do not add up.
    StopRoutine(bumpRoutine_.value);
    if (gameObject().activeInHierarchy()) bumpRoutine_.value = StartRoutine(BumpingRoutine(toRight, BumpForce));
}

// Stopping the routine from outside skips its closing branch, so the trail is switched off here;
// status and control are left to the caller. DoJump calls this, so a jump over the rim reaches it
// from inside the very routine being stopped.
void CharController::StopBumpRoutine() {
    StopRoutine(bumpRoutine_.value);
    if (auto* body = charRigidController.get()) body->StopBumpTrail();
}

// Tries rolls in 0.2 degree steps, away from the other racer, until the body would be more than
// 1.5 times the summed radii from it. With radii of 0.5 each, that is a distance above 1.5. The
// result goes to currRot and the feedback callback; the pivot itself is not turned here.
void CharController::SetCollPosition(CharController* bumperCharacter) {
    engine::Transform* pivot = charControlGo.get();
    engine::Transform* container = charRigidContainer.get();
    engine::Transform* otherContainer = bumperCharacter ? bumperCharacter->charRigidContainer.get() : nullptr;
    if (!pivot || !container || !otherContainer) return;
    const CharRigidController* body = charRigidController.get();
    const CharRigidController* otherBody = bumperCharacter->charRigidController.get();
    const float r1 = body ? body->GetCharRadius() : 0.0f;
    const float r2 = otherBody ? otherBody->GetCharRadius() : 0.0f;
    const Vector3 p = container->position();
    const Vector3 q = otherContainer->position();
    const Vector3 away = p - q;
    const Vector3 right = container->right();
    // An angle to a near-zero vector means nothing, so bodies at the same spot go the positive
    // way. Otherwise a racer on its own right-hand side of the other rolls further right, and one
    // on the left rolls left.
    const bool degenerate = engine::Vec::SqrMagnitude(away) < 1e-12f || engine::Vec::SqrMagnitude(right) < 1e-12f;
    const float step = degenerate || engine::Vec::Angle(away, right) < 90.0f ? 0.2f : -0.2f;

    // The pivot keeps its pose: each trial roll's up vector is worked out from it.
    const engine::Quaternion unrolled = UnrolledPivotRotation();
    const Vector3 origin = pivot->position();
    const float reach = engine::Vec::Magnitude(charVisualControlR);
    const float apart = 1.5f * (r1 + r2);
    float roll = pivot->localEulerAngles().z;
    // Bounded: bodies that cannot get apart within a full turn keep the last roll tried.
    for (int i = 0; i < kMaxSeparationSteps; ++i) {
        // The step is taken before the distance is tested, so the roll changes by at least 0.2
        // degrees even when the bodies were already apart.
        roll += step;
        const Vector3 up = (unrolled * engine::Quat::Euler(0.0f, 0.0f, roll)) * engine::Vec::up;
        if (engine::Vec::Distance(origin - up * reach, q) > apart) break;
    }
    // The pivot's angle may read 350 where the rest of the code expects a signed roll; this folds
    // it to -10.
    currRot = engine::Mathf::DeltaAngle(0.0f, roll);
    if (controlFeedbackCallback) controlFeedbackCallback(currRot);
}

// The force is the number of degrees added per physics step, and it shrinks by k per second. With
// force 2, k 4 and a 0.02 s step it loses 0.08 each time: 1.92, 1.84 and so on, gone after 25
// steps and about 24 degrees.
engine::Routine CharController::BumpingRoutine(bool isBumpToRight, float BumpForce) {
    if (characterStatus != CharacterStatus::OnTube || IsCharacterOnTube(TubeType::Closed)) co_return;
    InvokeDisableControl();
    CharRigidController* body = charRigidController.get();
    CharController* bumper = bumperChar.get();
    CharRigidController* sparkBody = bumper && bumper->IsPlayer() ? bumper->charRigidController.get() : body;
    if (engine::Transform* container = charRigidContainer.get(); sparkBody && container)
        sparkBody->BumpSpark(container->position());
    if (body) body->StartBumpTrail();
    float force = BumpForce;
    const CharsIteractionManager* tuning = CharsIteractionManager::Instance();
    // With no tuning object the force does not shrink, and the push lasts until the racer leaves
    // the tube or reaches a closed piece.
    const float k = tuning ? tuning->BumpForceDecreasingK : 0.0f;
    const float dir = isBumpToRight ? 1.0f : -1.0f;
    const float rim = IsReleaseToFlyEnabled() ? 84.0f : 90.0f;

    while (true) {
        // Undoes what the routine set up before the loop: the trail, the bumped status and the
        // disabled control.
        if (force <= 0.0f || characterStatus != CharacterStatus::OnTube) {
            if (body) body->StopBumpTrail();
            CharacterInteractionStatus(CharInteractionStatus::Normal);
            InvokeEnableControl();
            co_return;
        }
        // On a closed piece the push stops; control comes back with the next landing or bump.
        if (IsCharacterOnTube(TubeType::Closed)) co_return;
        force -= k * engine::Time::fixedDeltaTime();
        SetCurrentRotation(GetCurrentRotation() + force * dir);
        if (AbsRotation > rim) {
            force = 0.0f;
            JumpFromBump();
            // The impulse comes after JumpFromBump so that it adds to the launch velocity instead
            // of being given before it. The player gets none.
            if (!IsPlayer()) AddBumpForce(dir);
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

// Sideways plus up has length 1.41 and is scaled back to 1, so the 7.5 impulse splits into about
// 5.3 to the side and 5.3 upward in the body's frame.
void CharController::AddBumpForce(float bumpDir) {
    engine::Transform* container = charRigidContainer.get();
    engine::physics::Rigidbody* body = rb.get();
    if (!container || !body) return;
    const Vector3 d = container->right() * bumpDir + container->up();
    const float length = engine::Vec::Magnitude(d);
    const Vector3 unit = length < 1e-5f ? Vector3(0.0f) : d / length;
    body->AddForce(unit * 7.5f, engine::physics::ForceMode::Impulse);
}

}  // namespace Controller
