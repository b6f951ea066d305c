/*
 * Turns a collider's settings and scale into the Bullet shape the simulation uses, and puts off
 * building Bullet's own tree for unscaled triangle meshes. Build moves the entry's old shape onto
 * the retired_ list, clears what was derived from it, then fills in the new shape and its
 * dimensions by collider kind. For a triangle mesh it takes the local box from MeshBox and may
 * leave a pending flag, which BulletTree later clears by building the tree. Volume reads the
 * dimensions or the shape that Build stored, so it has to run after it.
 */
#include "platform/physics/detail/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/MeshOverlap.h"
#include "platform/physics/detail/Simulation.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace engine::physics::detail {

namespace {
// Largest part by magnitude, so a mirrored axis counts by its size: (-3, 1, 2) gives 3. A sphere
// under uneven scale thus stays a sphere, sized by its most stretched axis.
float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

// Moves the owners as one set, since a mesh shape points into its interface, which points into the
// mesh's arrays, and a scaled shape points at its inner shape. The moves leave the entry's
// pointers null.
void Shapes::Retire(ColliderEntry& e) {
    Retired r;
    r.shape = std::move(e.shape);
    r.innerShape = std::move(e.innerShape);
    r.meshInterface = std::move(e.meshInterface);
    r.mesh = std::move(e.mesh);
    retired_.push_back(std::move(r));
}

void Shapes::Build(ColliderEntry& e) {
    // Comes first because the early returns below rely on it: a mesh with nothing usable leaves
    // the entry with a null shape, not the previous one.
    Retire(e);
    e.rayTree.reset();
    e.bulletTreePending = false;
    e.bulletOrder.clear();
    e.bulletBoxes.clear();
    e.bulletQuantizer.reset();
    e.bulletOrderPending = false;
    e.bulletPair.reset();
    e.meshTriangles.clear();
    e.meshTrianglesPending = false;
    e.convexMesh = false;
    // Mesh colliders keep this zero, as their vertices are already in the collider's local space.
    e.center = Vector3(0.0f);
    const Vector3 s = e.scale;
    const Vector3 as(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    Collider* c = e.collider;
    switch (c->shape()) {
        case Collider::Shape::Sphere: {
            const auto* sc = static_cast<const SphereCollider*>(c);
            e.center = sc->center();
            // The floor keeps a zero radius or zero scale from giving a degenerate shape.
            e.radius = std::max(1e-6f, std::fabs(sc->radius()) * MaxAbs(s));
            e.shape = std::make_unique<btSphereShape>(e.radius);
            break;
        }
        case Collider::Shape::Box: {
            const auto* bc = static_cast<const BoxCollider*>(c);
            e.center = bc->center();
            const Vector3 size = bc->size();
            e.halfExtents =
                glm::max(Vector3(1e-6f), Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * as * 0.5f);
            auto box = std::make_unique<btBoxShape>(ToBt(e.halfExtents));
            const float minHalf = std::min({e.halfExtents.x, e.halfExtents.y, e.halfExtents.z});
            // The margin shrinks with thin boxes so that it never exceeds a tenth of the smallest
            // half extent: 0.1 gives 0.01, while 0.4 and above give 0.04.
            box->setMargin(std::min(0.04f, minHalf * 0.1f));
            e.shape = std::move(box);
            break;
        }
        case Collider::Shape::Capsule: {
            const auto* cc = static_cast<const CapsuleCollider*>(c);
            e.center = cc->center();
            // Clamped because the axis indexes the scale below.
            e.axis = std::clamp(cc->direction(), 0, 2);
            const int o1 = (e.axis + 1) % 3;
            const int o2 = (e.axis + 2) % 3;
            e.radius = std::max(1e-6f, std::fabs(cc->radius()) * std::max(as[o1], as[o2]));
            const float height = std::fabs(cc->height()) * as[e.axis];
            // The height includes both round caps. With axis 1, radius 0.5, height 2 and scale (1,
            // 2, 1), the height becomes 4, the half segment 1.5 and the cylinder 3. A height below
            // twice the radius gives 0, which leaves a sphere.
            e.halfSegment = std::max(0.0f, height * 0.5f - e.radius);
            const float cylinder = e.halfSegment * 2.0f;
            if (e.axis == 0)
                e.shape = std::make_unique<btCapsuleShapeX>(e.radius, cylinder);
            else if (e.axis == 2)
                e.shape = std::make_unique<btCapsuleShapeZ>(e.radius, cylinder);
            else
                e.shape = std::make_unique<btCapsuleShape>(e.radius, cylinder);
            break;
        }
        case Collider::Shape::Mesh: {
            const auto* mc = static_cast<const MeshCollider*>(c);
            const auto& mesh = mc->sharedMesh();
            if (!mesh || mesh->vertices.empty()) return;
            if (mc->convex()) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false skips the box update at every point; the single recalculation
                // after the loop covers them all.
                for (const Vector3& v : mesh->vertices) hull->addPoint(ToBt(v), false);
                hull->recalcLocalAabb();
                hull->setLocalScaling(ToBt(s));
                hull->setMargin(0.005f);
                e.shape = std::move(hull);
                e.convexMesh = true;
                break;
            }
            const std::size_t triangles = mesh->indices.size() / 3;
            if (triangles == 0) return;
            if (triangles > CollisionMesh::MaxTriangles) {
                Log::Error("Mesh collider '" + c->gameObject().name() + "' has " + std::to_string(triangles) +
                               " triangles, more than the " + std::to_string(CollisionMesh::MaxTriangles) +
                               " a mesh collider takes; the mesh is left out",
                           c->gameObject().name());
                return;
            }
            const std::uint32_t count = static_cast<std::uint32_t>(mesh->vertices.size());
            // Bullet and MeshBox look vertices up by these indices without a bounds check, so one
            // bad index rejects the whole mesh before either sees it.
            for (std::uint32_t index : mesh->indices) {
                if (index >= count) {
                    Log::Error("Mesh collider '" + c->gameObject().name() + "' has a triangle index (" +
                                   std::to_string(index) + ") beyond its " + std::to_string(count) +
                                   " vertices; the mesh is left out",
                               c->gameObject().name());
                    return;
                }
            }
            e.mesh = mesh;
            e.meshTrianglesPending = true;
            // Bullet reads the vertex and index arrays in place; `mesh` keeps them alive.
            e.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(triangles), reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->indices.data())),
                static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(count),
                reinterpret_cast<btScalar*>(const_cast<Vector3*>(mesh->vertices.data())),
                static_cast<int>(sizeof(Vector3)));
            btVector3 lo, hi;
            const bool box = MeshBox(*mesh, lo, hi);
            // Has to be set before the shape is constructed, because the constructor takes a
            // premade box if there is one and otherwise measures the mesh itself.
            if (box) e.meshInterface->setPremadeAabb(lo, hi);
            // Rays at an unscaled mesh go through the collider's tree and triggers walk it too, so
            // Bullet's tree (about as costly to build) waits until Bullet itself needs it.
            const bool unscaled = s == Vector3(1.0f) && mc->rayTree();
            // The last argument decides whether the tree is built here. A scaled mesh, or one
            // whose collider has no ray tree, gets it at once.
            auto bvh = std::make_unique<btBvhTriangleMeshShape>(e.meshInterface.get(), true, !unscaled);
            if (unscaled) {
                e.rayTree = mc->rayTree();
                e.bulletTreePending = true;
                // MeshBox gave no box, so the constructor measured one; it is read here while bvh
                // still owns the shape.
                if (!box) {
                    lo = bvh->getLocalAabbMin();
                    hi = bvh->getLocalAabbMax();
                }
                e.bulletOrderPending = true;
                e.bulletOrderLo = lo;
                e.bulletOrderHi = hi;
                e.shape = std::move(bvh);
            } else {
                e.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(s));
                // The scaled shape only points at the inner one, so the entry has to own both.
                e.innerShape = std::move(bvh);
            }
            break;
        }
    }
}

