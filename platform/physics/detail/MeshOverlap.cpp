#include "platform/physics/detail/MeshOverlap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/Collider.h"
#include "platform/physics/detail/Geometry.h"
#include "platform/physics/detail/Shapes.h"

namespace engine::physics::detail {

namespace {

// How far a failed hint steps towards the probe before the tree walk takes over.
constexpr int kMaxHintSteps = 8;
// How far ahead of the probe a new hint is sought, in steps it took since last time.
constexpr btScalar kLead = btScalar(2);

// A trigger's shape in the mesh's frame. Spheres and capsules are measured exactly, as a point or
// a segment within reach of a triangle.
struct Probe {
    const btConvexShape& shape;
    const btTransform& local;  // in the mesh's frame
    bool rounded = false;      // a sphere or capsule: its core and radius below
    glm::dvec3 p{0.0}, q{0.0};
    bool point = false;  // p == q: a sphere
    double reach = 0.0;  // radius + triangle margin + touch distance
    double reach2 = 0.0;

    // `centred`: a sphere whose centre is `local`'s origin, its core as the full change gives it.
    Probe(const btConvexShape& s, const btTransform& l, bool centred, btScalar triangleMargin, btScalar touch)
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
        if (centred) {
            p = q = Dv(l.getOrigin());
            point = true;
        } else {
            p = Dv(l * -half);
            q = Dv(l * half);
            point = p == q;
        }
        reach = radius + static_cast<double>(triangleMargin) + static_cast<double>(touch);
        reach2 = reach * reach;
    }
};

// Whether a sphere or capsule comes within reach of one triangle, by the exact measures.
[[gnu::noinline]] bool RoundedTouchesTriangle(const Probe& probe, const glm::dvec3& a, const glm::dvec3& b,
                                              const glm::dvec3& c) {
    const glm::dvec3 n = glm::cross(b - a, c - a);
    const double area = glm::length(n);
    if (area > 0.0) {  // both ends beyond reach on one side of the triangle's plane
        const double dp = glm::dot(probe.p - a, n) / area;
        // A point's two ends differ at most in the sign of a zero, which no comparison sees.
        const double dq = probe.point ? dp : glm::dot(probe.q - a, n) / area;
        if ((dp > probe.reach && dq > probe.reach) || (dp < -probe.reach && dq < -probe.reach)) return false;
    }
    const double reach2 = probe.reach2;
    if (probe.point) {
        // A sphere: the distance to the triangle bounds the full measure from above, and decides
        // alone unless it lies at the reach itself, where the edges' own rounding could tip it.
        const double d2 = Geometry::PointTriangleDistanceSq(probe.p, a, b, c);
        if (d2 <= reach2) return true;
        if (d2 > reach2 * (1.0 + 1e-9) + 1e-18) return false;
    }
    return Geometry::SegmentTriangleDistanceSq(probe.p, probe.q, a, b, c) <= reach2;
}

// Whether another convex shape comes within the touch distance of one triangle, margins included:
// by the closest points the contact generation would find.
[[gnu::noinline]] bool ClosestPointsTouch(const Probe& probe, const btVector3& a, const btVector3& b,
                                          const btVector3& c, btScalar triangleMargin, btScalar touch) {
    btTriangleShape triangle(a, b, c);
    triangle.setMargin(triangleMargin);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&probe.shape, &triangle, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = probe.local;
    input.m_transformB = btTransform::getIdentity();
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return !closest.m_hasResult || closest.m_distance <= touch;  // none found: deep inside
}

// Whether a sphere probe whose settled test applies (see TouchesTriangle) comes within reach of the
// triangle of `terms`: near a corner, over the inside or well off an edge settles it, else the
// exact measure.
[[gnu::always_inline]] inline bool SphereTouchesTriangle(const Probe& probe, const Geometry::SettledTerms& terms) {
    const int settled = Geometry::PointTriangleSettled(probe.p, terms, probe.reach2);
    if (settled >= 0) return settled == 1;
    return RoundedTouchesTriangle(probe, terms.a, terms.b, terms.c);
}

// Whether a sphere probe may take the settled test: settled beyond is past the exact measure's
// allowance while the reach is not tiny.
bool SettlesAsSphere(const Probe& probe) { return probe.point && probe.reach2 > 1e-12; }

// Whether the probe comes within the touch distance of one triangle, margins included. Inline: the
// common case, a sphere settled without the exact measure, is a few dozen operations.
[[gnu::always_inline]] inline bool TouchesTriangle(const Probe& probe, const btVector3& a, const btVector3& b,
                                                   const btVector3& c, btScalar triangleMargin, btScalar touch) {
    if (!probe.rounded) return ClosestPointsTouch(probe, a, b, c, triangleMargin, touch);
    const glm::dvec3 da = Dv(a), db = Dv(b), dc = Dv(c);
    if (SettlesAsSphere(probe)) return SphereTouchesTriangle(probe, Geometry::SettledTerms(da, db, dc));
    return RoundedTouchesTriangle(probe, da, db, dc);
}

// Triangle `index` of `mesh` as Bullet's tree hands it to its callbacks (unscaled: each corner
// times one).
inline void TriangleCorners(const CollisionMesh& mesh, int index, btVector3 (&corners)[3]) {
    for (int j = 0; j < 3; ++j) {
        const Vector3& v = mesh.vertices[mesh.indices[3 * static_cast<std::size_t>(index) + static_cast<std::size_t>(j)]];
        corners[j] = btVector3(v.x, v.y, v.z);
    }
}

// The deepest contact a detector reports.
struct DeepestContact final : btDiscreteCollisionDetectorInterface::Result {
    btScalar depth = BT_LARGE_FLOAT;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar d) override { depth = std::min(depth, d); }
};

