#include "platform/physics/detail/MeshOverlap.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/Collider.h"

namespace engine::physics::detail {

namespace {

// Distance between the convex shape (in the mesh's frame) and one triangle, margins included.
bool TouchesTriangle(const btConvexShape& probe, const btTransform& local, const btVector3& a, const btVector3& b,
                     const btVector3& c, btScalar triangleMargin, btScalar touch) {
    btTriangleShape triangle(a, b, c);
    triangle.setMargin(triangleMargin);
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = local.getOrigin() - (a + b + c) / btScalar(3);
    // No separation of the cores (or none found, which GJK reports for shapes just touching).
    if (!btGjkEpaSolver2::Distance(&probe, local, &triangle, btTransform::getIdentity(), guess, result)) return true;
    return result.distance - probe.getMargin() - triangleMargin <= touch;
}

}  // namespace

bool IsTriangleMesh(const ColliderEntry& e) {
    return e.shape && e.mesh && !e.convexMesh && e.collider->shape() == Collider::Shape::Mesh;
}

bool ConvexTouchesMesh(const btConvexShape& probe, const btTransform& probeWorld, ColliderEntry& mesh,
                       const btTransform& meshWorld, btScalar touch) {
    // The tree is of the unscaled triangles; a scaled mesh wraps it.
    auto* tree = static_cast<btBvhTriangleMeshShape*>(mesh.innerShape ? mesh.innerShape.get() : mesh.shape.get());
    const btVector3 scale = mesh.innerShape ? mesh.shape->getLocalScaling() : btVector3(1, 1, 1);
    const btTransform local = meshWorld.inverseTimes(probeWorld);
    btVector3 lo, hi;
    probe.getAabb(local, lo, hi);
    const btVector3 pad(touch, touch, touch);
    lo -= pad;
    hi += pad;
    for (int i = 0; i < 3; ++i) {
        if (scale[i] == btScalar(0)) {  // the mesh is flat on this axis, at 0
            if (lo[i] > 0 || hi[i] < 0) return false;
            lo[i] = -BT_LARGE_FLOAT;
            hi[i] = BT_LARGE_FLOAT;
            continue;
        }
        lo[i] /= scale[i];
        hi[i] /= scale[i];
        if (lo[i] > hi[i]) std::swap(lo[i], hi[i]);
    }
    const CollisionMesh& triangles = *mesh.mesh;
    const btScalar margin = tree->getMargin();
    auto touches = [&](int index) {
        const auto at = [&](int corner) {
            return ToBt(triangles.vertices[triangles.indices[static_cast<std::size_t>(3 * index + corner)]]) * scale;
        };
        return TouchesTriangle(probe, local, at(0), at(1), at(2), margin, touch);
    };

    btOptimizedBvh* bvh = tree->getOptimizedBvh();
    if (!bvh || !bvh->isQuantized()) {
        struct Search final : btTriangleCallback {
            decltype(touches)* test;
            bool found = false;
            void processTriangle(btVector3*, int, int index) override {
                if (!found) found = (*test)(index);
            }
        } search;
        search.test = &touches;
        tree->processAllTriangles(&search, lo, hi);
        return search.found;
    }
    // The tree's stackless walk: an internal node that misses the box skips its whole subtree.
    unsigned short qlo[3], qhi[3];
    bvh->quantizeWithClamp(qlo, lo, 0);
    bvh->quantizeWithClamp(qhi, hi, 1);
    const QuantizedNodeArray& nodes = bvh->getQuantizedNodeArray();
    if (nodes.size() == 0) return false;
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int i = 0; i < count;) {
        const btQuantizedBvhNode& node = nodes[i];
        const bool overlaps =
            testQuantizedAabbAgainstQuantizedAabb(qlo, qhi, node.m_quantizedAabbMin, node.m_quantizedAabbMax);
        if (node.isLeafNode()) {
            if (overlaps && touches(node.getTriangleIndex())) return true;
            ++i;
        } else {
            i += overlaps ? 1 : node.getEscapeIndex();
        }
    }
    return false;
}

}  // namespace engine::physics::detail
