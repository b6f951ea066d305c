// A trigger's hint, stepped across triangle neighbours from where it last touched, gives the same
// answers as the plain tree walk; a sphere's centre settled against a triangle without the exact
// measure agrees with it. Sphere overlaps and sweeps that walk the collider's tree answer as
// Bullet's pair test and sweep on Bullet's own tree, to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/physics/detail/Geometry.h"
#include "platform/physics/detail/MeshOverlap.h"
#include "platform/runtime/Math.h"

namespace engine::physics::detail {
namespace {

// The lower half of a tube along +Z, each triangle with corners of its own (neighbours share only
// their corners' places).
std::shared_ptr<CollisionMesh> HalfTube(float radius, float length, int sides, int rings) {
    auto m = std::make_shared<CollisionMesh>();
    const auto at = [&](int r, int i) {
        const float a = Mathf::PI + Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        return Vector3(radius * std::cos(a), radius * std::sin(a), length * static_cast<float>(r) / static_cast<float>(rings));
    };
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < sides; ++i)
            for (const Vector3& v : {at(r, i), at(r + 1, i), at(r, i + 1), at(r, i + 1), at(r + 1, i), at(r + 1, i + 1)}) {
                m->indices.push_back(static_cast<std::uint32_t>(m->vertices.size()));
                m->vertices.push_back(v);
            }
    return m;
}

// Bullet's view of `m`'s arrays, read in place.
std::unique_ptr<btTriangleIndexVertexArray> Triangles(const CollisionMesh& m) {
    return std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(m.triangleCount()), reinterpret_cast<int*>(const_cast<std::uint32_t*>(m.indices.data())),
        3 * static_cast<int>(sizeof(std::uint32_t)), static_cast<int>(m.vertices.size()),
        reinterpret_cast<btScalar*>(const_cast<Vector3*>(m.vertices.data())), static_cast<int>(sizeof(Vector3)));
}

TEST(MeshOverlapTest, TriangleNeighboursAreFoundAcrossSplitCorners) {
    const auto mesh = HalfTube(2.0f, 4.0f, 4, 2);
    const auto triangles = MeshTriangles(*mesh);
    ASSERT_EQ(triangles.size(), 16u);
    // The first ring's first quad: its first half borders only the other (its other edges lie on
    // the tube's rim and its end), which borders the next ring's first quad and the next side's.
    EXPECT_EQ(triangles[0].across, (std::array<int, 3>{-1, 1, -1}));
    EXPECT_EQ(triangles[1].across, (std::array<int, 3>{0, 8, 2}));
}

TEST(MeshOverlapTest, TriangleNeighboursAreTheFirstTwoOnEachEdgeOfASoup) {
    // Triangles drawn at random from a few places, each corner a vertex of its own or a shared
    // one: edges met by one, two or many triangles, in either direction, and collapsed ones.
    std::mt19937 rng(7);
    const std::vector<Vector3> places = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {-0.0f, 2, 0}, {2, 2, 2}};
    CollisionMesh m;
    for (const Vector3& p : places) m.vertices.push_back(p);
    std::vector<std::uint32_t> placeOf(places.size());
    for (std::uint32_t i = 0; i < places.size(); ++i) placeOf[i] = i;
    std::uniform_int_distribution<std::uint32_t> pick(0, static_cast<std::uint32_t>(places.size() - 1));
    for (int t = 0; t < 300; ++t)
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t p = pick(rng);
            if (rng() % 2) {
                m.indices.push_back(p);
            } else {
                m.indices.push_back(static_cast<std::uint32_t>(m.vertices.size()));
                m.vertices.push_back(places[p]);
                placeOf.push_back(p);
            }
        }
    const auto triangles = MeshTriangles(m);
    ASSERT_EQ(triangles.size(), m.triangleCount());
    // An edge's neighbour: of the sides (3 * triangle + edge) on the same two places, the other of
    // the first two in side order; none for a later side, a lone one or a collapsed edge.
    const auto ends = [&](std::size_t side) {
        const std::uint32_t a = placeOf[m.indices[side]];
        const std::uint32_t b = placeOf[m.indices[side - side % 3 + (side % 3 + 1) % 3]];
        return std::pair(std::min(a, b), std::max(a, b));
    };
    int linked = 0;
    for (std::size_t side = 0; side < 3 * m.triangleCount(); ++side) {
        std::vector<std::size_t> same;
        if (ends(side).first != ends(side).second)
            for (std::size_t other = 0; other < 3 * m.triangleCount(); ++other)
                if (ends(other) == ends(side)) same.push_back(other);
        int expected = -1;
        if (same.size() >= 2 && same[0] == side) expected = static_cast<int>(same[1] / 3);
        if (same.size() >= 2 && same[1] == side) expected = static_cast<int>(same[0] / 3);
        linked += expected >= 0;
        ASSERT_EQ(triangles[side / 3].across[side % 3], expected) << "side " << side;
    }
    EXPECT_GT(linked, 20);
}

