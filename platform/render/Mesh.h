/*
 * Holds vertices, normals, texture coordinates and one index list per sub-mesh, plus a box around
 * the vertices. Meshes are made through the factory and shared by pointer. Getters return
 * references into the mesh, so a caller that needs the data beyond the next edit must copy it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Bounds.h"
#include "platform/runtime/Math.h"

namespace engine::render {

// Vertex data and triangle lists per sub-mesh. Bounds follow the vertices when they are set.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create(std::string_view name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = std::string(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    // Stored without comparing its length to the vertex count.
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Sub-mesh 0 when none is named.
    const std::vector<int>& triangles() const { return GetTriangles(0); }
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    const std::vector<int>& GetTriangles(int subMesh) const;
    std::uint32_t GetIndexCount(int subMesh) const;

    const Bounds& bounds() const { return bounds_; }
    // Holds until SetVertices, RecalculateBounds or Clear next replaces the box.
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    void Clear();

private:
    Mesh() = default;
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    // The 1 is a count, not an element, since an int doesn't convert implicitly to a vector: this
    // makes one empty sub-mesh.
    std::vector<std::vector<int>> subMeshes_{1};
    Bounds bounds_;
};

}  // namespace engine::render
