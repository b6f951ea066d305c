#pragma once

#include "course/ICollectable.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class PathFollower;
namespace engine {
class Transform;
}  // namespace engine

// A pickup that rides the course on a follower of its own: it starts ahead of the player, moves a
// little slower than the player so that the player catches up with it, and sits on the tube's
// surface at a roll around the tube's axis drawn at start. The power-up box and the race gem.
class RidingPickupController : public engine::Component, public ICollectable {
public:
    // Length of the surface probe.
    static constexpr float raycastDistance = 5.0f;

    engine::Ref<PathFollower> pathFollower;
    // The transform the follower moves; the one that carries the pickup (position, pitch and yaw
    // of the follower, plus its own roll).
    engine::Ref<engine::Transform> SplineFollowerGO;
    engine::Ref<engine::Transform> ControlGO;

    float SpawnDistanceFromPlayer = 0.0f;
    float SpawnDistanceFromEachother = 0.0f;
    float PowerupSpeedLessFromPlayer = 0.0f;
    float PowerupMaxAngle = 0.0f;
    float powerupAngle = 0.0f;
    int layerMask = -1;
    engine::physics::RaycastHit hit;

    // The course distance passed by the pickup's follower.
    float splinePos() const;

    // Starts riding ahead of the player.
    void Init();

    // The course distance at which a new box or gem starts: SpawnDistanceFromPlayer ahead of the
    // player, or SpawnDistanceFromEachother beyond the farthest box when the last box is farther
    // ahead than that.
    static float SpawnTarget(float playerDistance, float spawnDistanceFromPlayer, float spawnDistanceFromEachother);

protected:
    // The transform placed on the tube's surface.
    virtual engine::Transform* SurfaceTransform() const = 0;

private:
    void FollowerUpdate();
    void ReachedEnd();
};
