/*
 * Stores the capsule's settings and reports each change through ShapeChanged, without comparing
 * old and new values.
 */
#include "platform/physics/CapsuleCollider.h"

#include <string>

#include "platform/runtime/Log.h"

namespace engine::physics {

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // A bad axis is replaced, not refused: 3 logs a warning and is stored as 1.
    if (axis < 0 || axis > 2) {
        Log::Warning("Capsule direction " + std::to_string(axis) + " is not an axis (0, 1 or 2); using 1 (Y)");
        axis = 1;
    }
    direction_ = axis;
    ShapeChanged();
}

}  // namespace engine::physics
