/*
 * Keeps a percent along a spline and turns it into a world pose on the object's transform. Setters
 * that change the percent, spline, direction, offsets or roll place the object at once through
 * Apply(), while Step() advances the percent by speed and time, places, then reports. Both paths
 * meet in Place(), which samples the curve and reuses the last facing when the axes repeat. The
 * atEnd_ flag stops travel after the end has been reported.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/spline/FollowerSystem.h"
#include "platform/spline/Spline.h"

namespace engine::spline {

// Event handlers, the listener, registration and the cached facing are left at their defaults, so
// the copy's first placement works out its own facing.
SplineFollower::SplineFollower(const SplineFollower& other)
    : Component(other),
      spline_(other.spline_),
      direction_(other.direction_),
      followSpeed_(other.followSpeed_),
      follow_(other.follow_),
      updateMode_(other.updateMode_),
      percent_(other.percent_),
      motionOffset_(other.motionOffset_),
      rotationOffset_(other.rotationOffset_),
      rotationOffsetQ_(other.rotationOffsetQ_),
      applyRoll_(other.applyRoll_),
      atEnd_(other.atEnd_),
      cursor_(other.cursor_),
      result_(other.result_),
      position_(other.position_),
      rotation_(other.rotation_) {}

SplineFollower::~SplineFollower() {
    if (registered_)
        if (World* w = World::Current())
            if (auto* system = w->FindService<FollowerSystem>()) system->Remove(*this);
}

void SplineFollower::OnEnable() {
    if (World* w = World::Current()) {
        w->Service<FollowerSystem>().Add(*this);
        registered_ = true;
    }
}

void SplineFollower::OnDisable() {
    if (!registered_) return;
    if (World* w = World::Current())
        if (auto* system = w->FindService<FollowerSystem>()) system->Remove(*this);
    // Cleared so the destructor does not remove the follower a second time.
    registered_ = false;
}

void SplineFollower::Update() {
    if (updateMode_ == UpdateMode::Frame) Step(Time::deltaTime());
}

double SplineFollower::EndPercent() const {
    // Two reversals cancel: Backward (-1) at speed -2 gives -1 x -1 = 1, so travel ends at percent
    // 1. Zero speed counts as positive.
    const double travel = Sign(direction_) * (followSpeed_ < 0.0f ? -1.0 : 1.0);
    return travel > 0.0 ? 1.0 : 0.0;
}

void SplineFollower::SetSpline(Spline* spline) {
    spline_ = Ref<Spline>(spline);
    atEnd_ = false;
    Apply();
}

void SplineFollower::SetDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    atEnd_ = false;
    Apply();
}

void SplineFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    atEnd_ = false;
    Apply();
}

double SplineFollower::distance() const {
    Spline* s = spline_.get();
    return s ? s->DistanceAtPercent(percent_) : 0.0;
}

void SplineFollower::SetDistance(double distance) {
    Spline* s = spline_.get();
    SetPercent(s ? s->PercentAtDistance(distance) : 0.0);
}

void SplineFollower::Move(double distance) {
    Spline* s = spline_.get();
    if (!s) return;
    // Going through SetPercent() re-arms the end and raises no events; a Move() that lands on the
    // end is reported by the next moving Step().
    SetPercent(s->Travel(percent_, distance, direction_));
}

void SplineFollower::SetMotionOffset(const Vector3& offset) {
    motionOffset_ = offset;
    look_.valid = false;
    Apply();
}

void SplineFollower::SetRotationOffset(const Vector3& degrees) {
    rotationOffset_ = degrees;
    rotationOffsetQ_ = Quat::Euler(degrees);
    look_.valid = false;
    Apply();
}

void SplineFollower::SetApplySplineRoll(bool apply) {
    applyRoll_ = apply;
    Apply();
}

void SplineFollower::Step(float deltaTime) {
    if (!follow_) return;
    Spline* s = spline_.get();
    if (!s) return;
    if (!atEnd_) {
        const SplineCurve& curve = s->Curve();
        percent_ = curve.Travel(percent_, static_cast<double>(followSpeed_) * deltaTime, direction_);
        // Exact equality works because Travel() clamps to exactly 0 or 1.
        const bool reached = percent_ == EndPercent() && followSpeed_ != 0.0f;
        Place(curve);
        if (reached) {
            // Set before the callbacks, so a handler that calls SetPercent(0) to loop clears it
            // and the next step travels again.
            atEnd_ = true;
            ReportStep();
            onEndReached.Raise();
            return;
        }
    }
    ReportStep();
}

void SplineFollower::ReportStep() {
    if (stepListener_) stepListener_->OnFollowerStep();
    if (!onStep.empty()) onStep.Raise();  // most followers have no handlers: not even the call
}

void SplineFollower::Apply() {
    if (Spline* s = spline_.get()) Place(s->Curve());
}

void SplineFollower::Place(const SplineCurve& curve) {
    result_ = curve.Evaluate(percent_, cursor_);
    // Only the direction flips the facing; a negative speed moves the object backwards without
    // turning it.
    const Vector3 forward = result_.forward * static_cast<float>(Sign(direction_));
    const Vector3 up = applyRoll_ ? result_.up : Vec::up;
    // Roll changes show up in `up`, but offsets are not compared here, so their setters must
    // invalidate the cache.
    if (!look_.valid || !Bits::Same(forward, look_.forward) || !Bits::Same(up, look_.up)) {
        const Quaternion base = Quat::LookRotation(forward, up);
        look_ = {forward, up, base * motionOffset_, base * rotationOffsetQ_, true};
    }
    position_ = result_.position + look_.offset;
    rotation_ = look_.rotation;
    transform().SetPositionAndRotation(position_, rotation_);
}

}  // namespace engine::spline
