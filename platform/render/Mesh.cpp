/*
 * Builds and edits mesh data while keeping the box and index lists in step with it. Setting
 * vertices recomputes the bounds, and triangle lists are checked against the vertices present at
 * that moment, so vertices must be set first.
 */
#include "platform/render/Mesh.h"

#include "platform/runtime/Log.h"

namespace engine::render {

std::shared_ptr<Mesh> Mesh::Create(std::string_view name) {
    std::shared_ptr<Mesh> m(new Mesh());
    m->name_ = std::string(name);
    return m;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count)); }

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0) return;
    // The whole list is checked before anything is stored, so one bad index leaves the sub-mesh as
    // it was.
    for (int i : indices) {
        if (i < 0 || i >= vertexCount()) {
            Log::Error("Mesh '" + name_ + "': a triangle index is out of the vertex range");
            return;
        }
    }
    // Grows to fit: naming sub-mesh 3 on a mesh with one creates 1 and 2 as empty lists.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Shared empty list, so the returned reference stays valid for a missing sub-mesh.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

std::uint32_t Mesh::GetIndexCount(int subMesh) const { return static_cast<std::uint32_t>(GetTriangles(subMesh).size()); }

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_.front();
    Vector3 hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    // Back to one empty sub-mesh, the least a mesh holds.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
}

}  // namespace engine::render