TEST(MeshOverlapTest, HintedAnswersMatchTheWalkAlongATube) {
    ColliderEntry tube;
    tube.mesh = HalfTube(2.0f, 20.0f, 16, 76);
    const CollisionMesh& m = *tube.mesh;
    tube.meshInterface = Triangles(m);
    tube.shape = std::make_unique<btBvhTriangleMeshShape>(tube.meshInterface.get(), true);
    tube.meshTriangles = MeshTriangles(m);
    const btSphereShape sphere(0.5f);

    // The mesh placed turned and moved, and not; riders sweep along the wall at heights in and out
    // of reach, swaying across it, run off the tube's end and come back.
    btTransform turned(btQuaternion(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.7f), btVector3(5.0f, -3.0f, 40.0f));
    int touched = 0, missed = 0;
    for (const btTransform& meshWorld : {btTransform::getIdentity(), turned}) {
        for (int rider = 0; rider < 12; ++rider) {
            ColliderEntry::TouchHint hint;
            hint.mesh = &tube;
            const float height = 0.3f + 0.05f * static_cast<float>(rider);  // centre above the wall
            for (int step = 0; step < 70; ++step) {
                const float z = -1.5f + 0.4f * static_cast<float>(step % 60);
                const float sway = 0.6f * std::sin(0.3f * static_cast<float>(step + rider));
                const float angle = -0.5f * Mathf::PI + sway * static_cast<float>(rider % 3);
                const float r = 2.0f - height;
                // Rider 0 rides the bottom line exactly (x = 0 in the mesh's frame).
                const btVector3 centre(rider == 0 ? 0.0f : r * std::cos(angle), r * std::sin(angle), z);
                const btTransform probeWorld = meshWorld * btTransform(btQuaternion::getIdentity(), centre);
                ColliderEntry::TouchHint fresh;
                const bool walked = ConvexTouchesMesh(sphere, probeWorld, tube, meshWorld, 1e-3f, fresh);
                const bool hinted = ConvexTouchesMesh(sphere, probeWorld, tube, meshWorld, 1e-3f, hint);
                ASSERT_EQ(hinted, walked) << "rider " << rider << " step " << step;
                (walked ? touched : missed)++;
            }
        }
    }
    EXPECT_GT(touched, 500);
    EXPECT_GT(missed, 200);
}

TEST(MeshOverlapTest, AHintKeptAcrossANewMeshAnswersForTheNewMesh) {
    // The hint keeps its triangle's terms: a collider given another mesh of as many triangles must
    // not be answered by the old one's corners.
    ColliderEntry tube;
    const auto give = [&tube](float radius) {
        tube.mesh = HalfTube(radius, 20.0f, 16, 20);
        tube.meshInterface = Triangles(*tube.mesh);
        tube.shape = std::make_unique<btBvhTriangleMeshShape>(tube.meshInterface.get(), true);
        tube.meshTriangles = MeshTriangles(*tube.mesh);
    };
    const btSphereShape sphere(0.5f);
    const btTransform probeWorld(btQuaternion::getIdentity(), btVector3(0.1f, -1.7f, 10.0f));
    ColliderEntry::TouchHint hint;
    hint.mesh = &tube;
    give(2.0f);
    for (int step = 0; step < 3; ++step)  // the walk, then the hint's triangle twice
        ASSERT_TRUE(ConvexTouchesMesh(sphere, probeWorld, tube, btTransform::getIdentity(), 1e-3f, hint));
    give(3.0f);
    EXPECT_FALSE(ConvexTouchesMesh(sphere, probeWorld, tube, btTransform::getIdentity(), 1e-3f, hint));
    give(1.8f);
    EXPECT_TRUE(ConvexTouchesMesh(sphere, probeWorld, tube, btTransform::getIdentity(), 1e-3f, hint));
}

