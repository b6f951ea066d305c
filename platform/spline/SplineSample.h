#pragma once

#include "platform/runtime/Math.h"

namespace engine::spline {

// The spline evaluated at one percent, in world space.
struct SplineSample {
    Vector3 position{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};  // unit tangent towards percent 1
    Vector3 up{0.0f, 1.0f, 0.0f};       // unit, orthogonal to forward
    float size = 1.0f;
    double percent = 0.0;

    // Left-handed: right = up x forward.
    Vector3 right() const { return glm::cross(up, forward); }
    Quaternion rotation() const { return Quat::LookRotation(forward, up); }
};

}  // namespace engine::spline