// What Bullet's single-object sweep against a triangle mesh reports of each triangle's hit.
struct SweepBridge final : btTriangleConvexcastCallback {
    btCollisionWorld::ConvexResultCallback& result;
    const btCollisionObject* object = nullptr;
    SweepBridge(const btConvexShape& shape, const btTransform& from, const btTransform& to, const btTransform& meshWorld,
                btScalar margin, btCollisionWorld::ConvexResultCallback& r)
        : btTriangleConvexcastCallback(&shape, from, to, meshWorld, margin), result(r) {}
    btScalar reportHit(const btVector3& normal, const btVector3& point, btScalar fraction, int part,
                       int triangle) override {
        if (!(fraction <= result.m_closestHitFraction)) return fraction;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = part;
        info.m_triangleIndex = triangle;
        btCollisionWorld::LocalConvexResult hit(object, &info, normal, point, fraction);
        return result.addSingleResult(hit, true);
    }
};

// The contact threshold of the manifold Bullet's dispatcher makes for a pair of these shapes.
btScalar ContactThreshold(const btCollisionDispatcher& dispatcher, const btCollisionShape& a,
                          const btCollisionShape& b) {
    if (!(dispatcher.getDispatcherFlags() & btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD))
        return gContactBreakingThreshold;
    return btMin(a.getContactBreakingThreshold(gContactBreakingThreshold),
                 b.getContactBreakingThreshold(gContactBreakingThreshold));
}

bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

}  // namespace

void BulletLeaves(ColliderEntry& mesh) {
    if (!mesh.bulletOrderPending) return;
    mesh.bulletOrder = TriangleTree::BulletOrder(*mesh.mesh, mesh.bulletOrderLo, mesh.bulletOrderHi, &mesh.bulletBoxes);
    mesh.bulletQuantizer = std::make_unique<btQuantizedBvh>();
    mesh.bulletQuantizer->setQuantizationValues(mesh.bulletOrderLo, mesh.bulletOrderHi);
    mesh.bulletOrderPending = false;
}

namespace {

// Bullet's pair test of a sphere and a triangle mesh, triangle by triangle: as its convex-concave
// pair, the sphere's box in the mesh's frame, grown by the mesh's margin (the pair test asks for no
// closest points beyond contact), bounds the triangles, and each is met by the sphere-triangle
// test with the contact threshold of the pair's manifold.
class SphereContact {
public:
    SphereContact(const btSphereShape& sphere, const btTransform& sphereWorld, const ColliderEntry& mesh,
                  const btTransform& meshWorld, const btCollisionDispatcher& dispatcher)
        : sphere_(sphere), mesh_(mesh), dispatcher_(dispatcher), margin_(mesh.shape->getMargin()) {
        sphere.getAabb(meshWorld.inverse() * sphereWorld, lo_, hi_);
        const btVector3 extra(margin_, margin_, margin_);
        hi_ += extra;
        lo_ -= extra;
        input_.m_maximumDistanceSquared = btScalar(BT_LARGE_FLOAT);
        input_.m_transformA = sphereWorld;
        input_.m_transformB = meshWorld;
    }
    const btVector3& lo() const { return lo_; }
    const btVector3& hi() const { return hi_; }

