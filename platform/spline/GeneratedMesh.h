#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Math.h"

namespace engine::spline {

// A mesh built along a spline, in the generator object's local space: three indices per
// triangle, front faces wound so that cross(v1 - v0, v2 - v0) points along the normals.
struct GeneratedMesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;

    void Clear() {
        vertices.clear();
        normals.clear();
        uvs.clear();
        triangles.clear();
    }
    std::size_t vertexCount() const { return vertices.size(); }
    std::size_t triangleCount() const { return triangles.size() / 3; }
};

}  // namespace engine::spline
