#pragma once

#include <memory>
#include <vector>

#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

// Builds the simulation shape of a collider from its settings at its current scale.
class Shapes {
public:
    // Replaces the entry's shape (none when the settings give nothing to collide with).
    void Build(ColliderEntry& e);
    // Takes the entry's shape out of it, kept alive until ReleaseRetired.
    void Retire(ColliderEntry& e);
    // A compound may still point at a replaced shape until its body is rebuilt later in the same
    // sync, so old shapes are freed only once the sync is over.
    void ReleaseRetired() { retired_.clear(); }

    // Builds an unscaled triangle mesh's Bullet tree if it is still pending: before Bullet's own
    // contact generation, queries or walks meet the shape.
    static void BulletTree(ColliderEntry& e);
    // Every pending tree among the shapes of a simulation object (a collider's or a body's).
    static void BulletTrees(const btCollisionObject& object);

    // The local box Bullet works out for a triangle mesh shape of `mesh` (each axis's extremes
    // over the corners in triangle order, as its support search finds them), in one pass instead
    // of its six. False for a mesh too large for that search, which Bullet then measures itself.
    static bool MeshBox(const CollisionMesh& mesh, btVector3& lo, btVector3& hi);

    // Volume of the built shape, the weight of its centre in its body's centre of mass.
    static float Volume(const ColliderEntry& e);

private:
    struct Retired {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionShape> innerShape;
        std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
        std::shared_ptr<const CollisionMesh> mesh;
    };
    std::vector<Retired> retired_;
};

}  // namespace engine::physics::detail
