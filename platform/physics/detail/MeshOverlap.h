#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

// A non-convex mesh collider: a tree of triangles, touched through its surface only. Inline, the
// mesh asked first: the step asks it of both sides of every pair, most of them spheres.
inline bool IsTriangleMesh(const ColliderEntry& e) {
    return e.mesh && e.shape && !e.convexMesh && e.collider->shape() == Collider::Shape::Mesh;
}

// Each triangle of `mesh` (indices already checked) with the triangles across its three edges,
// corners at the same place taken as one.
std::vector<ColliderEntry::MeshTriangle> MeshTriangles(const CollisionMesh& mesh);

// Whether the convex shape at `probeWorld` comes within `touch` of a triangle of the triangle mesh
// `mesh` at `meshWorld`. Walks the mesh's tree and stops at the first touching triangle: what a
// trigger needs, at a fraction of the cost of the contact points of every triangle. `hint` gives a
// triangle to try first (then one near where the probe heads), and becomes the one found touching.
bool ConvexTouchesMesh(const btConvexShape& probe, const btTransform& probeWorld, ColliderEntry& mesh,
                       const btTransform& meshWorld, btScalar touch, ColliderEntry::TouchHint& hint);

// Works out, if still pending, an unscaled triangle mesh's leaf order in Bullet's quantized tree
// of it, with each triangle's leaf box and the tree's quantizer (ColliderEntry::bulletOrder and
// what follows it).
void BulletLeaves(ColliderEntry& mesh);

// Whether `sphere` at `sphereWorld` overlaps the unscaled triangle mesh `mesh` (one with a ray
// tree) at `meshWorld` as Bullet's contact pair test of the two finds: a contact of negative
// distance. The triangles that test meets (those whose own box meets the sphere's in the mesh's
// frame) come from the collider's tree, each met by the sphere-triangle test Bullet runs there, with
// the contact threshold of the manifold `dispatcher` makes for the pair; Bullet's tree of the mesh
// is not needed.
bool SphereOverlapsMesh(const btSphereShape& sphere, const btTransform& sphereWorld, const ColliderEntry& mesh,
                        const btTransform& meshWorld, const btCollisionDispatcher& dispatcher);

// The triangles of the unscaled triangle mesh `mesh` (one with a ray tree) that Bullet's walk of
// its quantized tree visits for a box cast from `from` to `to` of the box boxMin..boxMax (all in the
// mesh's frame), in the order of that walk, into `out`. Found through the collider's tree, tested
// leaf by leaf as Bullet's walk tests them, so Bullet's tree need not be built.
void BulletBoxCastTriangles(ColliderEntry& mesh, const btVector3& from, const btVector3& to, const btVector3& boxMin,
                            const btVector3& boxMax, std::vector<int>& out);

// A sphere cast's two questions of the unscaled triangle mesh `mesh` (one with a ray tree, placed
// in `owner`) at `meshWorld`, from one walk of its tree: whether a sphere of `radius` overlaps the
// mesh at `from` (SphereOverlapsMesh's answer), and else Bullet's sweep to `to` (both unturned) as
// its single-object sweep reports it to `result` (`allowedPenetration` 0): each triangle of
// BulletBoxCastTriangles in turn by Bullet's own triangle sweep. `scratch` holds the triangles.
// Unanswered, with nothing reported, when a pose or the sphere's box is not finite: Bullet's walk
// decides then.
enum class SphereCast { Overlapping, Swept, Unanswered };
SphereCast CastSphereAtMesh(btScalar radius, const btVector3& from, const btVector3& to, ColliderEntry& mesh,
                            const btCollisionObject* owner, const btTransform& meshWorld,
                            const btCollisionDispatcher& dispatcher, btCollisionWorld::ConvexResultCallback& result,
                            std::vector<int>& scratch);

}  // namespace engine::physics::detail