    // Whether the test finds a contact of negative distance with triangle `index`.
    bool Overlaps(int index) {
        btVector3 corners[3];
        TriangleCorners(*mesh_.mesh, index, corners);
        if (!TestTriangleAgainstAabb2(corners, lo_, hi_)) return false;
        // Worked out at the first triangle met: most spheres meet none.
        if (!thresholdKnown_) {
            threshold_ = ContactThreshold(dispatcher_, sphere_, *mesh_.shape);
            thresholdKnown_ = true;
        }
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(margin_);
        SphereTriangleDetector detector(const_cast<btSphereShape*>(&sphere_), &triangle, threshold_);
        DeepestContact contact;
        detector.getClosestPoints(input_, contact, nullptr, false);
        return contact.depth < 0;
    }

private:
    const btSphereShape& sphere_;
    const ColliderEntry& mesh_;
    const btCollisionDispatcher& dispatcher_;
    btScalar margin_;
    btVector3 lo_, hi_;
    btDiscreteCollisionDetectorInterface::ClosestPointInput input_;
    btScalar threshold_ = 0;
    bool thresholdKnown_ = false;
};

// A sweep of a sphere against a triangle mesh as btCollisionWorld::objectQuerySingleInternal sets
// it up: the ends in the mesh's frame and the sphere's box turned into it, which is its margin (its
// radius) about a zero origin whatever the turn.
struct MeshSweep {
    btVector3 from, to, boxMin, boxMax;
    MeshSweep(btScalar radius, const btVector3& fromWorld, const btVector3& toWorld, const btTransform& meshWorld) {
        const btTransform toMesh = meshWorld.inverse();
        from = toMesh * fromWorld;
        to = toMesh * toWorld;
        const btScalar margin = radius;
        const btVector3 origin(0, 0, 0), extent(margin, margin, margin);
        boxMin = origin - extent;
        boxMax = origin + extent;
    }
    // Non-finite values may round a box and its parent apart: Bullet's own walk decides then.
    bool AllFinite() const { return Finite(from) && Finite(to) && Finite(boxMin) && Finite(boxMax); }
};

// Every triangle of the collider's tree that Bullet's box-cast walk may visit (and more), into
// `out`. A leaf's quantized box reaches past its triangle's by the widening of thin boxes and two
// quantization steps a side, and the walk's ray test rounds otherwise than the tree's: the tree's
// boxes are grown by that much more than the cast box. A step is the quantized box's extent (the
// shape's box and a margin of one each side, widened by at most a step more) over 65,533; four are
// allowed.
void AlongCast(const ColliderEntry& mesh, const btVector3& from, const btVector3& to, const btVector3& boxMin,
               const btVector3& boxMax, std::vector<int>& out) {
    const btVector3 extent = mesh.bulletOrderHi - mesh.bulletOrderLo;
    const btScalar step = (extent[extent.maxAxis()] + btScalar(8)) / btScalar(65533);
    // The ends' largest coordinate, by a chain the compiler keeps free of branches.
    btVector3 ends = from.absolute();
    ends.setMax(to.absolute());
    const btScalar reach = std::max(std::max(btScalar(1), ends.x()), std::max(ends.y(), ends.z()));
    const btScalar room = 4 * step + btScalar(0.002) + btScalar(1e-5) * reach;
    const btVector3 grow(room, room, room);
    out.clear();
    mesh.rayTree->AlongBox(from, to, boxMin - grow, boxMax + grow, out);
}

// Keeps of `triangles` those whose leaves Bullet's box-cast walk visits, in its order. Every inner
// node of Bullet's tree holds its leaves' boxes and the walk's tests pass any box around a passing
// one (their values round monotonically), so a leaf that passes is one the walk reaches.
void KeepBulletsVisits(const ColliderEntry& mesh, const btVector3& from, const btVector3& to, const btVector3& boxMin,
                       const btVector3& boxMax, std::vector<int>& triangles) {
    const btQuantizedBvh& quantizer = *mesh.bulletQuantizer;
    // The walk's ray, as btQuantizedBvh's box cast sets it up.
    btVector3 direction = to - from;
    direction.safeNormalize();
    const btScalar lambdaMax = direction.dot(to - from);
    for (int k = 0; k < 3; ++k)
        direction[k] = direction[k] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[k];
    const unsigned sign[3] = {direction[0] < 0.0, direction[1] < 0.0, direction[2] < 0.0};
    btVector3 sweptMin = from, sweptMax = from;
    sweptMin.setMin(to);
    sweptMax.setMax(to);
    sweptMin += boxMin;
    sweptMax += boxMax;
    unsigned short queryLo[3], queryHi[3];
    quantizer.quantizeWithClamp(queryLo, sweptMin, 0);
    quantizer.quantizeWithClamp(queryHi, sweptMax, 1);
    std::erase_if(triangles, [&](int index) {
        const TriangleTree::QuantizedBox& leaf = mesh.bulletBoxes[static_cast<std::size_t>(index)];
        if (!testQuantizedAabbAgainstQuantizedAabb(queryLo, queryHi, leaf.lo, leaf.hi)) return true;
        const btVector3 bounds[2] = {quantizer.unQuantize(leaf.lo) - boxMax, quantizer.unQuantize(leaf.hi) - boxMin};
        btScalar param = 1.0;
        return !btRayAabb2(from, direction, sign, bounds, param, 0.0f, lambdaMax);
    });
    const std::vector<int>& rank = mesh.bulletOrder;
    std::sort(triangles.begin(), triangles.end(), [&rank](int a, int b) {
        return rank[static_cast<std::size_t>(a)] < rank[static_cast<std::size_t>(b)];
    });
}

// Bullet's sweep of each of `triangles` in turn, reported as its single-object sweep reports it
// (`allowedPenetration` 0).
void SweepTriangles(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                    const ColliderEntry& mesh, const btCollisionObject* owner, const btTransform& meshWorld,
                    btCollisionWorld::ConvexResultCallback& result, const std::vector<int>& triangles) {
    SweepBridge bridge(shape, from, to, meshWorld, mesh.shape->getMargin(), result);
    bridge.object = owner;
    bridge.m_hitFraction = result.m_closestHitFraction;
    bridge.m_allowedPenetration = 0;
    for (const int index : triangles) {
        btVector3 corners[3];
        TriangleCorners(*mesh.mesh, index, corners);
        bridge.processTriangle(corners, 0, index);
    }
}

}  // namespace

