/*
 * Places a pickup on the course and keeps it there until its ride ends. Init hooks the follower's
 * callbacks, picks a start distance from the player and the listed boxes, and starts the follower.
 * From then on each follower update puts the pickup on the tube's surface, and the end callbacks
 * destroy it.
 */
#include "powerups/RidingPickupController.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "course/TubeRider.h"
#include "course/TubeSceneController.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/PowerupController.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace {

const Controller::CharController* PlayerRacer() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}

}  // namespace

float RidingPickupController::splinePos() const {
    const PathFollower* follower = pathFollower.get();
    return follower ? follower->FollowerDistancePassed : 0.0f;
}

// With the player at 100, 50 ahead and 20 apart, the plain target is 150. If the last box is at
// 160, it is 60 ahead, more than 50, so the farthest live box counts: with one at 180 the result
// is 200. If the last box is at 140, the result stays 150, whatever the other boxes' distances.
float RidingPickupController::SpawnTarget(float playerDistance, float spawnDistanceFromPlayer,
                                          float spawnDistanceFromEachother) {
    float target = playerDistance + spawnDistanceFromPlayer;
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager || manager->allPowerups.empty()) return target;
    // The last listed box decides; boxes destroyed meanwhile count for nothing.
    const PowerupController* last = manager->allPowerups.back().get();
    // An empty last reference also gives the plain target, even when earlier boxes are still
    // alive.
    if (!last || last->splinePos() - playerDistance <= spawnDistanceFromPlayer) return target;
    float farthest = last->splinePos();
    for (const auto& box : manager->allPowerups)
        if (const PowerupController* live = box.get()) farthest = std::max(farthest, live->splinePos());
    return farthest + spawnDistanceFromEachother;
}

void RidingPickupController::Init() {
    PathFollower* follower = pathFollower.get();
    if (!follower) {
        engine::Log::Error("RidingPickupController: no path follower on " + gameObject().name() + "; it stays still.");
        return;
    }
    // The callbacks are set before StartFollow, so the first update already finds them.
    follower->SetFollowerUpdateCallback([this] { FollowerUpdate(); });
    follower->SetReachedLastTubeEndCallback([this] { ReachedEnd(); });
    follower->SetReachedCutTubeEndCallback([this] { ReachedEnd(); });
    // The follower hands only racers the jump at a cut piece's end; a pickup is not carried over
    // the gap either.
    follower->SetReachedSplineEndCallback([this] {
        const PathFollower* self = pathFollower.get();
        const TubeSceneController* piece = self ? self->CurrentSpline() : nullptr;
        if (piece && piece->isCutTube) ReachedEnd();
    });

    const Controller::CharController* player = PlayerRacer();
    const PathFollower* playerFollower = player ? player->GetPathFollower() : nullptr;
    // Without a player or its follower, the distance is counted from 0.
    const float p = playerFollower ? playerFollower->FollowerDistancePassed : 0.0f;
    const float target = SpawnTarget(p, SpawnDistanceFromPlayer, SpawnDistanceFromEachother);

    follower->InitFollower();
    follower->SetFollowOffsetDistance(target);
    // The player's speed at this moment; the pickup keeps it. Without a player it waits.
    follower->SetSpeed(player ? player->followSpeed - PowerupSpeedLessFromPlayer : 0.0f);

    // The roll is drawn once, evenly to both sides of zero, and set as a local turn about z, so it
    // adds to the follower's own direction.
    powerupAngle = engine::Random::Range(-PowerupMaxAngle, PowerupMaxAngle);
    if (engine::Transform* control = ControlGO.get()) control->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, powerupAngle));
    follower->StartFollow();
}

// Without either transform the pickup is not placed, though its follower keeps moving.
void RidingPickupController::FollowerUpdate() {
    engine::Transform* control = ControlGO.get();
    const engine::Transform* moved = SplineFollowerGO.get();
    if (!control || !moved) return;
    RideOnTubeSurface(*control, *moved, SurfaceTransform(), hit, raycastDistance, layerMask);
}

void RidingPickupController::ReachedEnd() {
    if (PathFollower* follower = pathFollower.get()) follower->StopFollow();
    engine::Object::Destroy(gameObject());
}
