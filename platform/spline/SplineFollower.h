#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTypes.h"

namespace engine::spline {

class Spline;

// Moves its object along a spline at a speed in world units per second measured along the arc,
// in physics steps (FramePhase::FixedFollowers, after the physics-step hooks) or once per frame
// (in its Update). It writes the object's world position and rotation: facing the direction of
// travel with the spline's up (or world up without the spline's roll), then the offsets.
//
// The percent is clamped so the end of travel is exactly 1 (Forward) or 0 (Backward); there the
// follower raises onEndReached once and stays put until its percent, direction or spline changes.
// With follow off it is a probe: set a percent and read the pose.
class SplineFollower final : public Component {
public:
    enum class UpdateMode { PhysicsStep, Frame };

    SplineFollower() = default;
    SplineFollower(const SplineFollower& other);
    ~SplineFollower() override;

    Spline* spline() const { return spline_.get(); }
    // Replacing the spline keeps the percent and places the object on the new one.
    void SetSpline(Spline* spline);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    float followSpeed() const { return followSpeed_; }
    // World units per second along the arc; a negative speed travels against the direction.
    void SetFollowSpeed(float speed) { followSpeed_ = speed; }
    bool follow() const { return follow_; }
    void SetFollow(bool follow) { follow_ = follow; }
    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

    double percent() const { return percent_; }
    // Clamped to [0, 1]; places the object at once.
    void SetPercent(double percent);
    // Distance from the start of the spline, in world units.
    double distance() const;
    void SetDistance(double distance);
    // Travels `distance` world units in the follow direction and places the object.
    void Move(double distance);

    // Offset in the follower's frame (x right, y up, z forward) and extra rotation (Euler degrees).
    const Vector3& motionOffset() const { return motionOffset_; }
    void SetMotionOffset(const Vector3& offset);
    const Vector3& rotationOffset() const { return rotationOffset_; }
    void SetRotationOffset(const Vector3& degrees);
    // With roll off the rotation uses world up instead of the spline's up.
    bool applySplineRoll() const { return applyRoll_; }
    void SetApplySplineRoll(bool apply);

    // The spline sample at the current percent, and the pose written from it.
    const SplineSample& result() const { return result_; }
    const Vector3& position() const { return position_; }
    const Quaternion& rotation() const { return rotation_; }
    bool endReached() const { return atEnd_; }

    // After each follow step (whether or not it moved), and once when the end of travel is reached.
    Event<> onStep;
    Event<> onEndReached;

    // Told of each follow step before onStep's handlers, by a plain call: for the one component
    // that drives the follower, as a raise costs more than the step it reports. The listener
    // clears itself before it goes; a copy of the follower starts without one.
    class StepListener {
    public:
        virtual void OnFollowerStep() = 0;

    protected:
        ~StepListener() = default;
    };
    StepListener* stepListener() const { return stepListener_; }
    void SetStepListener(StepListener* listener) { stepListener_ = listener; }

    // One follow step of `deltaTime` seconds (what the loop runs).
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();
    // Apply on the spline's curve, already brought up to date.
    void Place(const SplineCurve& curve);
    double EndPercent() const;
    void ReportStep();

    Ref<Spline> spline_;
    Direction direction_ = Direction::Forward;
    float followSpeed_ = 1.0f;
    bool follow_ = true;
    UpdateMode updateMode_ = UpdateMode::PhysicsStep;
    double percent_ = 0.0;
    Vector3 motionOffset_{0.0f};
    Vector3 rotationOffset_{0.0f};
    Quaternion rotationOffsetQ_ = Quat::Euler(Vector3(0.0f));  // rotationOffset_ as a rotation
    bool applyRoll_ = true;
    bool atEnd_ = false;
    bool registered_ = false;
    StepListener* stepListener_ = nullptr;
    // Steps are short, so each query starts its table search where the last one ended.
    SplineCurve::Cursor cursor_;

    SplineSample result_;
    Vector3 position_{0.0f};
    Quaternion rotation_ = Quat::identity;
    // The facing last worked out, with the axes it came from (along a straight stretch they repeat
    // bit for bit) and the offsets turned by it: the motion offset and the rotation written.
    // Invalid until the first placement and after an offset changes.
    struct Look {
        Vector3 forward{0.0f};
        Vector3 up{0.0f};
        Vector3 offset{0.0f};
        Quaternion rotation = Quat::identity;
        bool valid = false;
    };
    Look look_;
};

}  // namespace engine::spline
