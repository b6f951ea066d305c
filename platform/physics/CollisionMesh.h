#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"

namespace engine::physics {

// Triangles for a mesh collider, in the collider object's local space: three indices per
// triangle into `vertices`.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine::physics
