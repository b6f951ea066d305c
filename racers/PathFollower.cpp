/*
 * Moves an object along the course piece by piece and keeps its course distance and measured
 * speed. The spline follower calls OnFollowerStep, which runs FollowStep while following: it reads
 * the percent, updates the distances, hands over through OnSplineEnd at a piece's end and then
 * runs the step callback. StartFollow needs a current piece, chosen by InitFollower, an offset
 * setter or FindNearest. TotalPassedTubesLength is the distance before the current piece, and
 * FollowerDistancePassed adds the way covered on it.
 */
#include "racers/PathFollower.h"

#include <cmath>

#include "course/IPathFallowListener.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/spline/Spline.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollowerUtils.h"

using engine::spline::Direction;
using Trevant::Common::Utils::PathFollowerUtils;

namespace {

// Mathf::Approximately(p, end) for a percent p in [0, 1] and an end of 0 or 1, where its tolerance
// is at most 1e-6: a percent a hundredth away needs no asking (most steps).
bool AtEnd(float p, float end) { return std::fabs(p - end) < 0.01f && engine::Mathf::Approximately(p, end); }

}  // namespace

// A copy takes the references, the search step and the distances, but no callbacks, start
// position, current piece or following state, so those must be set on the copy before it can
// follow.
PathFollower::PathFollower(const PathFollower& other)
    : Component(other),
      charController(other.charController),
      follower(other.follower),
      deltaPosToMove(other.deltaPosToMove),
      FollowerDistancePassed(other.FollowerDistancePassed),
      TotalPassedTubesLength(other.TotalPassedTubesLength) {}

// The assigned follower wins over the component on this object. Awake stores what it finds, so
// later calls skip the lookup.
engine::spline::SplineFollower* PathFollower::SplineFollower() const {
    if (auto* f = follower.get()) return f;
    return GetComponent<engine::spline::SplineFollower>();
}

TubeSceneController* PathFollower::CurrentSpline() const { return currentSpline.get(); }

void PathFollower::Awake() {
    auto* sf = SplineFollower();
    if (!sf) return;
    follower = sf;
    sf->SetUpdateMode(engine::spline::SplineFollower::UpdateMode::PhysicsStep);
    // Not following until StartFollow.
    sf->SetFollow(false);
    sf->SetStepListener(this);
}

void PathFollower::OnFollowerStep() {
    if (isFollowing) FollowStep();
}

void PathFollower::Start() {
    startPos = transform().position();
}

void PathFollower::OnDestroy() {
    // Cleared only while it still points here, so a listener set by another object in the meantime
    // stays in place.
    if (auto* sf = follower.get(); sf && sf->stepListener() == this) sf->SetStepListener(nullptr);
    // The listener holds a plain pointer to this follower.
    if (auto* level = LevelManager::Instance())
        if (level->PathFallowListener) level->PathFallowListener->RemoveFollower(this);
}

void PathFollower::InitFollower() {
    transform().SetPosition(startPos);
    FollowerDistancePassed = 0.0f;
    auto* level = LevelManager::Instance();
    if (level && level->PathFallowListener) level->PathFallowListener->AddFollower(this);
    const auto& tubes = PathFollowerUtils::CurrentTubes();
    currentSpline = tubes.empty() ? engine::Ref<TubeSceneController>() : tubes.front();
}

// The direction has to change together with the spline, because ends and percents are read by it:
// a backward piece runs from 1 down to 0. Callers set the percent afterwards, since it counts on
// the new spline.
void PathFollower::Attach(TubeSceneController& tube) {
    auto* sf = SplineFollower();
    if (!sf) return;
    sf->SetSpline(tube.splineComputer.get());
    sf->SetDirection(tube.followDirection);
    if (charController) charController->SetFollowingTubeCallback();
}

void PathFollower::StartFollow() {
    TubeSceneController* tube = currentSpline.get();
    if (!tube) return;
    auto* sf = SplineFollower();
    if (!sf) {
        engine::Log::Error("PathFollower: no spline follower on the object.", gameObject().name());
        return;
    }
    currentSplineLength = tube->Length;
    sf->SetSpline(tube->splineComputer.get());
    sf->SetFollow(true);
    if (charController) charController->SetFollowingTubeCallback();
    isFollowing = true;
    // The first step runs at once, so the step callback has already fired when StartFollow
    // returns. It must be set before this call, or the step logs an error.
    FollowStep();
}

void PathFollower::Follow() {
    if (isFollowing) FollowStep();
}

void PathFollower::StopFollow() {
    if (auto* sf = SplineFollower()) sf->SetFollow(false);
    isFollowing = false;
}

void PathFollower::PauseFollow() { isFollowing = false; }

void PathFollower::SetSpeed(float speed) {
    if (auto* sf = SplineFollower()) sf->SetFollowSpeed(speed);
}

