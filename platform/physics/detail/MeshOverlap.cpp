#include "platform/physics/detail/MeshOverlap.h"

#include <cstddef>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/Geometry.h"

namespace engine::physics::detail {

namespace {

// A trigger's shape in the mesh's frame. Spheres and capsules are measured exactly, as a point or
// a segment within reach of a triangle.
struct Probe {
    const btConvexShape& shape;
    const btTransform& local;  // in the mesh's frame
    bool rounded = false;      // a sphere or capsule: its core and radius below
    glm::dvec3 p{0.0}, q{0.0};
    bool point = false;  // p == q: a sphere
    double reach = 0.0;  // radius + triangle margin + touch distance

    Probe(const btConvexShape& s, const btTransform& l, btScalar triangleMargin, btScalar touch)
        : shape(s), local(l) {
        double radius = 0.0;
        btVector3 half(0, 0, 0);
        if (s.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            radius = static_cast<const btSphereShape&>(s).getRadius();
        } else if (s.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const auto& capsule = static_cast<const btCapsuleShape&>(s);
            radius = capsule.getRadius();
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
        } else {
            return;
        }
        rounded = true;
        p = Dv(l * -half);
        q = Dv(l * half);
        point = p == q;
        reach = radius + static_cast<double>(triangleMargin) + static_cast<double>(touch);
    }
};

// Whether the probe comes within the touch distance of one triangle, margins included.
bool TouchesTriangle(const Probe& probe, const btVector3& a, const btVector3& b, const btVector3& c,
                     btScalar triangleMargin, btScalar touch) {
    if (probe.rounded) {
        const glm::dvec3 da = Dv(a);
        const glm::dvec3 n = glm::cross(Dv(b) - da, Dv(c) - da);
        const double area = glm::length(n);
        if (area > 0.0) {  // both ends beyond reach on one side of the triangle's plane
            const double dp = glm::dot(probe.p - da, n) / area;
            // A point's two ends differ at most in the sign of a zero, which no comparison sees.
            const double dq = probe.point ? dp : glm::dot(probe.q - da, n) / area;
            if ((dp > probe.reach && dq > probe.reach) || (dp < -probe.reach && dq < -probe.reach)) return false;
        }
        const double reach2 = probe.reach * probe.reach;
        if (probe.point) {
            // A sphere: the distance to the triangle bounds the full measure from above, and decides
            // alone unless it lies at the reach itself, where the edges' own rounding could tip it.
            const double d2 = Geometry::PointTriangleDistanceSq(probe.p, da, Dv(b), Dv(c));
            if (d2 <= reach2) return true;
            if (d2 > reach2 * (1.0 + 1e-9) + 1e-18) return false;
        }
        const double d2 = Geometry::SegmentTriangleDistanceSq(probe.p, probe.q, da, Dv(b), Dv(c));
        return d2 <= reach2;
    }
    const btConvexShape& shape = probe.shape;
    const btTransform& local = probe.local;
    // Other shapes by the closest points the contact generation would find, margins included.
    btTriangleShape triangle(a, b, c);
    triangle.setMargin(triangleMargin);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&shape, &triangle, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = local;
    input.m_transformB = btTransform::getIdentity();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return !closest.m_hasResult || closest.m_distance <= touch;  // none found: deep inside
}

}  // namespace

bool IsTriangleMesh(const ColliderEntry& e) {
    return e.shape && e.mesh && !e.convexMesh && e.collider->shape() == Collider::Shape::Mesh;
}

bool ConvexTouchesMesh(const btConvexShape& probe, const btTransform& probeWorld, ColliderEntry& mesh,
                       const btTransform& meshWorld, btScalar touch, int& hint) {
    // The tree is of the unscaled triangles; a scaled mesh wraps it.
    auto* tree = static_cast<btBvhTriangleMeshShape*>(mesh.innerShape ? mesh.innerShape.get() : mesh.shape.get());
    const btVector3 scale = mesh.innerShape ? mesh.shape->getLocalScaling() : btVector3(1, 1, 1);
    const btTransform local = meshWorld.inverseTimes(probeWorld);
    const CollisionMesh& triangles = *mesh.mesh;
    const btScalar margin = tree->getMargin();
    const Probe shape(probe, local, margin, touch);
    auto touches = [&](int index) {
        const auto at = [&](int corner) {
            return ToBt(triangles.vertices[triangles.indices[static_cast<std::size_t>(3 * index + corner)]]) * scale;
        };
        return TouchesTriangle(shape, at(0), at(1), at(2), margin, touch);
    };
    // The triangle that touched last time most often still does.
    if (hint >= 0 && static_cast<std::size_t>(hint) < triangles.triangleCount() && touches(hint)) return true;

    // The probe's box in the tree's frame, for the walk.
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
    btOptimizedBvh* bvh = tree->getOptimizedBvh();
    if (!bvh || !bvh->isQuantized()) {
        struct Search final : btTriangleCallback {
            decltype(touches)* test;
            bool found = false;
            int index = -1;
            void processTriangle(btVector3*, int, int triangle) override {
                if (found || !(*test)(triangle)) return;
                found = true;
                index = triangle;
            }
        } search;
        search.test = &touches;
        tree->processAllTriangles(&search, lo, hi);
        if (search.found) hint = search.index;
        return search.found;
    }
    // The tree's stackless walk: an internal node that misses the box skips its whole subtree.
    unsigned short qlo[3], qhi[3];
    bvh->quantizeWithClamp(qlo, lo, 0);
    bvh->quantizeWithClamp(qhi, hi, 1);
    const QuantizedNodeArray& nodes = bvh->getQuantizedNodeArray();
    if (nodes.size() == 0) return false;
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
#if defined(__SSE2__)
    // A node's 16 bytes are its six bounds, lower then upper, and its index: one saturating
    // difference a side tells which bounds lie beyond the probe's (Bullet's test, all at once).
    static_assert(sizeof(btQuantizedBvhNode) == 16 && offsetof(btQuantizedBvhNode, m_quantizedAabbMax) == 6);
    const auto bound = [](unsigned short v) { return static_cast<short>(v); };
    const __m128i probeHi = _mm_setr_epi16(bound(qhi[0]), bound(qhi[1]), bound(qhi[2]), -1, -1, -1, -1, -1);
    const __m128i probeLo = _mm_setr_epi16(0, 0, 0, bound(qlo[0]), bound(qlo[1]), bound(qlo[2]), 0, 0);
    const auto overlap = [&](const btQuantizedBvhNode& node) {
        const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&node));
        const __m128i beyond = _mm_or_si128(_mm_subs_epu16(n, probeHi), _mm_subs_epu16(probeLo, n));
        return _mm_movemask_epi8(_mm_cmpeq_epi16(beyond, _mm_setzero_si128())) == 0xFFFF;
    };
#else
    const auto overlap = [&](const btQuantizedBvhNode& node) {
        return testQuantizedAabbAgainstQuantizedAabb(qlo, qhi, node.m_quantizedAabbMin, node.m_quantizedAabbMax) != 0;
    };
#endif
    for (int i = 0; i < count;) {
        const btQuantizedBvhNode& node = nodes[i];
        const bool overlaps = overlap(node);
        if (node.isLeafNode()) {
            if (overlaps && touches(node.getTriangleIndex())) {
                hint = node.getTriangleIndex();
                return true;
            }
            ++i;
        } else {
            i += overlaps ? 1 : node.getEscapeIndex();
        }
    }
    return false;
}

}  // namespace engine::physics::detail
