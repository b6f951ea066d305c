/*
 * Builds the ready-made tweens for a Transform: moves, scales, rotations, paths, punches, shakes
 * and blendable changes. Many public functions just pick a space, an axis or a shape and hand over
 * to the helpers at the top, which wrap the Transform's accessors in a getter and a setter. Those
 * go either to To or to a node that is registered with its duration, and Bind then attaches the
 * Transform as target. The getters and setters hold a plain pointer, so the Transform has to
 * outlive their use.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/runtime/Transform.h"
#include "platform/tween/BlendableTweenNode.h"
#include "platform/tween/EulerTweenNode.h"
#include "platform/tween/OffsetTweenNode.h"
#include "platform/tween/PathTweenNode.h"
#include "platform/tween/RotationTweenNode.h"
#include "platform/tween/Tweens.h"

namespace engine::tween {

namespace {

Tween Bind(Tween tween, Transform& t, bool snapping = false) {
    tween.SetTarget(t);
    if (snapping) tween.SetSnapping(true);
    return tween;
}

Tween Axis(Transform& t, bool local, int axis, float end, float duration, bool snapping) {
    Transform* tp = &t;
    auto get = [tp, local, axis] { return (local ? tp->localPosition() : tp->position())[axis]; };
    auto set = [tp, local, axis](float v) {
        // Reads the whole position again on each write and replaces one component, so tweens on
        // other axes can run alongside: with (1, 2, 3), axis 1 and value 5 the result is (1, 5,
        // 3).
        Vector3 p = local ? tp->localPosition() : tp->position();
        p[axis] = v;
        if (local) tp->SetLocalPosition(p);
        else tp->SetPosition(p);
    };
    return Bind(To(get, set, end, duration), t, snapping);
}

Tween ScaleAxis(Transform& t, int axis, float end, float duration) {
    Transform* tp = &t;
    auto get = [tp, axis] { return tp->localScale()[axis]; };
    // Also rereads the scale, so ScaleX and ScaleY can overlap without undoing each other's
    // component.
    auto set = [tp, axis](float v) {
        Vector3 s = tp->localScale();
        s[axis] = v;
        tp->SetLocalScale(s);
    };
    return Bind(To(get, set, end, duration), t);
}

// `local` picks the rotation that is read and written, while `mode` picks how the turn is made;
// the two are independent, so a world rotation can be turned about its local axes.
Tween EulerRotate(Transform& t, bool local, const Vector3& euler, float duration, RotateMode mode) {
    Transform* tp = &t;
    std::shared_ptr<detail::TweenNode> node;
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
        auto get = [tp, local] { return local ? tp->localRotation() : tp->rotation(); };
        auto set = [tp, local](const Quaternion& q) {
            if (local) tp->SetLocalRotation(q);
            else tp->SetRotation(q);
        };
        // AddLocal multiplies the growing turn on the right of the start rotation, AddWorld on the
        // left. The amount is scaled by progress before it becomes a quaternion, so 720 about y
        // really makes two turns.
        auto rot = std::make_shared<detail::RotationTweenNode>(
            get, set,
            mode == RotateMode::LocalAxisAdd ? detail::RotationTweenNode::Mode::AddLocal
                                             : detail::RotationTweenNode::Mode::AddWorld);
        rot->SetAddAmount(euler);
        node = rot;
    } else {
        auto get = [tp, local] { return local ? tp->localEulerAngles() : tp->eulerAngles(); };
        auto set = [tp, local](const Vector3& e) {
            if (local) tp->SetLocalEulerAngles(e);
            else tp->SetEulerAngles(e);
        };
        // From 350 to 10 on one axis, Fast turns by 20, while FastBeyond360 goes the literal -340.
        node = std::make_shared<detail::EulerTweenNode>(get, set, euler, mode);
    }
    return Bind(detail::Register(node, duration), t);
}

// The end is absolute unless the tween is relative when it starts; then the node's Startup
// multiplies it onto the start rotation.
Tween QuaternionRotate(Transform& t, bool local, const Quaternion& end, float duration) {
    Transform* tp = &t;
    auto get = [tp, local] { return local ? tp->localRotation() : tp->rotation(); };
    auto set = [tp, local](const Quaternion& q) {
        if (local) tp->SetLocalRotation(q);
        else tp->SetRotation(q);
    };
    auto node = std::make_shared<detail::RotationTweenNode>(get, set, detail::RotationTweenNode::Mode::Slerp);
    node->SetEnd(end);
    return Bind(detail::Register(node, duration), t);
}

// `points` leaves out the starting position, which the node reads and puts first when the tween
// starts.
Tween MakePath(Transform& t, bool local, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
               int resolution) {
    Transform* tp = &t;
    auto get = [tp, local] { return local ? tp->localPosition() : tp->position(); };
    auto set = [tp, local](const Vector3& p) {
        if (local) tp->SetLocalPosition(p);
        else tp->SetPosition(p);
    };
    auto node = std::make_shared<detail::PathTweenNode>(get, set, std::move(points), type, mode, resolution);
    return Bind(detail::Register(node, duration), t);
}

using VecOffset = detail::OffsetTweenNode<Vector3, Vector3>;
using RotOffset = detail::OffsetTweenNode<Quaternion, Vector3>;

// `param` is the elasticity of a punch or the randomness in degrees of a shake; `fadeOut` matters
// only for a shake.
Tween LocalPositionOffset(Transform& t, VecOffset::Shape shape, const Vector3& amount, float duration, int vibrato,
                          float param, bool fadeOut, bool snapping) {
    Transform* tp = &t;
    auto node = std::make_shared<VecOffset>(
        [tp] { return tp->localPosition(); },
        [tp, snapping](const Vector3& start, const Vector3& offset) {
            // Rounds the final position here and leaves snapping out of Bind, because the node
            // would round the offset alone: start 0.4 and offset 0.3 would give 0.4, while this
            // gives 1.
            tp->SetLocalPosition(snapping ? glm::round(start + offset) : start + offset);
        },
        shape, amount, vibrato, param, fadeOut);
    return Bind(detail::Register(node, duration), t);
}

// The offset is added to the scale, not multiplied: at scale 2 an offset of 0.5 gives 2.5.
Tween LocalScaleOffset(Transform& t, VecOffset::Shape shape, const Vector3& amount, float duration, int vibrato,
                       float param, bool fadeOut) {
    Transform* tp = &t;
    auto node = std::make_shared<VecOffset>(
        [tp] { return tp->localScale(); },
        [tp](const Vector3& start, const Vector3& offset) { tp->SetLocalScale(start + offset); }, shape, amount,
        vibrato, param, fadeOut);
    return Bind(detail::Register(node, duration), t);
}

// The start is a quaternion but the offsets are Euler amounts, so they can shrink and alternate as
// plain vectors. Each one is multiplied on the right of the start, which turns about the local
// axes.
Tween LocalRotationOffset(Transform& t, RotOffset::Shape shape, const Vector3& amount, float duration, int vibrato,
                          float param, bool fadeOut) {
    Transform* tp = &t;
    auto node = std::make_shared<RotOffset>(
        [tp] { return tp->localRotation(); },
        [tp](const Quaternion& start, const Vector3& offset) { tp->SetLocalRotation(start * Quat::Euler(offset)); },
        shape, amount, vibrato, param, fadeOut);
    return Bind(detail::Register(node, duration), t);
}

}  // namespace

// The setter writes all three components, so this and a single-axis tween running on the same
// position overwrite each other.
Tween Move(Transform& t, const Vector3& end, float duration, bool snapping) {
    Transform* tp = &t;
    return Bind(To([tp] { return tp->position(); }, [tp](const Vector3& p) { tp->SetPosition(p); }, end, duration), t,
                snapping);
}
Tween MoveX(Transform& t, float end, float duration, bool snapping) { return Axis(t, false, 0, end, duration, snapping); }
Tween MoveY(Transform& t, float end, float duration, bool snapping) { return Axis(t, false, 1, end, duration, snapping); }
Tween MoveZ(Transform& t, float end, float duration, bool snapping) { return Axis(t, false, 2, end, duration, snapping); }

Tween LocalMove(Transform& t, const Vector3& end, float duration, bool snapping) {
    Transform* tp = &t;
    return Bind(To([tp] { return tp->localPosition(); }, [tp](const Vector3& p) { tp->SetLocalPosition(p); }, end,
                   duration),
                t, snapping);
}
Tween LocalMoveX(Transform& t, float end, float duration, bool snapping) { return Axis(t, true, 0, end, duration, snapping); }
Tween LocalMoveY(Transform& t, float end, float duration, bool snapping) { return Axis(t, true, 1, end, duration, snapping); }
Tween LocalMoveZ(Transform& t, float end, float duration, bool snapping) { return Axis(t, true, 2, end, duration, snapping); }

Tween Scale(Transform& t, const Vector3& end, float duration) {
    Transform* tp = &t;
    return Bind(To([tp] { return tp->localScale(); }, [tp](const Vector3& s) { tp->SetLocalScale(s); }, end, duration),
                t);
}
// One number sets every axis: 2 means an end of (2, 2, 2), whatever the proportions at the start.
Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3(end), duration); }
Tween ScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
Tween ScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
Tween ScaleZ(Transform& t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }

// What `euler` means depends on `mode`: end angles for Fast and FastBeyond360 unless the tween is
// relative, an amount to add for the two axis modes.
Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerRotate(t, false, euler, duration, mode);
}
Tween LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerRotate(t, true, euler, duration, mode);
}
Tween RotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    return QuaternionRotate(t, false, end, duration);
}
Tween LocalRotateQuaternion(Transform& t, const Quaternion& end, float duration) {
    return QuaternionRotate(t, true, end, duration);
}

Tween LookAt(Transform& t, const Vector3& towards, float duration, AxisConstraint constraint, const Vector3& up) {
    Transform* tp = &t;
    auto node = std::make_shared<detail::RotationTweenNode>([tp] { return tp->rotation(); },
                                                            [tp](const Quaternion& q) { tp->SetRotation(q); },
                                                            detail::RotationTweenNode::Mode::Slerp);
    // Runs in the node's Startup, so it uses the position at that moment, not the one at creation;
    // `towards` is a copy, so a moving target is not followed. The node prefers this function over
    // `relative`, which therefore has no effect here.
    node->SetEndFromStart([tp, towards, constraint, up](const Quaternion& start) {
        const Vector3 direction = towards - tp->position();
        // A point within about 1e-6 of the position gives no usable direction, so the rotation
        // stays as it was.
        if (Vec::SqrMagnitude(direction) < 1e-12f) return start;
        const Quaternion look = Quat::LookRotation(direction, up);
        if (constraint == AxisConstraint::None) return look;
        // Keeps two start angles and takes the third from the look rotation: start (10, 20, 30),
        // look (5, 90, 0) and constraint Y give (10, 90, 30).
        Vector3 euler = Quat::ToEuler(start);
        const Vector3 target = Quat::ToEuler(look);
        const int axis = constraint == AxisConstraint::X ? 0 : (constraint == AxisConstraint::Y ? 1 : 2);
        euler[axis] = target[axis];
        return Quat::Euler(euler);
    });
    return Bind(detail::Register(node, duration), t);
}

Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type, PathMode mode, int resolution) {
    return MakePath(t, false, std::move(points), duration, type, mode, resolution);
}
// Points and motion are in the parent's space, so the path moves along with the parent.
Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
                int resolution) {
    return MakePath(t, true, std::move(points), duration, type, mode, resolution);
}

// Works on the local position. The false is `fadeOut`, which the punch builder does not take since
// its swings shrink anyway.
Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity, bool snapping) {
    return LocalPositionOffset(t, VecOffset::Shape::Punch, punch, duration, vibrato, elasticity, false, snapping);
}
Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return LocalScaleOffset(t, VecOffset::Shape::Punch, punch, duration, vibrato, elasticity, false);
}
Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return LocalRotationOffset(t, RotOffset::Shape::Punch, punch, duration, vibrato, elasticity, false);
}

Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return LocalPositionOffset(t, VecOffset::Shape::Shake, strength, duration, vibrato, randomness, fadeOut, snapping);
}
// The single strength is spread to all three axes; the vector overload can hold an axis still with
// a 0.
Tween ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength), vibrato, randomness, snapping, fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    return LocalRotationOffset(t, RotOffset::Shape::Shake, strength, duration, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
// A strength of 0.5 changes the captured scale by at most 0.5 per axis, since the shake directions
// have unit length.
Tween ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    return LocalScaleOffset(t, VecOffset::Shape::Shake, strength, duration, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

// `by` goes to the node as an amount, not as an end position. Snapping is set on the tween through
// Bind here, unlike the position punches and shakes, which round in their own setter.
Tween BlendableMoveBy(Transform& t, const Vector3& by, float duration, bool snapping) {
    Transform* tp = &t;
    auto node = std::make_shared<detail::BlendableTweenNode<Vector3>>(
        [tp] { return tp->position(); }, [tp](const Vector3& p) { tp->SetPosition(p); }, by);
    return Bind(detail::Register(node, duration), t, snapping);
}
Tween BlendableLocalMoveBy(Transform& t, const Vector3& by, float duration, bool snapping) {
    Transform* tp = &t;
    auto node = std::make_shared<detail::BlendableTweenNode<Vector3>>(
        [tp] { return tp->localPosition(); }, [tp](const Vector3& p) { tp->SetLocalPosition(p); }, by);
    return Bind(detail::Register(node, duration), t, snapping);
}
Tween BlendableScaleBy(Transform& t, const Vector3& by, float duration) {
    Transform* tp = &t;
    auto node = std::make_shared<detail::BlendableTweenNode<Vector3>>(
        [tp] { return tp->localScale(); }, [tp](const Vector3& s) { tp->SetLocalScale(s); }, by);
    return Bind(detail::Register(node, duration), t);
}

}  // namespace engine::tween