bool SphereOverlapsMesh(const btSphereShape& sphere, const btTransform& sphereWorld, const ColliderEntry& mesh,
                        const btTransform& meshWorld, const btCollisionDispatcher& dispatcher) {
    SphereContact contact(sphere, sphereWorld, mesh, meshWorld, dispatcher);
    // Any triangle met with a contact of negative distance settles it.
    return mesh.rayTree->FirstInBox(contact.lo(), contact.hi(), [&](int index) { return contact.Overlaps(index); }) >= 0;
}

void BulletBoxCastTriangles(ColliderEntry& mesh, const btVector3& from, const btVector3& to, const btVector3& boxMin,
                            const btVector3& boxMax, std::vector<int>& out) {
    BulletLeaves(mesh);
    AlongCast(mesh, from, to, boxMin, boxMax, out);
    KeepBulletsVisits(mesh, from, to, boxMin, boxMax, out);
}

SphereCast CastSphereAtMesh(btScalar radius, const btVector3& fromPoint, const btVector3& toPoint, ColliderEntry& mesh,
                            const btCollisionObject* owner, const btTransform& meshWorld,
                            const btCollisionDispatcher& dispatcher, btCollisionWorld::ConvexResultCallback& result,
                            std::vector<int>& scratch) {
    const MeshSweep sweep(radius, fromPoint, toPoint, meshWorld);
    if (!sweep.AllFinite()) return SphereCast::Unanswered;
    // The triangles along the cast hold those the sphere's box at the start meets.
    AlongCast(mesh, sweep.from, sweep.to, sweep.boxMin, sweep.boxMax, scratch);
    if (scratch.empty()) return SphereCast::Swept;  // most casts pass no triangle: nothing to report
    BulletLeaves(mesh);
    // Made only now: most casts never need them. The identity basis is the one an identity
    // quaternion makes, to the bit.
    btSphereShape sphere(radius);
    const btTransform from(btMatrix3x3::getIdentity(), fromPoint), to(btMatrix3x3::getIdentity(), toPoint);
    SphereContact contact(sphere, from, mesh, meshWorld, dispatcher);
    for (const int index : scratch)
        if (contact.Overlaps(index)) return SphereCast::Overlapping;
    KeepBulletsVisits(mesh, sweep.from, sweep.to, sweep.boxMin, sweep.boxMax, scratch);
    SweepTriangles(sphere, from, to, mesh, owner, meshWorld, result, scratch);
    return SphereCast::Swept;
}