void PathFollower::FollowStep() {
    auto* sf = SplineFollower();
    const float p = sf ? static_cast<float>(sf->percent()) : 0.0f;

    currentL = currentSplineLength * p;
    // On a backward piece currentL shrinks, hence the absolute value: 12.0 to 11.6 in 0.02 s is 20
    // units per second. While previousSpline differs, prevDist was not taken on this piece and the
    // speed keeps its value.
    if (previousSpline == currentSpline) currentSpeed = std::fabs(currentL - prevDist) / engine::Time::fixedDeltaTime();
    prevDist = currentL;

    TubeSceneController* tube = currentSpline.get();
    if (tube && tube->followDirection == Direction::Forward) {
        // On an end step FollowerDistancePassed keeps its last value; OnSplineEnd moves the base
        // distance on, and the next ordinary step adds to that.
        if (AtEnd(p, 1.0f))
            OnSplineEnd();
        else
            FollowerDistancePassed = TotalPassedTubesLength + tube->Length * p;
    } else {
        // A backward piece ends at percent 0, so the covered share is 1 - p: with 100 passed, a
        // Length of 40 and p at 0.75, the distance is 110.
        if (AtEnd(p, 0.0f))
            OnSplineEnd();
        else if (tube)
            FollowerDistancePassed = TotalPassedTubesLength + tube->Length * (1.0f - p);
    }

    prevPercent = p;
    if (followerUpdateCallback) {
        followerUpdateCallback();
    } else {
        engine::Log::Error("PathFollower: follow step without a step callback.", gameObject().name());
    }
    // A copy of a ref costs a shared count; most steps stay on the piece.
    if (previousSpline != currentSpline) previousSpline = currentSpline;
}

void PathFollower::OnSplineEnd() {
    auto* sf = SplineFollower();
    if (!sf || !sf->spline()) return;

    // Runs before the hand-over, so CurrentSpline() inside the callback is still the finished
    // piece.
    if (reachedSplineEndCallback) reachedSplineEndCallback();

    const float finishedLength = static_cast<float>(sf->spline()->length());
    const float dt = engine::Time::fixedDeltaTime();
    TubeSceneController* finished = currentSpline.get();

    // Course distance at the end of the finished piece, and the piece after it.
    const auto& tubes = PathFollowerUtils::CurrentTubes();
    // The sum is rebuilt from the list at each hand-over, so distance removed from an endless
    // course stays counted. With pieces of 50 and 40 and nothing removed, finishing the second
    // gives 90.
    float total = PathFollowerUtils::StartDistance(PathFollowerUtils::IsEndlessMode());
    bool inCourse = false;
    auto nextNode = tubes.end();
    for (auto it = tubes.begin(); it != tubes.end(); ++it) {
        if (TubeSceneController* t = it->get()) total += t->Length;
        if (finished && it->get() == finished) {
            inCourse = true;
            nextNode = std::next(it);
            break;
        }
    }
    TotalPassedTubesLength = total;

    // Null after the last piece, which the test below takes as the end of the course. A piece that
    // is not in the list leaves currentSpline as it was.
    if (inCourse) currentSpline = nextNode == tubes.end() ? engine::Ref<TubeSceneController>() : *nextNode;

    if (inCourse && nextNode != tubes.end() && !nextNode->get()) return;  // the next piece is gone

    TubeSceneController* next = currentSpline.get();
    if (!next) {
        sf->SetFollow(false);
        isFollowing = false;
        if (reachedLastTubeEndCallback) reachedLastTubeEndCallback();
        return;
    }

    Attach(*next);
    engine::spline::Spline* nextSpline = next->splineComputer.get();
    const float nextLength = nextSpline ? static_cast<float>(nextSpline->length()) : 0.0f;
    // Travel left over from this step, as a share of the new piece. At speed 20 and a 0.02 s step
    // the travel is 0.4 units; with currentL at the finished length and a new spline of 40 that
    // gives 0.01, set as 0.99 on a backward piece. A missing or empty spline gives 0.
    const float overshoot =
        nextLength > 0.0f ? (currentSpeed * dt - (finishedLength - currentL)) / nextLength : 0.0f;
    sf->SetPercent(next->followDirection == Direction::Forward ? overshoot : 1.0f - overshoot);

    // The end of a cut piece: the racer jumps the gap towards the new piece, once.
    if (inCourse && finished && finished->isCutTube && charController &&
        charController->LastJumpedCutTube.get() != next &&
        charController->CharacterStatus() == Controller::CharacterStatus::OnTube) {
        // The new piece is already current and attached here. Following stops before the jump so
        // that the spline follower does not move the object during it.
        sf->SetFollow(false);
        isFollowing = false;
        charController->JumpFromCutTube(next);
        if (reachedCutTubeEndCallback) reachedCutTubeEndCallback();
    }
}

