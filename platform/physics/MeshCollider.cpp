#include "platform/physics/MeshCollider.h"

#include "platform/physics/detail/TriangleTree.h"

namespace engine::physics {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    if (mesh != mesh_) {
        mesh_ = std::move(mesh);
        BuildRayTree();
    }
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    BuildRayTree();
    ShapeChanged();
}

void MeshCollider::BuildRayTree() {
    rayTree_.reset();
    if (convex_ || !mesh_ || mesh_->triangleCount() == 0) return;
    // A bad index leaves the mesh out of the world, which says so when it builds the shape.
    const std::size_t count = mesh_->vertices.size();
    for (const std::uint32_t index : mesh_->indices)
        if (index >= count) return;
    rayTree_ = std::make_shared<const detail::TriangleTree>(*mesh_);
}

}  // namespace engine::physics