// An unscaled tube collider as the world sets one up (its ray tree, Bullet's leaf order pending),
// with Bullet's own tree built for the answers to compare with.
struct TubeCollider {
    ColliderEntry entry;
    btCollisionObject object;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    explicit TubeCollider(const btTransform& frame) {
        entry.mesh = HalfTube(2.0f, 20.0f, 16, 60);
        const CollisionMesh& m = *entry.mesh;
        entry.meshInterface = Triangles(m);
        auto shape = std::make_unique<btBvhTriangleMeshShape>(entry.meshInterface.get(), true);
        entry.rayTree = std::make_shared<TriangleTree>(m);
        entry.bulletOrderPending = true;
        entry.bulletOrderLo = shape->getLocalAabbMin();
        entry.bulletOrderHi = shape->getLocalAabbMax();
        entry.shape = std::move(shape);
        object.setCollisionShape(entry.shape.get());
        object.setWorldTransform(frame);
    }
    btBvhTriangleMeshShape& bullet() { return static_cast<btBvhTriangleMeshShape&>(*entry.shape); }
};

// Random spheres about the tube's wall: centres at the radius give or take the probe's size, in
// and past its ends, probes from tiny to large.
struct NearWall {
    std::mt19937 random{11};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    btVector3 Point(float spread) {
        const float angle = Mathf::PI * Uniform(0.9f, 2.1f);
        const float r = 2.0f + Uniform(-spread, spread);
        return btVector3(r * std::cos(angle), r * std::sin(angle), Uniform(-1.0f, 21.0f));
    }
    float Radius() { return std::pow(10.0f, Uniform(-1.5f, 0.0f)); }
};

const btTransform kTurned(btQuaternion(btVector3(0.3f, 1.0f, 0.2f).normalized(), 0.7f), btVector3(5.0f, -3.0f, 40.0f));

struct MinDistance final : btCollisionWorld::ContactResultCallback {
    btScalar distance = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        distance = std::min(distance, cp.getDistance());
        return 0;
    }
};

TEST(MeshOverlapTest, SphereOverlapsMatchBulletsPairTest) {
    for (const btTransform& frame : {btTransform::getIdentity(), kTurned}) {
        TubeCollider tube(frame);
        NearWall near;
        int overlapping = 0;
        const int count = 6000;
        for (int i = 0; i < count; ++i) {
            const float radius = near.Radius();
            btSphereShape sphere(radius);
            const btTransform at(btQuaternion::getIdentity(), frame * near.Point(1.5f * radius));
            btCollisionObject probe;
            probe.setCollisionShape(&sphere);
            probe.setWorldTransform(at);
            MinDistance expected;
            tube.world.contactPairTest(&probe, &tube.object, expected);
            const bool overlaps = SphereOverlapsMesh(sphere, at, tube.entry, frame, tube.dispatcher);
            ASSERT_EQ(overlaps, expected.distance < 0) << "sphere " << i;
            overlapping += overlaps;
        }
        EXPECT_GT(overlapping, count / 4);
        EXPECT_LT(overlapping, count * 3 / 4);
        EXPECT_TRUE(tube.entry.bulletBoxes.empty());  // an overlap needs none of Bullet's tree
    }
}

// Bullet's sweep of one object, its hit in world space.
struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    int hits = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        ++hits;
        m_closestHitFraction = r.m_hitFraction;
        normal = r.m_hitNormalLocal;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

// The triangles Bullet's own walk hands a box cast, in its order.
struct Visited final : btTriangleCallback {
    std::vector<int> triangles;
    void processTriangle(btVector3*, int, int index) override { triangles.push_back(index); }
};

