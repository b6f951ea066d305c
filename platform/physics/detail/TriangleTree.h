#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/CollisionMesh.h"
#include "platform/physics/detail/Bullet.h"

namespace engine::physics::detail {

// A tree of a triangle mesh's triangles for rays: tight boxes, split by surface area, walked
// nearest box first and never past the closest hit so far. Bullet's own tree of the same mesh
// walks every node the whole ray passes, which for a ray through a curved surface is most of the
// nodes near it.
//
// A ray gets exactly the answer of Bullet's ray test against the mesh: every triangle is tested by
// Bullet's ray-triangle test step for step (its normal and plane kept from the build instead of
// worked out anew for every ray), and of hits at the same distance the one Bullet's walk meets
// first wins.
class TriangleTree {
public:
    // Builds over `mesh` (indices already checked) as `shape`, Bullet's tree of it, holds it.
    TriangleTree(const CollisionMesh& mesh, btBvhTriangleMeshShape& shape);

    // The closest hit along `from`..`to` in the mesh's frame, as a fraction of the segment with
    // the hit triangle's normal (facing `from`). False when there is none before the end.
    bool Raycast(const btVector3& from, const btVector3& to, btScalar& fraction, btVector3& normal) const;

private:
    // Four children side by side, so that one pass of the box test answers all four. A child is
    // a node (count 0) or a leaf's triangles; a missing child has a box no ray reaches.
    struct alignas(16) Node {
        float lo[3][4];  // [axis][child]
        float hi[3][4];
        std::uint32_t first[4];  // the child node, or the leaf's first triangle
        std::uint32_t count[4];  // the leaf's triangles; 0 for a node
    };
    struct Triangle {
        btVector3 v[3];
        btVector3 normal;     // unnormalised, as the ray test computes it
        btScalar plane;       // the normal's dot product with v[0]
        btScalar tolerance;   // how far outside an edge a hit may lie, scaled as the normal
        int index;  // in the mesh
        int rank;   // order of its leaf in Bullet's tree walk
    };
    // Bullet's ray-triangle test, on the triangle's normal and plane worked out once: a hit nearer
    // than `best` (or as near, if `tieWins`) gives its fraction of from..to and whether `from` lies
    // behind the triangle's normal.
    static bool RayTriangle(const Triangle& tri, const btVector3& from, const btVector3& to, btScalar best,
                            bool tieWins, btScalar& fraction, bool& behind);
    struct Builder;

    std::vector<Node> nodes_;
    std::vector<Triangle> triangles_;  // in leaf order
};

}  // namespace engine::physics::detail