std::vector<ColliderEntry::MeshTriangle> MeshTriangles(const CollisionMesh& mesh) {
    // Corners at the same place are one, so that triangles join across split vertices too: each
    // vertex takes the place of the first vertex at its bits, found in a flat open table (a
    // course builds thousands of triangles a piece; node-based maps and sorting the vertices cost
    // more than the rest of the piece's build).
    const std::size_t vertexCount = mesh.vertices.size();
    const auto place = [&mesh](std::uint32_t i) {
        const Vector3& v = mesh.vertices[i];
        return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                            std::bit_cast<std::uint32_t>(v.z)};
    };
    constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    const std::size_t tableSize = std::bit_ceil(2 * vertexCount + 2);
    const int shift = 64 - std::countr_zero(tableSize);
    std::vector<std::uint32_t> firstAt(tableSize, kEmpty);
    std::vector<std::uint32_t> placeOf(vertexCount);
    std::size_t places = 0;
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        const auto bits = place(i);
        const std::uint64_t h = ((std::uint64_t{bits[0]} * 0x9E3779B97F4A7C15ull + bits[1]) * 0xC2B2AE3D27D4EB4Full +
                                 bits[2]) * 0x9E3779B97F4A7C15ull;
        std::size_t at = static_cast<std::size_t>(h >> shift);  // the table holds two slots at least
        while (firstAt[at] != kEmpty && place(firstAt[at]) != bits) at = (at + 1) & (tableSize - 1);
        if (firstAt[at] == kEmpty) {
            firstAt[at] = i;
            placeOf[i] = static_cast<std::uint32_t>(places++);
        } else {
            placeOf[i] = placeOf[firstAt[at]];
        }
    }
    const std::size_t count = mesh.triangleCount();
    std::vector<ColliderEntry::MeshTriangle> triangles(count);
    // Each edge, by its two places (the lower first), keeps the first triangle met on it and its
    // edge there in another flat open table; the second triangle met links the two, later ones
    // stay unlinked. Triangles and their edges are met in order, so these are the first two.
    struct EdgeSlot {
        std::uint64_t places = ~std::uint64_t{0};  // none: an edge's lower place is below its higher
        int triangle = 0;
        int edge = 0;  // -1 once linked
    };
    constexpr std::uint64_t kNoEdge = ~std::uint64_t{0};
    const std::size_t edgeSlots = std::bit_ceil(4 * count + 2);  // at most three edges in four slots
    const int edgeShift = 64 - std::countr_zero(edgeSlots);
    std::vector<EdgeSlot> edges(edgeSlots);
    for (std::size_t t = 0; t < count; ++t) {
        const std::uint32_t* corners = &mesh.indices[3 * t];
        triangles[t].centre = (mesh.vertices[corners[0]] + mesh.vertices[corners[1]] + mesh.vertices[corners[2]]) / 3.0f;
        const std::uint32_t at[3] = {placeOf[corners[0]], placeOf[corners[1]], placeOf[corners[2]]};
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = at[k];
            const std::uint32_t b = at[k == 2 ? 0 : k + 1];
            if (a == b) continue;
            const std::uint64_t ends = (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
            std::size_t i = static_cast<std::size_t>((ends * 0x9E3779B97F4A7C15ull) >> edgeShift);
            while (edges[i].places != kNoEdge && edges[i].places != ends) i = (i + 1) & (edgeSlots - 1);
            EdgeSlot& slot = edges[i];
            if (slot.places == kNoEdge) {
                slot = EdgeSlot{ends, static_cast<int>(t), k};
            } else if (slot.edge >= 0) {
                triangles[static_cast<std::size_t>(slot.triangle)].across[static_cast<std::size_t>(slot.edge)] =
                    static_cast<int>(t);
                triangles[t].across[static_cast<std::size_t>(k)] = slot.triangle;
                slot.edge = -1;
            }
        }
    }
    return triangles;
}

