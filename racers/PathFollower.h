#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/spline/SplineFollower.h"

class TubeSceneController;

namespace Controller {
class CharController;
}  // namespace Controller

// Moves its object along the course (the linked list of tube pieces of LevelManager's generator),
// one piece's spline at a time through a spline follower on the same object, hands over to the
// next piece at each end and measures the course distance covered. Racers own one; objects that
// travel along the course without being racers leave `charController` empty.
//
// A follow step runs once per physics step, right after the spline follower moved (as its step
// listener), so distances and hand-overs always match the transform of that step.
class PathFollower : public engine::Component, private engine::spline::SplineFollower::StepListener {
public:
    using FollowerUpdateCallback = std::function<void()>;
    using ReachedCutTubeEndCallback = std::function<void()>;
    using ReachedLastTubeEndCallback = std::function<void()>;
    using ReachedSplineEndCallback = std::function<void()>;

    PathFollower() = default;
    PathFollower(const PathFollower& other);

    // Racer that owns the follower; null for non-racers.
    engine::Ref<Controller::CharController> charController;
    // The spline follower moving this object; the one on this object when unset.
    engine::Ref<engine::spline::SplineFollower> follower;

    // Step length in world units of the nearest-point search.
    float deltaPosToMove = 0.5f;

    FollowerUpdateCallback followerUpdateCallback;
    ReachedCutTubeEndCallback reachedCutTubeEndCallback;
    ReachedLastTubeEndCallback reachedLastTubeEndCallback;
    ReachedSplineEndCallback reachedSplineEndCallback;

    bool IsFollowing() const { return isFollowing; }
    TubeSceneController* CurrentSpline() const;
    engine::spline::SplineFollower* SplineFollower() const;

    float FollowerDistancePassed = 0.0f;
    // Course distance at the start of the current piece (endless removed distance included).
    float TotalPassedTubesLength = 0.0f;

    // Measured speed along the piece, units per second.
    float currentSpeed = 0.0f;
    float currentSplineLength = 0.0f;
    float prevPercent = 0.0f;

    void InitFollower();
    void StartFollow();
    void Follow();
    void StopFollow();
    // Steps stop; the spline follower keeps moving the transform.
    void PauseFollow();
    // Places the follower at a course distance.
    void SetFollowOffsetDistance(float offset);
    // Places the follower on `target` at a raw percent (not mirrored on backward pieces).
    void SetFollowOffsetSpline(TubeSceneController* target, float offsetNormalized);
    // World units per second.
    void SetSpeed(float speed);

    void SetFollowerUpdateCallback(FollowerUpdateCallback c) { followerUpdateCallback = std::move(c); }
    void SetReachedCutTubeEndCallback(ReachedCutTubeEndCallback c) { reachedCutTubeEndCallback = std::move(c); }
    void SetReachedLastTubeEndCallback(ReachedLastTubeEndCallback c) { reachedLastTubeEndCallback = std::move(c); }
    void SetReachedSplineEndCallback(ReachedSplineEndCallback c) { reachedSplineEndCallback = std::move(c); }

    // Walks the course from its first piece for the first point past a local distance minimum to
    // the racer's body; ends in the racer's NearestPositionFound() or NearestPositionNotFound().
    void FindNearest();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFollowerStep() override;
    void FollowStep();
    void OnSplineEnd();
    void FindNearestLoop(int distMultiplier);
    // Gives the spline follower the piece's spline and direction, and lets the racer rebind.
    void Attach(TubeSceneController& tube);

    bool isFollowing = false;
    engine::Vector3 startPos{0.0f};
    engine::Ref<TubeSceneController> currentSpline;
    engine::Ref<TubeSceneController> previousSpline;
    float prevDist = 0.0f;
    float currentL = 0.0f;
    float findNearestStartPercent = 0.0f;
};
