/*
 * Starts a path follower a set distance ahead of the player and, on its updates, lays the visual
 * on the tube wall through RideOnTubeSurface. StartRide hooks up both callbacks before the
 * follower moves; from then on FollowerUpdate and ReachedLastTubeEnd decide when the object is
 * destroyed. Collecting does not end the ride.
 */
#include "course/BoosterController.h"

#include <algorithm>

#include "course/TubeRider.h"
#include "course/TubeSceneController.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

float BoosterController::PlayerDistance() {
    const PlayerController* player = PlayerController::Instance();
    const Controller::CharController* racer = player ? player->characterController.get() : nullptr;
    const ::PathFollower* playerFollower = racer ? racer->pathFollower.get() : nullptr;
    return playerFollower ? playerFollower->FollowerDistancePassed : 0.0f;
}

void BoosterController::Init() { StartRide(PlayerDistance() + SpawnDistanceFromPlayer); }

void BoosterController::StartRide(float distance) {
    _initialized = true;
    ::PathFollower* follower = pathFollower.get();
    // Initialized() is already true here, even when no follower is assigned and nothing will ride.
    if (!follower) return;
    follower->SetFollowerUpdateCallback([this] { FollowerUpdate(); });
    follower->SetReachedLastTubeEndCallback([this] { ReachedLastTubeEnd(); });

    const PlayerController* player = PlayerController::Instance();
    const Controller::CharController* racer = player ? player->characterController.get() : nullptr;

    follower->InitFollower();
    follower->SetFollowOffsetDistance(distance);
    // Never backwards, also while the player still stands at the start.
    follower->SetSpeed(std::max(0.0f, (racer ? racer->CurrentSpeed() : 0.0f) - BoosterSpeedLessFromPlayer));

    boosterAngle = engine::Random::Range(-BoosterMaxAngle, BoosterMaxAngle);
    if (engine::Transform* control = ControlGO.get()) {
        engine::Vector3 euler = control->localEulerAngles();
        // Only the roll is replaced, so the control keeps its own x and y angles.
        euler.z = boosterAngle;
        control->SetLocalEulerAngles(euler);
    }
    // Remembered before the ride starts, so that leaving the starting piece is noticed even on the
    // first update.
    _lastPiece = follower->CurrentSpline();
    follower->StartFollow();
}

void BoosterController::FollowerUpdate() {
    ::PathFollower* follower = pathFollower.get();
    engine::Transform* control = ControlGO.get();
    engine::Transform* moving = SplineFollowerGO.get();
    if (!follower || !control || !moving) return;

    TubeSceneController* piece = follower->CurrentSpline();
    const TubeSceneController* last = _lastPiece.get();
    // True only on the step that leaves a cut piece; riding along inside one goes on as usual.
    if (last && piece != last && last->isCutTube) {
        // The ride ends where the cut's gap begins.
        engine::Object::Destroy(gameObject());
        return;
    }
    _lastPiece = piece;

    RideOnTubeSurface(*control, *moving, BoosterVisual.get(), hit, raycastDistance, layerMask);
}

void BoosterController::ReachedLastTubeEnd() { engine::Object::Destroy(gameObject()); }

void BoosterController::Collect() {
    if (engine::anim::Animator* a = animator.get()) a->Play("Boost");
}