TEST(MeshOverlapTest, SphereCastsMatchBulletsPairTestAndSweepHitForHit) {
    for (const btTransform& frame : {btTransform::getIdentity(), kTurned}) {
        TubeCollider tube(frame);
        NearWall near;
        std::vector<int> scratch;
        int hits = 0, visited = 0, overlapping = 0;
        const int count = 3000;
        for (int i = 0; i < count; ++i) {
            const float radius = near.Radius();
            btSphereShape sphere(radius);
            // From about the centre line or the wall towards the wall, some along it, some from
            // outside back in, some too short to reach.
            btVector3 from = i % 3 == 0 ? btVector3(near.Uniform(-0.5f, 0.5f), near.Uniform(-0.5f, 0.5f),
                                                    near.Uniform(0.0f, 20.0f))
                                        : near.Point(3.0f * radius);
            const btVector3 target = near.Point(0.2f);
            const float length = i % 5 == 0 ? near.Uniform(0.05f, 1.0f) : near.Uniform(1.0f, 6.0f);
            const btVector3 to = from + (target - from).normalized() * length;
            const btTransform start(btQuaternion::getIdentity(), frame * from);
            const btTransform end(btQuaternion::getIdentity(), frame * to);

            // Bullet: the pair test at the start, then the sweep.
            btCollisionObject probe;
            probe.setCollisionShape(&sphere);
            probe.setWorldTransform(start);
            MinDistance inside;
            tube.world.contactPairTest(&probe, &tube.object, inside);
            ClosestSweep expected;
            btCollisionWorld::objectQuerySingle(&sphere, start, end, &tube.object, tube.entry.shape.get(), frame,
                                                expected, 0);
            ClosestSweep swept;
            const SphereCast cast =
                CastSphereAtMesh(radius, start.getOrigin(), end.getOrigin(), tube.entry, &tube.object, frame,
                                 tube.dispatcher, swept, scratch);
            ASSERT_NE(cast, SphereCast::Unanswered) << "sweep " << i;
            ASSERT_EQ(cast == SphereCast::Overlapping, inside.distance < 0) << "sweep " << i;
            if (cast == SphereCast::Overlapping) {
                ++overlapping;
                continue;
            }
            ASSERT_EQ(swept.hits, expected.hits) << "sweep " << i;  // every better hit, in the same order
            if (expected.hasHit()) {
                ++hits;
                ASSERT_TRUE(Bits::Same(swept.m_closestHitFraction, expected.m_closestHitFraction)) << "sweep " << i;
                for (int k = 0; k < 3; ++k) {
                    ASSERT_TRUE(Bits::Same(swept.normal[k], expected.normal[k])) << "sweep " << i;
                    ASSERT_TRUE(Bits::Same(swept.point[k], expected.point[k])) << "sweep " << i;
                }
            }

            // The very triangles of Bullet's walk, in its order.
            const btTransform toMesh = frame.inverse();
            btVector3 boxMin, boxMax;
            sphere.getAabb(btTransform(toMesh.getBasis()), boxMin, boxMax);
            Visited walk;
            tube.bullet().performConvexcast(&walk, toMesh * start.getOrigin(), toMesh * end.getOrigin(), boxMin, boxMax);
            BulletBoxCastTriangles(tube.entry, toMesh * start.getOrigin(), toMesh * end.getOrigin(), boxMin, boxMax,
                                   scratch);
            ASSERT_EQ(scratch, walk.triangles) << "sweep " << i;
            visited += static_cast<int>(scratch.size());
        }
        EXPECT_GT(hits, count / 4);
        EXPECT_GT(overlapping, count / 10);
        EXPECT_LT(hits + overlapping, count);
        EXPECT_GT(visited, 3 * count);
    }
}

