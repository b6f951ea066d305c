/*
 * Each setter stores its value and reports a shape change, even when nothing differs.
 */
#include "platform/physics/BoxCollider.h"

namespace engine::physics {

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

}  // namespace engine::physics
