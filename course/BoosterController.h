#pragma once

#include "course/ICollectable.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class PathFollower;
class TubeSceneController;

namespace engine {
class Transform;
namespace anim {
class Animator;
}  // namespace anim
}  // namespace engine

// A speed booster that rides the course ahead of the player, a little slower than the player, so
// the player catches up with it; its visual lies flat on the tube wall at a roll drawn at start.
class BoosterController : public engine::Component, public ICollectable {
public:
    static constexpr float raycastDistance = 5.0f;

    engine::Ref<::PathFollower> pathFollower;
    engine::Ref<engine::Transform> SplineFollowerGO;
    engine::Ref<engine::Transform> ControlGO;
    float SpawnDistanceFromPlayer = 0.0f;
    float BoosterSpeedLessFromPlayer = 0.0f;
    int layerMask = ~0;
    engine::Ref<engine::Transform> BoosterVisual;
    // Degrees.
    float BoosterMaxAngle = 0.0f;
    engine::Ref<engine::anim::Animator> animator;
    engine::physics::RaycastHit hit;
    float boosterAngle = 0.0f;

    ::PathFollower* PathFollower() const { return pathFollower.get(); }

    // Puts the booster ahead of the player and starts it riding.
    void Init();
    void FollowerUpdate();
    void ReachedLastTubeEnd();
    void Collect() override;

    bool Initialized() const { return _initialized; }

protected:
    // The player's course distance (0 without a player).
    static float PlayerDistance();
    // Puts the rider at `distance` along the course and starts it.
    void StartRide(float distance);

private:
    bool _initialized = false;
    // The piece under the booster at the last step: leaving a cut intro ends the ride.
    engine::Ref<TubeSceneController> _lastPiece;
};