TEST(MeshOverlapTest, SettledPointTriangleAnswersAgreeWithTheMeasure) {
    using glm::dvec3;
    const dvec3 a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
    const double reach2 = 0.25;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        dvec3 p, a, b, c;
        int settled;
    };
    const Case cases[] = {
        {"over the inside, within reach", {0.5, 0.5, 0.3}, a, b, c, 1},
        {"under the inside, within reach", {0.5, 0.5, -0.3}, a, b, c, 1},
        {"over the inside, out of reach", {0.5, 0.5, 0.7}, a, b, c, 0},
        {"over the inside, at the reach", {0.5, 0.5, 0.5}, a, b, c, -1},
        {"beside an edge, out of reach", {1.0, -0.6, 0.0}, a, b, c, 0},
        {"beside the long edge, out of reach", {1.5, 1.5, 0.1}, a, b, c, 0},
        {"beside an edge, within reach", {1.0, -0.3, 0.0}, a, b, c, -1},
        {"past a corner, out of reach but near both edges' lines", {-0.45, -0.45, 0.0}, a, b, c, -1},
        {"a triangle of one point", {0.1, 0.1, 0.1}, a, a, a, -1},
        {"a triangle on a line", {0.1, 0.1, 0.1}, a, b, 2.0 * b, -1},
        {"a sliver", {1.0, 0.0, 0.1}, a, b, {1.0, 1e-4, 0.0}, -1},
        {"a triangle far larger than the reach", {0.5, 0.5, 0.1}, a, 1e5 * b, 1e5 * c, -1},
        {"a triangle far from the origin", dvec3(1e8 + 0.5, 0.5, 0.1), dvec3(1e8, 0, 0), dvec3(1e8 + 2, 0, 0),
         dvec3(1e8, 2, 0), -1},
        {"not a number", {nan, 0.5, 0.1}, a, b, c, -1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Geometry::PointTriangleSettled(k.p, k.a, k.b, k.c, reach2), k.settled) << k.name;
        if (k.settled >= 0) {
            EXPECT_EQ(Geometry::PointTriangleDistanceSq(k.p, k.a, k.b, k.c) <= reach2, k.settled == 1) << k.name;
        }
    }

    // Float corners of every shape and size, points scattered near the reach and the edges: whatever
    // is settled lies clear of the measure by its margin, and most is settled.
    std::mt19937 random(7);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int settled = 0;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        const double size = std::pow(10.0, uniform(-2.0, 2.0));
        const dvec3 origin(uniform(-1e3, 1e3), uniform(-1e3, 1e3), uniform(-1e3, 1e3));
        const auto corner = [&] {
            const dvec3 v = origin + size * dvec3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            return dvec3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
        };
        const dvec3 ta = corner(), tb = corner();
        // Every fourth triangle nearly flat: its third corner close to the first edge.
        const auto nearFirstEdge = [&] {
            return dvec3(glm::vec3(glm::mix(ta, tb, uniform(0, 1)) + dvec3(1e-3 * size * uniform(-1, 1))));
        };
        const dvec3 tc = i % 4 == 0 ? nearFirstEdge() : corner();
        const double reach = size * std::pow(10.0, uniform(-1.5, 0.5));
        // A point on the triangle (or its plane just past it), moved along the normal about the reach.
        const double u = uniform(-0.2, 1.1), v = uniform(-0.2, 1.1 - u);
        const dvec3 n = glm::cross(tb - ta, tc - ta);
        const double length = glm::length(n);
        if (!(length > 0.0)) continue;
        const double height = reach * (i % 2 == 0 ? uniform(0.0, 1.5) : 1.0 + uniform(-1e-4, 1e-4));
        const dvec3 p = ta + u * (tb - ta) + v * (tc - ta) + height * n / length;
        const double r2 = reach * reach;
        const int s = Geometry::PointTriangleSettled(p, ta, tb, tc, r2);
        if (s < 0) continue;
        ++settled;
        const double d2 = Geometry::PointTriangleDistanceSq(p, ta, tb, tc);
        if (s == 1) {
            ASSERT_LE(d2, r2 * (1.0 - 1e-5)) << "case " << i;
        } else {
            ASSERT_GT(d2, r2 * (1.0 + 1e-5)) << "case " << i;
        }
    }
    EXPECT_GT(settled, count / 4);
}

}  // namespace
}  // namespace engine::physics::detail