bool Shapes::MeshBox(const CollisionMesh& mesh, btVector3& lo, btVector3& hi) {
    // The support search's best dot product along each axis, both ways; the first corner that
    // beats the best so far wins, so of +0 and -0 the first met is kept.
    btVector3 best[2] = {btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT),
                         btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT)};
    btVector3 corner[2] = {btVector3(0, 0, 0), btVector3(0, 0, 0)};  // [0] the largest, [1] the smallest
    const btScalar limit = btScalar(1e17);  // past this the search's own box leaves triangles out
    for (const std::uint32_t index : mesh.indices) {
        const Vector3& v = mesh.vertices[index];
        // Written as a negated test so that NaN is refused too. Returning here leaves lo and hi
        // unset.
        if (!(std::fabs(v.x) < limit && std::fabs(v.y) < limit && std::fabs(v.z) < limit)) return false;
        const btScalar c[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k) {
            if (c[k] > best[0][k]) {
                best[0][k] = c[k];
                corner[0][k] = c[k];
            }
            // The minimum is found as the largest negated value, with the real coordinate kept
            // apart: x values 2, -3, 1 end with best 2 and 3, corners 2 and -3.
            if (-c[k] > best[1][k]) {
                best[1][k] = -c[k];
                corner[1][k] = c[k];
            }
        }
    }
    // The shape's margin is zero; adding it is what turns a -0 top into +0.
    const btScalar margin = 0;
    for (int k = 0; k < 3; ++k) {
        hi[k] = corner[0][k] + margin;
        lo[k] = corner[1][k] - margin;
    }
    return !mesh.indices.empty();
}

void Shapes::BulletTree(ColliderEntry& e) {
    // The flag is set only where the shape is a plain btBvhTriangleMeshShape, which makes the cast
    // below valid, and clearing it means the tree is built once per Build.
    if (!e.bulletTreePending) return;
    e.bulletTreePending = false;
    static_cast<btBvhTriangleMeshShape&>(*e.shape).buildOptimizedBvh();
}

void Shapes::BulletTrees(const btCollisionObject& object) {
    if (object.getUserIndex() == kColliderKind) {
        BulletTree(*static_cast<ColliderEntry*>(object.getUserPointer()));
    } else if (object.getUserIndex() == kBodyKind) {
        for (ColliderEntry* s : static_cast<const BodyEntry*>(object.getUserPointer())->solids) BulletTree(*s);
    }
}

float Shapes::Volume(const ColliderEntry& e) {
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere:
            return 4.18879f * e.radius * e.radius * e.radius;
        case Collider::Shape::Box:
            return 8.0f * e.halfExtents.x * e.halfExtents.y * e.halfExtents.z;
        case Collider::Shape::Capsule:
            // Both caps make one sphere and the cylinder is twice halfSegment long: radius 1 and
            // halfSegment 1 give about 10.47.
            return 4.18879f * e.radius * e.radius * e.radius + 6.28319f * e.radius * e.radius * e.halfSegment;
        // A mesh counts as its bounding box, convex or not. The floor keeps the weight of a flat
        // mesh above zero. The shape must exist here, so an entry that Build left empty can't be
        // passed.
        case Collider::Shape::Mesh: {
            btVector3 mn, mx;
            e.shape->getAabb(btTransform::getIdentity(), mn, mx);
            const btVector3 d = mx - mn;
            return std::max(1e-9f, static_cast<float>(d.x() * d.y() * d.z()));
        }
    }
    return 1.0f;
}

}  // namespace engine::physics::detail
