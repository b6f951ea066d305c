/*
 * Gives a filter its own mesh by copying the shared one on first read, then returns that same
 * copy.
 */
#include "platform/render/MeshFilter.h"

#include "platform/render/Mesh.h"

namespace engine::render {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!instanced_ && mesh_) {
        auto copy = Mesh::Create(mesh_->name() + " Instance");
        copy->SetVertices(mesh_->vertices());
        copy->SetNormals(mesh_->normals());
        copy->SetUVs(mesh_->uv());
        copy->SetSubMeshCount(mesh_->subMeshCount());
        for (int i = 0; i < mesh_->subMeshCount(); ++i) copy->SetTriangles(mesh_->GetTriangles(i), i);
        // Comes after SetVertices, which recomputes the box, so bounds set by hand survive the
        // copy.
        copy->SetBounds(mesh_->bounds());
        mesh_ = std::move(copy);
        instanced_ = true;
    }
    return mesh_;
}

}  // namespace engine::render
