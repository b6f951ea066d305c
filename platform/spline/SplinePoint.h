#pragma once

#include "platform/runtime/Math.h"

namespace engine::spline {

// One control point. `tangent` and `tangent2` are the incoming and outgoing handles of Bezier
// splines, as absolute positions in the same space as `position`; the other types ignore them.
struct SplinePoint {
    Vector3 position{0.0f};
    Vector3 tangent{0.0f};
    Vector3 tangent2{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float size = 1.0f;

    SplinePoint() = default;
    explicit SplinePoint(const Vector3& position_, const Vector3& normal_ = Vec::up, float size_ = 1.0f)
        : position(position_), tangent(position_), tangent2(position_), normal(normal_), size(size_) {}

    // Places both Bezier handles symmetrically around the point along `outgoing`.
    void SetHandles(const Vector3& outgoing) {
        tangent2 = position + outgoing;
        tangent = position - outgoing;
    }
};

}  // namespace engine::spline
