/*
 * Stores a sphere's centre and radius, reports each change through ShapeChanged, and derives the
 * world radius from the transform's scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Transform.h"

namespace engine::physics {

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::worldRadius() const {
    const Vector3 s = transform().lossyScale();
    // Radius -0.5 at scale (1, -3, 2) gives 0.5 x 3 = 1.5.
    return std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace engine::physics