void PathFollower::SetFollowOffsetDistance(float offset) {
    float start = 0.0f;
    TubeSceneController* tube = PathFollowerUtils::FindTube(offset, start);
    TotalPassedTubesLength = start;
    if (!tube) return;
    currentSpline = tube;
    Attach(*tube);
    // With pieces of 50 and 40, offset 60 falls on the second at (60 - 50) / 40 = 0.25, set as
    // 0.75 if that piece runs backward.
    const float percent = tube->Length > 0.0f ? (offset - start) / tube->Length : 0.0f;
    if (auto* sf = SplineFollower())
        sf->SetPercent(tube->followDirection == Direction::Forward ? percent : 1.0f - percent);
}

void PathFollower::SetFollowOffsetSpline(TubeSceneController* target, float offsetNormalized) {
    if (!target) return;
    float start = 0.0f;
    TubeSceneController* tube = PathFollowerUtils::FindTube(target, start);
    TotalPassedTubesLength = start;
    if (!tube) return;
    currentSpline = tube;
    Attach(*tube);
    if (auto* sf = SplineFollower()) sf->SetPercent(offsetNormalized);
}

void PathFollower::FindNearest() {
    const auto& tubes = PathFollowerUtils::CurrentTubes();
    TubeSceneController* first = tubes.empty() ? nullptr : tubes.front().get();
    currentSpline = first;
    if (!first) return;
    Attach(*first);
    findNearestStartPercent = first->followDirection == Direction::Forward ? 0.0f : 1.0f;
    if (auto* sf = SplineFollower()) sf->SetPercent(findNearestStartPercent);
    FindNearestLoop(1);
}

// Repeats the walk with a growing radius: pass n accepts a point closer than 10 * n units, so one
// 25 units away has to wait for pass 3. The last pass is 10, or the first one if it starts beyond
// that. A missing body, follower, piece or spline ends the search without either racer callback.
void PathFollower::FindNearestLoop(int distMultiplier) {
    auto* sf = SplineFollower();
    if (!sf || !charController) return;
    if (!(deltaPosToMove > 0.0f)) {
        engine::Log::Error("PathFollower: deltaPosToMove must be positive for the nearest-point search.",
                           gameObject().name());
        return;
    }
    auto* body = charController->GetCharRigidController();
    engine::physics::Rigidbody* rb = body ? body->Rigidbody() : nullptr;
    if (!rb) return;

    const auto& tubes = PathFollowerUtils::CurrentTubes();
    const int limit = distMultiplier > 10 ? distMultiplier : 10;
    auto stepOf = [this](TubeSceneController& tube) {
        engine::spline::Spline* s = tube.splineComputer.get();
        const double length = s ? s->length() : 0.0;
        // Turns the world step into a percent step: 0.5 units on a spline of 20 is 0.025.
        return length > 0.0 ? deltaPosToMove / length : 2.0;  // a piece without length is passed at once
    };

    for (int pass = distMultiplier; pass <= limit; ++pass) {
        TubeSceneController* first = tubes.empty() ? nullptr : tubes.front().get();
        currentSpline = first;
        if (!first) return;
        Attach(*first);
        sf->SetPercent(findNearestStartPercent);
        double step = stepOf(*first);
        double percent = findNearestStartPercent;
        int samples = 0;
        float previousDistance = 0.0f;

        while (true) {
            TubeSceneController* tube = currentSpline.get();
            if (!tube) return;
            const bool forward = tube->followDirection == Direction::Forward;
            percent += forward ? step : -step;
            if (percent < 0.0 || percent > 1.0) {
                // Tested before OnSplineEnd, so running off the last piece ends the pass without
                // entering the end-of-course branch.
                const bool onLast = !tubes.empty() && tubes.back().get() == tube;
                if (onLast) {
                    if (pass == limit) {
                        charController->NearestPositionNotFound();
                        return;
                    }
                    break;  // next pass
                }
                OnSplineEnd();
                TubeSceneController* next = currentSpline.get();
                // An unchanged piece means the hand-over did nothing, and going on would repeat it
                // forever.
                if (!next || next == tube) return;
                step = stepOf(*next);
                percent = next->followDirection == Direction::Forward ? 0.0 : 1.0;
                continue;
            }
            engine::spline::Spline* s = tube->splineComputer.get();
            if (!s) return;
            const float d = engine::Vec::Distance(rb->position(), s->EvaluatePosition(percent));
            // Needs three earlier samples in this pass, counted across pieces. The percent stored
            // is the first sample farther away than the one before it, so it lies just past the
            // minimum.
            if (samples > 2 && d > previousDistance && d < 10.0f * static_cast<float>(pass)) {
                sf->SetPercent(percent);
                charController->NearestPositionFound();
                return;
            }
            ++samples;
            previousDistance = d;
        }
    }
}
