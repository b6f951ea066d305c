#pragma once

#include <memory>

#include "platform/physics/CollisionMesh.h"
#include "platform/physics/Collider.h"

namespace engine::physics {

namespace detail {
class TriangleTree;
}

// Triangles in the object's local space. Non-convex meshes have no inside: they collide and are
// hit through their surface only (a ray from inside a tube hits its first triangle). Convex ones
// use the hull of the vertices. Either kind may be a trigger.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    void SetMesh(CollisionMesh mesh) { SetSharedMesh(std::make_shared<const CollisionMesh>(std::move(mesh))); }
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    Shape shape() const override { return Shape::Mesh; }

    // The tree that answers rays against a triangle mesh (none for a convex one or a mesh with
    // an index out of range), built with the mesh so that the first query finds it ready.
    const std::shared_ptr<const detail::TriangleTree>& rayTree() const { return rayTree_; }

private:
    void BuildRayTree();

    std::shared_ptr<const CollisionMesh> mesh_;
    std::shared_ptr<const detail::TriangleTree> rayTree_;
    bool convex_ = false;
};

}  // namespace engine::physics
