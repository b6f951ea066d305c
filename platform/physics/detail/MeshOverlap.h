#pragma once

#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

// A non-convex mesh collider: a tree of triangles, touched through its surface only.
bool IsTriangleMesh(const ColliderEntry& e);

// Whether the convex shape at `probeWorld` comes within `touch` of a triangle of the triangle mesh
// `mesh` at `meshWorld`. Walks the mesh's tree and stops at the first touching triangle: what a
// trigger needs, at a fraction of the cost of the contact points of every triangle. `hint` is a
// triangle to try first, and becomes the one found touching.
bool ConvexTouchesMesh(const btConvexShape& probe, const btTransform& probeWorld, ColliderEntry& mesh,
                       const btTransform& meshWorld, btScalar touch, int& hint);

}  // namespace engine::physics::detail
