#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"

namespace engine::physics {

// Triangles for a mesh collider, in the collider object's local space: three indices per
// triangle into `vertices`.
struct CollisionMesh {
    // The most triangles a mesh collider takes: Bullet's compressed mesh tree keeps a triangle's
    // index in 21 bits, and past them its walks read another mesh part that is not there.
    static constexpr std::size_t MaxTriangles = std::size_t{1} << 21;

    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine::physics
