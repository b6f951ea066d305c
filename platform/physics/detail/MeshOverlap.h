#pragma once

#include <vector>

#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

// A non-convex mesh collider: a tree of triangles, touched through its surface only.
bool IsTriangleMesh(const ColliderEntry& e);

// Each triangle of `mesh` (indices already checked) with the triangles across its three edges,
// corners at the same place taken as one.
std::vector<ColliderEntry::MeshTriangle> MeshTriangles(const CollisionMesh& mesh);

// Whether the convex shape at `probeWorld` comes within `touch` of a triangle of the triangle mesh
// `mesh` at `meshWorld`. Walks the mesh's tree and stops at the first touching triangle: what a
// trigger needs, at a fraction of the cost of the contact points of every triangle. `hint` gives a
// triangle to try first (then one near where the probe heads), and becomes the one found touching.
bool ConvexTouchesMesh(const btConvexShape& probe, const btTransform& probeWorld, ColliderEntry& mesh,
                       const btTransform& meshWorld, btScalar touch, ColliderEntry::TouchHint& hint);

}  // namespace engine::physics::detail