bool ConvexTouchesMesh(const btConvexShape& probe, const btTransform& probeWorld, ColliderEntry& mesh,
                       const btTransform& meshWorld, btScalar touch, ColliderEntry::TouchHint& hint) {
    // The tree is of the unscaled triangles; a scaled mesh wraps it.
    auto* tree = static_cast<btBvhTriangleMeshShape*>(mesh.innerShape ? mesh.innerShape.get() : mesh.shape.get());
    const btVector3 scale = mesh.innerShape ? mesh.shape->getLocalScaling() : btVector3(1, 1, 1);
    // A sphere needs only its centre in the mesh's frame (its core and its box are that point): the
    // full change adds its turned zero offset to the centre, which leaves a coordinate other than
    // zero as it is. A centre on a plane of the frame takes the full change, sign of zero and all.
    const btVector3 centre = (probeWorld.getOrigin() - meshWorld.getOrigin()) * meshWorld.getBasis();
    const bool sphere = probe.getShapeType() == SPHERE_SHAPE_PROXYTYPE && centre.x() != btScalar(0) &&
                        centre.y() != btScalar(0) && centre.z() != btScalar(0);
    const btTransform local =
        sphere ? btTransform(btMatrix3x3::getIdentity(), centre) : meshWorld.inverseTimes(probeWorld);
    const CollisionMesh& triangles = *mesh.mesh;
    const btScalar margin = tree->getMargin();
    const Probe shape(probe, local, sphere, margin, touch);
    // Scaling by ones changes nothing; most meshes are unscaled.
    const bool scaled = mesh.innerShape != nullptr;
    const auto scaledBy = [&](const Vector3& v) { return scaled ? ToBt(v) * scale : ToBt(v); };
    auto touches = [&](int index) {
        const auto at = [&](int corner) {
            return scaledBy(triangles.vertices[triangles.indices[static_cast<std::size_t>(3 * index + corner)]]);
        };
        return TouchesTriangle(shape, at(0), at(1), at(2), margin, touch);
    };
    // The hint's triangle is tried at almost every step: a sphere against an unscaled mesh keeps its
    // triangle's terms for the settled test (the same test on the same values).
    auto touchesHinted = [&](int index) {
        if (scaled || !SettlesAsSphere(shape)) return touches(index);
        if (hint.termsTriangle != index || hint.termsMesh != mesh.mesh) {
            const auto at = [&](int corner) {
                return Dv(ToBt(triangles.vertices[triangles.indices[static_cast<std::size_t>(3 * index + corner)]]));
            };
            hint.terms = Geometry::SettledTerms(at(0), at(1), at(2));
            if (hint.termsMesh != mesh.mesh) hint.termsMesh = mesh.mesh;
            hint.termsTriangle = index;
        }
        return SphereTouchesTriangle(shape, hint.terms);
    };
    // Where the probe heads: as far on again as it came since last time.
    const btVector3 heading = local.getOrigin() + (local.getOrigin() - hint.centre) * kLead;
    hint.centre = local.getOrigin();
    const int last = hint.triangle;
    if (last >= 0 && static_cast<std::size_t>(last) < triangles.triangleCount()) {
        // The triangle that touched last time most often still does.
        if (touchesHinted(last)) return true;
        // Else one on the way: step across edges while a neighbour's centre comes nearer where the
        // probe heads, and try where that ends, a hint that lasts the next steps too.
        if (mesh.meshTrianglesPending) {
            mesh.meshTriangles = MeshTriangles(triangles);
            mesh.meshTrianglesPending = false;
        }
        if (mesh.meshTriangles.size() == triangles.triangleCount()) {
            const auto distance = [&](int index) {
                return (scaledBy(mesh.meshTriangles[static_cast<std::size_t>(index)].centre) - heading).length2();
            };
            int at = last;
            int from = -1;  // farther than `at`, so never the next
            btScalar nearest = distance(at);
            for (int steps = 0; steps < kMaxHintSteps; ++steps) {
                int next = -1;
                for (const int n : mesh.meshTriangles[static_cast<std::size_t>(at)].across) {
                    if (n < 0 || n == from) continue;
                    const btScalar d = distance(n);
                    if (d < nearest) {
                        nearest = d;
                        next = n;
                    }
                }
                if (next < 0) break;
                from = at;
                at = next;
            }
            if (at != last && touches(at)) {
                hint.triangle = at;
                return true;
            }
        }
    }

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
    if (!scaled && mesh.rayTree) {  // the collider's own tree; Bullet's may not be built
        const int found = mesh.rayTree->FirstInBox(lo, hi, touches);
        if (found >= 0) hint.triangle = found;
        return found >= 0;
    }
    Shapes::BulletTree(mesh);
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
        if (search.found) hint.triangle = search.index;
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
                hint.triangle = node.getTriangleIndex();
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
