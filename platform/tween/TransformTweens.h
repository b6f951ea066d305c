#pragma once

#include <vector>

#include "platform/runtime/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Tweens of a transform. Each one has the transform as its target, so it dies with it and the
// by-target controls (Kill(transform), IsTweening(transform)) find it.

// World and local position, whole or one axis.
Tween Move(Transform& t, const Vector3& end, float duration, bool snapping = false);
Tween MoveX(Transform& t, float end, float duration, bool snapping = false);
Tween MoveY(Transform& t, float end, float duration, bool snapping = false);
Tween MoveZ(Transform& t, float end, float duration, bool snapping = false);
Tween LocalMove(Transform& t, const Vector3& end, float duration, bool snapping = false);
Tween LocalMoveX(Transform& t, float end, float duration, bool snapping = false);
Tween LocalMoveY(Transform& t, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Transform& t, float end, float duration, bool snapping = false);

// Local scale, vector or uniform, or one axis.
Tween Scale(Transform& t, const Vector3& end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);

// Rotation to Euler angles (world or local). Fast: the shortest way per axis; FastBeyond360: the
// angles as given (360 is a full turn); WorldAxisAdd and LocalAxisAdd: `euler` is an amount added
// about the world or local axes, of any size. With SetRelative, Fast and FastBeyond360 add
// `euler` to the start angles literally.
Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
// Rotation to a quaternion, the shortest way.
Tween RotateQuaternion(Transform& t, const Quaternion& end, float duration);
Tween LocalRotateQuaternion(Transform& t, const Quaternion& end, float duration);
// Turns the forward direction towards the world point `towards` (as seen from where the
// transform is when the tween starts). A constraint keeps the other Euler angles as they were.
Tween LookAt(Transform& t, const Vector3& towards, float duration, AxisConstraint constraint = AxisConstraint::None,
             const Vector3& up = Vec::up);

// Along a path from the current position through `points`, at constant speed along the
// measured path; `resolution` samples per segment measure a curved path.
Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::CatmullRom,
           PathMode mode = PathMode::Full3D, int resolution = 10);
Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::CatmullRom,
                PathMode mode = PathMode::Full3D, int resolution = 10);

// Punches swing around the start value (local position, local scale, local rotation by Euler
// amounts about the local axes) with a size falling to 0, and end exactly at it. `vibrato`
// swings per second; `elasticity` 0..1 scales the swings back past the start.
Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                    bool snapping = false);
Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes jump between random offsets (from the runtime's seeded generator) around the start
// value and end exactly at it. `vibrato` shakes per second; `randomness` 0..180 degrees of turn
// between one shake direction and the opposite of the last; fading out shrinks them to 0.
Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// Relative moves whose deltas add up when several run on one transform.
Tween BlendableMoveBy(Transform& t, const Vector3& by, float duration, bool snapping = false);
Tween BlendableLocalMoveBy(Transform& t, const Vector3& by, float duration, bool snapping = false);
Tween BlendableScaleBy(Transform& t, const Vector3& by, float duration);

}  // namespace engine::tween
