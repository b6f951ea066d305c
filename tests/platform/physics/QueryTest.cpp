/*
 * Checks what a PhysicsWorld's ray casts, sphere casts and overlap queries answer, by placing
 * colliders at simple coordinates and comparing names and distances with values worked out by
 * hand. Place builds a named object carrying one collider, so a hit can be told by its object's
 * name. Several tests are tables of cases run in order on one scene: a change stays in force for
 * the cases after it, so moving or dropping a case alters what the later ones should expect.
 * StepFrames lets colliders settle or a destruction go through, while a query without a step in
 * between must see a change at once. A sphere whose radius is not set has radius 0.5, which is
 * where the many distances ending in .5 come from.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/testing/WorldTest.h"

namespace engine::physics {
namespace {

// An open cylinder along +Z from z = 0 to `length`, with an edge (not a vertex) at the bottom.
CollisionMesh Tube(float radius, float length, int sides) {
    CollisionMesh m;
    // Ring 0 fills vertices 0 to sides - 1 at z = 0 and ring 1 the next `sides` vertices at z =
    // length. The index step below counts on this order.
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < sides; ++i) {
            // The half step keeps vertices off the axis directions when `sides` is a multiple of
            // four. With 32 sides, straight down is 24 steps round, halfway between vertices 23
            // and 24. A ray going straight down from the axis then meets the middle of a flat wall
            // at radius * cos(PI / sides), a little short of `radius`.
            const float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
            m.vertices.emplace_back(radius * std::cos(a), radius * std::sin(a), ring * length);
        }
    for (int i = 0; i < sides; ++i) {
        const auto a = static_cast<std::uint32_t>(i);
        // The last side wraps round to vertex 0: with 8 sides, i = 7 joins vertices 7 and 0 and
        // closes the wall.
        const auto b = static_cast<std::uint32_t>((i + 1) % sides);
        const auto s = static_cast<std::uint32_t>(sides);
        // Two triangles make one wall, where adding s to a vertex of the first ring gives the one
        // across from it in the second. The order of the corners turns the geometric normal
        // towards the axis. Nothing covers the two ends, so a ray along the axis leaves the plain
        // tube without a hit.
        m.indices.insert(m.indices.end(), {a, s + a, b, b, s + a, s + b});
    }
    return m;
}

// A change to what lies on some layers, and the first hit a query on `mask` then finds.
struct LayerCase {
    const char* name;
    // Run once before its case's queries. An empty lambda puts a new question to the scene as the
    // earlier cases left it.
    std::function<void()> change;
    // Layer n is bit 1 << n, so (1 << 8) | (1 << 9) asks for layers 8 and 9 together.
    int mask;
    // Compared with the text the test's own lambda builds: a single name in one test, a
    // "ray/sphere" pair in the other, with "none" standing for no hit.
    const char* expected;
    // Comes last with a default, so a row names it only when the trigger handling matters.
    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal;
};

class QueryTest : public testing::WorldTest {
protected:
    PhysicsWorld& physics() { return world().Service<PhysicsWorld>(); }

    template <class C>
    C& Place(const std::string& name, const Vector3& position) {
        // The object is positioned before the collider is added, so the collider starts out in its
        // final place. The order of Place calls is also the creation order that the tests on ties
        // and overlaps rely on.
        GameObject& go = CreateObject(name);
        go.transform().SetPosition(position);
        return go.AddComponent<C>();
    }
};

TEST_F(QueryTest, RayHitsEachShapeExactly) {
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float distance;
        Vector3 normal;
    };
    // The four shapes stand 10 apart along x, so a ray down one lane can't touch the shapes in the
    // others.
    auto& sphere = Place<SphereCollider>("sphere", Vector3(0, 0, 10));
    sphere.SetRadius(2.0f);
    auto& box = Place<BoxCollider>("box", Vector3(10, 0, 10));
    // These are full sizes, not halves: the near face along z lies at 10 - 6 / 2 = 7, and the near
    // face along x at 10 - 2 / 2 = 9.
    box.SetSize(Vector3(2, 4, 6));
    auto& capsule = Place<CapsuleCollider>("capsule", Vector3(20, 0, 10));
    capsule.SetRadius(1.0f);
    // The height includes both caps: the top is at y = 6 / 2 = 3, so a ray from y = 10 travels 7.
    capsule.SetHeight(6.0f);
    auto& scaled = Place<SphereCollider>("scaled", Vector3(30, 0, 10));
    scaled.transform().SetLocalScale(Vector3(1, 3, 2));  // world radius 0.5 x 3
    // The second box ray starts at (0, 1, 10), inside the sphere of radius 2 at (0, 0, 10), so it
    // reaches the box only because a shape around the origin is passed through. The "scaled" ray
    // has a direction of length 2 and still expects 10 - 1.5 = 8.5, which shows that distances are
    // in world units and not in multiples of the direction.
    const Case cases[] = {
        {"sphere", Vector3(0, 0, 0), Vector3(0, 0, 1), 8.0f, Vector3(0, 0, -1)},
        {"box", Vector3(10, 0, 0), Vector3(0, 0, 1), 7.0f, Vector3(0, 0, -1)},
        {"box", Vector3(0, 1, 10), Vector3(1, 0, 0), 9.0f, Vector3(-1, 0, 0)},
        {"capsule", Vector3(20, 10, 10), Vector3(0, -1, 0), 7.0f, Vector3(0, 1, 0)},   // cap top at 3
        {"capsule", Vector3(15, 1, 10), Vector3(1, 0, 0), 4.0f, Vector3(-1, 0, 0)},    // side
        {"scaled", Vector3(30, 0, 0), Vector3(0, 0, 2), 8.5f, Vector3(0, 0, -1)},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // ASSERT ends the test on a miss, since the checks below read through hit.gameObject().
        ASSERT_TRUE(physics().Raycast(c.origin, c.direction, hit)) << c.name;
        EXPECT_EQ(hit.gameObject()->name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f) << c.name;
        // The expected point is rebuilt from the normalized direction, so this also ties the point
        // to the distance when the direction given is not of unit length.
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.0f, 1e-4f);
    }
}

TEST_F(QueryTest, MaxDistanceZeroDirectionAndMisses) {
    Place<SphereCollider>("sphere", Vector3(0, 0, 10));
    // The sphere's surface is at 10 - 0.5 = 9.5, so the two limits sit just short of it and just
    // past it.
    EXPECT_FALSE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), 9.49f));
    EXPECT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), 9.51f));
    // A direction of zero length can't be normalized; the query answers with no hit.
    EXPECT_FALSE(physics().Raycast(Vector3(0.0f), Vector3(0.0f)));
    EXPECT_FALSE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, -1)));
    EXPECT_FALSE(physics().Raycast(Vector3(0, 0, 20), Vector3(0, 1, 0)));
}

TEST_F(QueryTest, LayerMasksAndTheIgnoreRaycastLayer) {
    auto& near = Place<SphereCollider>("near", Vector3(0, 0, 5));
    Place<SphereCollider>("far", Vector3(0, 0, 10));
    RaycastHit hit;
    // Moving the nearer sphere to this layer hides it from a query that gives no mask. It still
    // lies in front, which the same ray with kAllLayers shows.
    near.gameObject().SetLayer(kIgnoreRaycastLayer);
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject()->name(), "far");
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit, PhysicsWorld::kInfinity, kAllLayers));
    EXPECT_EQ(hit.gameObject()->name(), "near");
    near.gameObject().SetLayer(8);
    // The mask is tested by bit: layer 8 is hit through 1 << 8 and missed through 1 << 9, although
    // the ray is the same.
    EXPECT_FALSE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit, PhysicsWorld::kInfinity, 1 << 9));
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit, PhysicsWorld::kInfinity, 1 << 8));
    EXPECT_EQ(hit.gameObject()->name(), "near");
}

TEST_F(QueryTest, TriggerHandlingPerQueryAndGlobal) {
    Place<SphereCollider>("trigger", Vector3(0, 0, 5)).SetIsTrigger(true);
    Place<SphereCollider>("solid", Vector3(0, 0, 10));
    // The result of the cast isn't checked here, because "solid" lies on the line behind the
    // trigger and gives each of these queries something to hit.
    auto first = [&](QueryTriggerInteraction q) {
        RaycastHit hit;
        physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit, PhysicsWorld::kInfinity, kDefaultRaycastLayers, q);
        return hit.gameObject()->name();
    };
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "trigger");  // the default hits triggers
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), "solid");
    // The world's setting decides only for UseGlobal. Ignore skipped the trigger while the setting
    // was on, and Collide hits it now that it is off.
    physics().SetQueriesHitTriggers(false);
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "solid");
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), "trigger");
}

TEST_F(QueryTest, BufferedHitsAreNearestFirstWithTiesInCreationOrder) {
    // Created out of distance order, with the farthest first, so a query that returned hits as
    // they were created would fail.
    Place<SphereCollider>("d", Vector3(0, 0, 40));
    Place<SphereCollider>("b1", Vector3(0, 0, 20));
    Place<SphereCollider>("a", Vector3(0, 0, 10));
    Place<SphereCollider>("b2", Vector3(0, 0, 20));  // same distance as b1, created later
    std::array<RaycastHit, 3> buffer;
    // Four spheres lie on the line and the buffer holds three. The farthest, "d", must be the one
    // left out even though it was created first.
    const int n = physics().RaycastNonAlloc(Vector3(0.0f), Vector3(0, 0, 1), buffer);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(buffer[0].gameObject()->name(), "a");
    EXPECT_EQ(buffer[1].gameObject()->name(), "b1");
    EXPECT_EQ(buffer[2].gameObject()->name(), "b2");
    const auto all = physics().RaycastAll(Vector3(0.0f), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].gameObject()->name(), "d");
    EXPECT_FLOAT_EQ(all[3].distance, 39.5f);
    std::array<RaycastHit, 10> big;
    // Here the range cuts the list and not the buffer: 9.5 and twice 19.5 lie within 20, while
    // 39.5 doesn't.
    EXPECT_EQ(physics().RaycastNonAlloc(Vector3(0.0f), Vector3(0, 0, 1), big, 20.0f), 3);
}

TEST_F(QueryTest, RaysStartingInsideConvexShapesPassThroughThem) {
    Place<SphereCollider>("sphere", Vector3(0.0f));
    Place<BoxCollider>("box", Vector3(0.0f));
    Place<CapsuleCollider>("capsule", Vector3(0.0f));
    auto& hull = Place<MeshCollider>("hull", Vector3(0.0f));
    // The mesh itself is an open tube, but its convex hull is closed, with a cap at z = 1 that the
    // ray crosses on its way out. That crossing must not count as a hit.
    hull.SetMesh(Tube(0.8f, 1.0f, 8));
    hull.SetConvex(true);
    Place<SphereCollider>("beyond", Vector3(0, 0, 10));
    // The ray starts at z = 0.1 because the hull begins at z = 0: the origin has to be properly
    // inside all four shapes and not on a face of one.
    const auto all = physics().RaycastAll(Vector3(0, 0, 0.1f), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].gameObject()->name(), "beyond");
}

TEST_F(QueryTest, RayFromInsideATubeHitsItsWall) {
    auto& tube = Place<MeshCollider>("tube", Vector3(0.0f));
    // With 32 sides the flat walls lie 3 * cos(PI / 32), about 2.986, from the axis. The 0.014
    // between that and the radius is far more than the 1e-3 allowed, so a wrong wall position
    // would show.
    tube.SetMesh(Tube(3.0f, 20.0f, 32));
    tube.gameObject().SetTag("tube");
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vector3(0, 0, 10), Vector3(0, -1, 0), hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject().tag(), "tube");
    EXPECT_NEAR(hit.distance, 3.0f * std::cos(Mathf::PI / 32), 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);  // facing the ray's origin, inwards
    // Unlimited distance and an oblique ray from outside.
    ASSERT_TRUE(physics().Raycast(Vector3(0, 50, 10), Vector3(0, -1, 0), hit));
    // From outside the ray meets the top wall first, at y of about 2.986. The normal points up
    // here as it did at the bottom wall, so it is turned towards the ray's origin whichever side
    // of a triangle is hit.
    EXPECT_NEAR(hit.distance, 50.0f - 3.0f * std::cos(Mathf::PI / 32), 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(QueryTest, QueriesSeeMovedTransformsAndBodies) {
    auto& sphere = Place<SphereCollider>("sphere", Vector3(0, 0, 10));
    RaycastHit hit;
    EXPECT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    // No step runs between the move and the next cast, so the query itself has to pick up the new
    // position: 20 - 0.5 = 19.5.
    sphere.transform().SetPosition(Vector3(0, 0, 20));
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    // The body is added to an object whose collider already exists, and the next hit must name it
    // at once.
    auto& rb = sphere.gameObject().AddComponent<Rigidbody>();
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody.get(), &rb);
    sphere.SetEnabled(false);
    EXPECT_FALSE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    // A kept hit reads empty once its collider is gone.
    sphere.SetEnabled(true);
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    Object::Destroy(sphere.gameObject());
    // The destruction gets a frame to go through before the kept hit is read again.
    StepFrames(1);
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.gameObject(), nullptr);
}

// Queries between changes skip re-reading poses when nothing changed; each change below must
// still be seen by the very next query.
TEST_F(QueryTest, EveryChangeBetweenQueriesIsSeen) {
    GameObject& holder = CreateObject("holder");
    GameObject& other = CreateObject("other");
    other.transform().SetPosition(Vector3(0, 0, 30));
    auto& sphere = Place<SphereCollider>("sphere", Vector3(0, 0, 10));  // radius 0.5
    // The parent is still at the origin, so the sphere stays at z = 10 and the first casts give
    // 9.5.
    sphere.transform().SetParent(holder.transform());
    GameObject& carrier = CreateObject("carrier");
    carrier.transform().SetPosition(Vector3(5, 0, 0));
    auto& rb = carrier.AddComponent<Rigidbody>();
    // A kinematic body isn't moved by forces, so the carrier stays where the cases put it.
    rb.SetIsKinematic(true);
    // A second lane at x = 5 holds a collider that belongs to a body through its parent. Even at
    // radius 2, the sphere at x = 0 doesn't reach it.
    GameObject& part = CreateObject("part", &carrier.transform());
    part.transform().SetLocalPosition(Vector3(0, 0, 10));
    part.AddComponent<SphereCollider>();
    // Despite its name this is +Z, the direction all casts in this test take.
    const Vector3 down(0, 0, 1);
    // Distance of the nearest hit along +Z from `origin`, -1 for none.
    auto cast = [&](const Vector3& origin, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
        RaycastHit hit;
        return physics().Raycast(origin, down, hit, PhysicsWorld::kInfinity, kDefaultRaycastLayers, q) ? hit.distance
                                                                                                      : -1.0f;
    };
    const Vector3 o(0.0f);
    EXPECT_NEAR(cast(o), 9.5f, 1e-4f);
    EXPECT_NEAR(cast(o), 9.5f, 1e-4f);  // nothing changed
    struct Case {
        const char* name;
        std::function<void()> change;
        Vector3 origin;
        float distance;
        // Set only in the two trigger rows. Ignore makes the sphere vanish from the query while it
        // is a trigger and return once it is solid.
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal;
    };
    // Distances follow from the sum of the moves. With the parent at z = 2 and scaled by 2 along
    // z, local z = 12 lands at 2 + 2 * 12 = 26, and the radius doubles to 1, giving 25. In the
    // second lane, body z = 3 plus local z = 4 is 7, giving 6.5. "old parent moved" must change
    // nothing, which shows that the sphere no longer follows it, and "body gone" keeps 6.5 because
    // the collider outlives its body's being disabled.
    const Case cases[] = {
        {"own position", [&] { sphere.transform().SetLocalPosition(Vector3(0, 0, 12)); }, o, 11.5f},
        {"parent position", [&] { holder.transform().SetPosition(Vector3(0, 0, 2)); }, o, 13.5f},
        {"parent scale", [&] { holder.transform().SetLocalScale(Vector3(1, 1, 2)); }, o, 25.0f},  // z 26, radius 1
        {"reparent", [&] { sphere.transform().SetParent(&other.transform(), false); }, o, 41.5f},  // local values kept: 30 + 12 - 0.5
        {"new parent moved", [&] { other.transform().SetPosition(Vector3(0, 0, 31)); }, o, 42.5f},
        {"old parent moved", [&] { holder.transform().SetPosition(Vector3(0, 0, 50)); }, o, 42.5f},
        {"new parent back", [&] { other.transform().SetPosition(Vector3(0, 0, 30)); }, o, 41.5f},
        {"parent's layer, recursively", [&] { other.SetLayerRecursively(kIgnoreRaycastLayer); }, o, -1.0f},
        {"parent's layer back", [&] { other.SetLayerRecursively(0); }, o, 41.5f},
        {"layer", [&] { sphere.gameObject().SetLayer(kIgnoreRaycastLayer); }, o, -1.0f},
        {"layer back", [&] { sphere.gameObject().SetLayer(0); }, o, 41.5f},
        {"trigger", [&] { sphere.SetIsTrigger(true); }, o, -1.0f, QueryTriggerInteraction::Ignore},
        {"solid again", [&] { sphere.SetIsTrigger(false); }, o, 41.5f, QueryTriggerInteraction::Ignore},
        {"disabled", [&] { sphere.SetEnabled(false); }, o, -1.0f},
        {"enabled", [&] { sphere.SetEnabled(true); }, o, 41.5f},
        {"shape", [&] { sphere.SetRadius(2.0f); }, o, 40.0f},
        {"body part", [] {}, Vector3(5, 0, 0), 9.5f},
        {"body moved", [&] { carrier.transform().SetPosition(Vector3(5, 0, 3)); }, Vector3(5, 0, 0), 12.5f},
        {"body part moved", [&] { part.transform().SetLocalPosition(Vector3(0, 0, 4)); }, Vector3(5, 0, 0), 6.5f},
        {"body gone", [&] { rb.SetEnabled(false); }, Vector3(5, 0, 0), 6.5f},
        {"static part moved", [&] { part.transform().SetLocalPosition(Vector3(0, 0, 6)); }, Vector3(5, 0, 0), 8.5f},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_NEAR(cast(c.origin, c.q), c.distance, 1e-4f) << c.name;
        // The first cast has to notice the change; this one runs with nothing changed since and
        // must give the same answer.
        EXPECT_NEAR(cast(c.origin, c.q), c.distance, 1e-4f) << c.name << " (again)";
    }
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vector3(5, 0, 0), down, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);  // the disabled body no longer carries it
}

// A cast kept in a memo after it found nothing answers again only while nothing it could hit can
// have changed: each case changes the world (right before the cast, or settled into the resting
// tree by steps first) after the memo kept a miss, and the memo's ray and sphere cast must answer
// as casts without one do.
TEST_F(QueryTest, KeptMissesAnswerOnlyWhileNothingTheyCouldHitChanged) {
    // The ball is about 8.63 from the line at (1.5, 1.5), since the offsets are 8.5 and 1.5. It
    // misses at radius 0.5 and reaches the line at radius 9, which one case uses to bring it there
    // without a move.
    auto& ball = Place<SphereCollider>("ball", Vector3(10, 0, 10));  // radius 0.5, off the line
    // One triangle over half its box: the line passes the other half, which the triangle covers
    // when turned about z in place (the same bounds to the bit).
    CollisionMesh half;
    // The slanted edge runs along x + y = 2 while the line has x + y = 3, about 0.71 away, so even
    // the sphere of radius 0.25 slips by. Turned half round about z and moved to (2, 2), the
    // corners become (2, 2), (0, 2) and (2, 0), which covers the line. Both triangles fill the
    // same square from 0 to 2, so comparing bounds alone wouldn't reveal the change.
    half.vertices = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 2, 0)};
    half.indices = {0, 1, 2};
    auto& plate = Place<MeshCollider>("plate", Vector3(0, 0, 20));
    plate.SetMesh(half);
    const Vector3 origin(1.5f, 1.5f, 0), along(0, 0, 1);
    // One memo for each kind of cast, kept for the whole test and given the same origin,
    // direction, length and mask each time.
    CastMemo rayMemo, sphereMemo;
    // "ray/sphere" first hits with the memos, or "none".
    auto casts = [&](bool kept) {
        RaycastHit hit;
        std::string out = (kept ? physics().Raycast(origin, along, hit, 30.0f, kDefaultRaycastLayers, rayMemo)
                                : physics().Raycast(origin, along, hit, 30.0f))
                              ? hit.gameObject()->name()
                              : "none";
        out += "/";
        out += (kept ? physics().SphereCast(origin, 0.25f, along, hit, 30.0f, kDefaultRaycastLayers, sphereMemo)
                     : physics().SphereCast(origin, 0.25f, along, hit, 30.0f))
                   ? hit.gameObject()->name()
                   : "none";
        return out;
    };
    // Filled by the case that places the box and used by the later one that switches it off, so
    // those two must keep their order.
    GameObject* arrival = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        // True lets steps run between the change and the cast, so the change has already been
        // taken in by the time the memo is asked. False casts straight after the change.
        bool settle;
        const char* expected;
    };
    // The changes come mostly in pairs that put a collider on the line and take it off again, so
    // that the memos have a miss to keep before the next one arrives. The last trigger rows expect
    // the ball to be hit, because these casts leave the trigger setting at its default.
    const Case cases[] = {
        {"nothing changed", [] {}, false, "none/none"},
        {"nothing changed, settled", [] {}, true, "none/none"},
        {"the ball onto the line", [&] { ball.transform().SetPosition(Vector3(1.5f, 1.5f, 10)); }, false, "ball/ball"},
        {"the ball off it", [&] { ball.transform().SetPosition(Vector3(10, 0, 10)); }, false, "none/none"},
        {"the ball onto the line, settled", [&] { ball.transform().SetPosition(Vector3(1.5f, 1.5f, 10)); }, true,
         "ball/ball"},
        {"the ball off it, settled", [&] { ball.transform().SetPosition(Vector3(10, 0, 10)); }, true, "none/none"},
        {"the plate turned in place",
         [&] { plate.transform().SetPositionAndRotation(Vector3(2, 2, 20), Quaternion(0, 0, 0, 1)); }, false,
         "plate/plate"},
        {"the plate back, settled",
         [&] { plate.transform().SetPositionAndRotation(Vector3(0, 0, 20), Quat::identity); }, true, "none/none"},
        {"the plate turned in place, settled",
         [&] { plate.transform().SetPositionAndRotation(Vector3(2, 2, 20), Quaternion(0, 0, 0, 1)); }, true,
         "plate/plate"},
        {"the plate back", [&] { plate.transform().SetPositionAndRotation(Vector3(0, 0, 20), Quat::identity); }, false,
         "none/none"},
        {"the ball grown over the line, settled", [&] { ball.SetRadius(9.0f); }, true, "ball/ball"},
        {"the ball shrunk, settled", [&] { ball.SetRadius(0.5f); }, true, "none/none"},
        {"an arrival on the line, settled",
         [&] { arrival = &Place<BoxCollider>("arrival", Vector3(1.5f, 1.5f, 5)).gameObject(); }, true,
         "arrival/arrival"},
        {"the arrival gone, settled", [&] { arrival->SetActive(false); }, true, "none/none"},
        {"the ball onto the line on an ignored layer, settled",
         [&] {
             // The ball now lies on the line but outside the mask, so the miss stays right. The
             // next case only changes the layer and moves nothing, and the kept miss has to give
             // way to that alone.
             ball.gameObject().SetLayer(kIgnoreRaycastLayer);
             ball.transform().SetPosition(Vector3(1.5f, 1.5f, 10));
         },
         true, "none/none"},
        {"the ball's layer back, settled", [&] { ball.gameObject().SetLayer(0); }, true, "ball/ball"},
        {"the ball a trigger, settled", [&] { ball.SetIsTrigger(true); }, true, "ball/ball"},
        {"the ball off the line, settled", [&] { ball.transform().SetPosition(Vector3(10, 0, 10)); }, true,
         "none/none"},
        {"the ball back on it, a trigger", [&] { ball.transform().SetPosition(Vector3(1.5f, 1.5f, 10)); }, false,
         "ball/ball"},
    };
    for (const Case& c : cases) {
        // These steps belong to the previous case's change: it has settled before the memos are
        // filled, so only this case's change is new to them.
        StepFrames(3);  // what rests settles
        casts(true);    // the memos keep a miss
        c.change();
        if (c.settle) StepFrames(3);
        EXPECT_EQ(casts(true), c.expected) << c.name;
        // Asked after the memo casts, this shows that the expected text is what the scene really
        // gives, so a failure above alone points to the memo.
        EXPECT_EQ(casts(false), c.expected) << c.name << " (no memo)";
    }
}

// Rays walk the broadphase's tree of moving objects only when it may hold something they can hit:
// each case moves, relayers or retriggers the mover (or wakes the resting far sphere) and casts at
// once, after steps that settled what rests.
TEST_F(QueryTest, RaysSeeMovingObjectsWheneverTheyCanHitThem) {
    auto& far = Place<SphereCollider>("far", Vector3(0, 0, 20));
    // The two spheres start on separate layers, so a mask can ask for the resting one, the moving
    // one or both.
    far.gameObject().SetLayer(8);
    auto& mover = Place<SphereCollider>("mover", Vector3(0, 0, 10));
    mover.gameObject().SetLayer(9);
    float z = 10.0f;
    auto keepMoving = [&] {  // a few steps, moving every frame, so it never rests
        for (int i = 0; i < 4; ++i) {
            // Switches between two values that a float holds exactly, so the comparison with == is
            // reliable. Four switches bring z back to 10.0 at the end of each call.
            z = z == 10.0f ? 10.5f : 10.0f;
            mover.transform().SetPosition(Vector3(0, 0, z));
            StepFrames(1);
        }
    };
    auto first = [&](int mask, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) -> std::string {
        RaycastHit hit;
        if (!physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit, PhysicsWorld::kInfinity, mask, q)) return "none";
        return hit.gameObject()->name();
    };
    // The mover stays a trigger from its sixth row on, so later rows that pass Collide would hit
    // it if the mask let it through; its layer alone must keep it out. Once the far sphere is at z
    // = 5 its surface at 4.5 lies before the mover's at 9.5 or later, and "far" is the right
    // answer even with both on the same layer.
    const LayerCase cases[] = {
        {"the resting one alone", [] {}, 1 << 8, "far"},
        {"the mover on its layer", [] {}, 1 << 9, "mover"},
        {"both layers", [] {}, (1 << 8) | (1 << 9), "mover"},
        {"mover relayered", [&] { mover.gameObject().SetLayer(8); }, 1 << 8, "mover"},
        {"mover a trigger, triggers ignored", [&] { mover.SetIsTrigger(true); }, 1 << 8, "far",
         QueryTriggerInteraction::Ignore},
        {"mover a trigger, triggers hit", [] {}, 1 << 8, "mover", QueryTriggerInteraction::Collide},
        {"mover back on its layer", [&] { mover.gameObject().SetLayer(9); }, 1 << 8, "far",
         QueryTriggerInteraction::Collide},
        {"resting one moved in front", [&] { far.transform().SetPosition(Vector3(0, 0, 5)); }, 1 << 8, "far",
         QueryTriggerInteraction::Collide},
        // Both trees walked: the nearer resting one wins over the mover behind it.
        {"both layers, the resting one in front", [] {}, (1 << 8) | (1 << 9), "far"},
        // The resting tree walked only when it holds the query's layers: the one placed anew on
        // the mover's layer, then settled back into it (the next case's steps) in front.
        {"resting one onto the mover's layer", [&] { far.gameObject().SetLayer(9); }, 1 << 9, "far",
         QueryTriggerInteraction::Collide},
        {"settled on the mover's layer", [] {}, 1 << 9, "far", QueryTriggerInteraction::Collide},
    };
    for (const LayerCase& c : cases) {
        keepMoving();
        c.change();
        EXPECT_EQ(first(c.mask, c.q), c.expected) << c.name;
        // Leaves z alone, so the next keepMoving starts from its own value again. The expected
        // name doesn't change, since half a unit never alters which sphere is in front.
        mover.transform().SetPosition(Vector3(0, 0, z == 10.0f ? 10.5f : 10.0f));  // moved since the step
        EXPECT_EQ(first(c.mask, c.q), c.expected) << c.name << " (moved again)";
    }
}

// Buffered casts on layers that neither broadphase tree holds are answered after the push without
// their walks: each case changes what lies on the layers (arrivals, settling into the resting
// tree, relayering, triggers, bodies, leaving) and casts at once, then again after steps that
// settle what rests.
TEST_F(QueryTest, BufferedCastsSeeEveryColliderThatComesOntoTheirLayers) {
    auto& rest = Place<BoxCollider>("rest", Vector3(0, 0, 10));
    rest.gameObject().SetLayer(8);
    // Gives the box time to settle before the first case, so that the opening casts meet it at
    // rest.
    StepFrames(4);
    // "ray/sphere: first hit", or "none" for both.
    auto casts = [&](int mask, QueryTriggerInteraction q) -> std::string {
        // Both casts write to the same buffer, so each reads the first entry only when its own
        // count is above zero. Otherwise the sphere cast could report what the ray left there.
        std::array<RaycastHit, 4> buffer;
        std::string out;
        const int rays = physics().RaycastNonAlloc(Vector3(0.0f), Vector3(0, 0, 1), buffer, 50.0f, mask, q);
        out += rays > 0 ? buffer[0].gameObject()->name() : "none";
        const int spheres = physics().SphereCastNonAlloc(Vector3(0.0f), 0.5f, Vector3(0, 0, 1), buffer, 50.0f, mask, q);
        out += "/";
        out += spheres > 0 ? buffer[0].gameObject()->name() : "none";
        return out;
    };
    // The two pointers are filled by the cases that create these objects and used by later rows,
    // so those rows depend on the order of the table.
    GameObject* arrival = nullptr;
    GameObject* carrier = nullptr;
    // By the last row the box on layer 9 and the body are both inactive. The mask ~0 therefore
    // finds "rest" at z = 10, although the other two were nearer.
    const LayerCase cases[] = {
        {"a layer nothing is on", [] {}, 1 << 9, "none/none"},
        {"the resting one's layer", [] {}, 1 << 8, "rest/rest"},
        {"an arrival on the empty layer",
         [&] {
             arrival = &Place<BoxCollider>("arrival", Vector3(0, 0, 5)).gameObject();
             // The collider exists before its layer is set, so this case covers both an arrival
             // and a change of layer with no query in between.
             arrival->SetLayer(9);
         },
         1 << 9, "arrival/arrival"},
        {"the resting one relayered", [&] { rest.gameObject().SetLayer(10); }, 1 << 10, "rest/rest"},
        {"its old layer", [] {}, 1 << 8, "none/none"},
        {"the arrival a trigger, triggers ignored", [&] { arrival->GetComponent<BoxCollider>()->SetIsTrigger(true); },
         1 << 9, "none/none", QueryTriggerInteraction::Ignore},
        {"the arrival a trigger, triggers hit", [] {}, 1 << 9, "arrival/arrival", QueryTriggerInteraction::Collide},
        {"a body's part on another empty layer",
         [&] {
             carrier = &CreateObject("carrier");
             // Without gravity the body stays on the line through the 150 steps; if it fell, the
             // second cast of the case would miss its part.
             carrier->AddComponent<Rigidbody>().SetUseGravity(false);  // it falls asleep and rests
             GameObject& part = CreateObject("part", &carrier->transform());
             part.transform().SetLocalPosition(Vector3(0, 0, 3));
             // Here the layer is set before the collider is added, the other way round from the
             // box on layer 9.
             part.SetLayer(11);
             part.AddComponent<BoxCollider>();
         },
         1 << 11, "part/part"},
        {"the arrival gone", [&] { arrival->SetActive(false); }, 1 << 9, "none/none", QueryTriggerInteraction::Collide},
        {"the body gone", [&] { carrier->SetActive(false); }, 1 << 11, "none/none"},
        {"every layer", [] {}, ~0, "rest/rest"},
    };
    for (const LayerCase& c : cases) {
        c.change();
        EXPECT_EQ(casts(c.mask, c.q), c.expected) << c.name;
        StepFrames(150);  // what rests settles into the resting tree, a body once asleep
        // The same question after settling must get the same answer, so a collider can't drop out
        // of the queries when it stops being new or moving.
        EXPECT_EQ(casts(c.mask, c.q), c.expected) << c.name << " (settled)";
    }
}

// A collider comes under a body when an ancestor of it is reparented below the body, and leaves it
// the same way; queries see the body at once and the collider follows the body's moves.
TEST_F(QueryTest, AncestorReparentingMovesCollidersInAndOutOfBodies) {
    GameObject& carrier = CreateObject("carrier");
    auto& rb = carrier.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    GameObject& arm = CreateObject("arm");
    // The collider sits two levels below the future body, so the reparenting below touches neither
    // its object nor its direct parent link.
    GameObject& hand = CreateObject("hand", &arm.transform());
    hand.transform().SetLocalPosition(Vector3(0, 0, 10));
    hand.AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Both the carrier and the arm are at the origin, so the collider doesn't move. Only the body
    // it belongs to changes, and a query that watched positions alone would miss it.
    arm.transform().SetParent(&carrier.transform(), false);
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody.get(), &rb);
    // The collider follows its new body: 5 + 10 - 0.5 = 14.5.
    carrier.transform().SetPosition(Vector3(0, 0, 5));
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    // With its local values kept, the arm is back at the origin and the hit returns to 9.5.
    arm.transform().SetParent(nullptr, false);
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    // Moving the carrier after the parting must leave the distance at 9.5, which shows that no
    // link to the body remains.
    carrier.transform().SetPosition(Vector3(0, 0, 0));
    ASSERT_TRUE(physics().Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(QueryTest, SphereCasts) {
    Place<SphereCollider>("sphere", Vector3(0, 0, 10));
    auto& box = Place<BoxCollider>("box", Vector3(5, 0, 10));
    box.SetSize(Vector3(2.0f));
    auto& tube = Place<MeshCollider>("tube", Vector3(-10, 0, 0));
    tube.SetMesh(Tube(3.0f, 20.0f, 32));
    RaycastHit hit;
    ASSERT_TRUE(physics().SphereCast(Vector3(0.0f), 1.0f, Vector3(0, 0, 1), hit));
    // A sphere cast measures how far the centre travels: the two surfaces touch when the centres
    // are 1 + 0.5 apart, so 10 - 1.5 = 8.5. The contact point lies on the surface that was hit, at
    // z = 9.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.point - Vector3(0, 0, 9.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    ASSERT_TRUE(physics().SphereCast(Vector3(5, 0, 0), 0.5f, Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.gameObject()->name(), "box");
    // The near face is at 10 - 1 = 9, less the cast radius of 0.5. The box and mesh distances are
    // given a wider tolerance than the sphere's.
    EXPECT_NEAR(hit.distance, 8.5f, 2e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Down inside the tube, as a landing probe does.
    ASSERT_TRUE(physics().SphereCast(Vector3(-10, 0, 10), 0.05f, Vector3(0, -1, 0), hit, 10.0f));
    EXPECT_EQ(hit.gameObject()->name(), "tube");
    EXPECT_NEAR(hit.distance, 3.0f * std::cos(Mathf::PI / 32) - 0.05f, 2e-3f);
    // Starting overlapping: distance 0 and point zero; the ray along the same line misses it.
    ASSERT_TRUE(physics().SphereCast(Vector3(0, 0, 8.7f), 1.0f, Vector3(0, 1, 0), hit));
    EXPECT_EQ(hit.gameObject()->name(), "sphere");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector3(0.0f));
    std::array<RaycastHit, 2> buffer;
    // The sphere is met after 5 - 1.5 = 3.5 and the box face at x = 4 after 9 - 1 = 8. The tube
    // ends near x = -7, beyond the cast sphere's edge at -6, so it isn't counted.
    EXPECT_EQ(physics().SphereCastNonAlloc(Vector3(-5, 0, 10), 1.0f, Vector3(1, 0, 0), buffer), 2);
    EXPECT_EQ(buffer[0].gameObject()->name(), "sphere");
    EXPECT_NEAR(buffer[0].distance, 3.5f, 1e-4f);
    EXPECT_EQ(buffer[1].gameObject()->name(), "box");
    EXPECT_NEAR(buffer[1].distance, 8.0f, 2e-3f);
}

// Turned boxes and capsules are met where their turn puts them, by sphere casts (from outside and
// starting inside) and overlaps alike; unturned, each probe would pass them.
TEST_F(QueryTest, SphereProbesSeeTurnedBoxesAndCapsules) {
    auto& capsule = Place<CapsuleCollider>("capsule", Vector3(0, 0, 10));
    capsule.SetHeight(4.0f);
    // The capsule now covers x from -2 to 2 and only 0.5 either way in y. Upright it would reach
    // just 0.5 in x, and the probes at x = 1.5 would pass it.
    capsule.transform().SetRotation(Quat::AngleAxis(90.0f, Vector3(0, 0, 1)));  // along x
    auto& box = Place<BoxCollider>("box", Vector3(10, 0, 10));
    box.SetSize(Vector3(4.0f, 0.5f, 0.5f));
    box.transform().SetRotation(Quat::AngleAxis(90.0f, Vector3(0, 0, 1)));  // long along y
    struct Cast {
        Vector3 from;
        float radius;
        const char* expected;
        float distance;  // 0: starting inside
        float tolerance;
    };
    // The outside distances are depth less half the thickness less the cast radius: 10 - 0.5 -
    // 0.25 = 9.25 for the capsule and 10 - 0.25 - 0.2 = 9.55 for the box. The rows that start
    // inside allow no tolerance, so their distance must be exactly 0.
    const Cast casts[] = {
        {Vector3(1.5f, 0, 0), 0.25f, "capsule", 9.25f, 1e-4f},
        {Vector3(1.5f, 0, 10), 0.1f, "capsule", 0.0f, 0.0f},
        {Vector3(10, 1.5f, 0), 0.2f, "box", 9.55f, 2e-3f},
        {Vector3(10, 1.5f, 10), 0.1f, "box", 0.0f, 0.0f},
    };
    for (const Cast& c : casts) {
        RaycastHit hit;
        ASSERT_TRUE(physics().SphereCast(c.from, c.radius, Vector3(0, 0, 1), hit)) << c.expected << " " << c.distance;
        EXPECT_EQ(hit.gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, c.tolerance) << c.expected;
    }
    EXPECT_EQ(physics().OverlapSphere(Vector3(1.5f, 0, 10), 0.1f).size(), 1u);
    EXPECT_EQ(physics().OverlapSphere(Vector3(10, 1.5f, 10), 0.1f).size(), 1u);
    EXPECT_EQ(physics().OverlapSphere(Vector3(0, 1.5f, 10), 0.1f).size(), 0u);  // where it would lie unturned
}

TEST_F(QueryTest, OverlapSphereAndBoxInCreationOrder) {
    Place<SphereCollider>("a", Vector3(0, 0, 0));
    Place<BoxCollider>("b", Vector3(2, 0, 0));
    Place<SphereCollider>("c", Vector3(10, 0, 0));
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // The sphere "a" ends at x = 0.5 and the box "b" begins at 1.5. From x = 1, a radius of 0.6
    // reaches both and 0.4 reaches neither.
    EXPECT_EQ(names(physics().OverlapSphere(Vector3(1, 0, 0), 0.6f)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names(physics().OverlapSphere(Vector3(1, 0, 0), 0.4f)), std::vector<std::string>{});
    // The second argument holds half sizes: the box spans x from 2.3 to 9.7 and so overlaps "b",
    // which ends at 2.5, and "c", which begins at 9.5.
    EXPECT_EQ(names(physics().OverlapBox(Vector3(6, 0, 0), Vector3(3.7f, 1, 1))), (std::vector<std::string>{"b", "c"}));
    std::array<Collider*, 1> one{};
    // Both "a" and "b" lie within reach, but the result counts the entries written and not the
    // colliders found. The first created fills the only place.
    EXPECT_EQ(physics().OverlapSphereNonAlloc(Vector3(1, 0, 0), 5.0f, one), 1);
    EXPECT_EQ(one[0]->gameObject().name(), "a");
}

TEST_F(QueryTest, BoundsFollowShapeAndScale) {
    auto& sphere = Place<SphereCollider>("sphere", Vector3(1, 2, 3));
    sphere.SetCenter(Vector3(0, 1, 0));
    sphere.transform().SetLocalScale(Vector3(2.0f));
    const Bounds b = sphere.bounds();
    // The collider's centre is scaled before the position is added: y = 2 + 2 * 1 = 4. The radius
    // doubles to 1, which puts the top at 5.
    EXPECT_NEAR(glm::length(b.center - Vector3(1, 4, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.top(), 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(sphere.worldRadius(), 1.0f);
    sphere.SetEnabled(false);
    // A disabled collider reports bounds of zero size, so callers can't take them for its last
    // extent.
    EXPECT_EQ(sphere.bounds().size(), Vector3(0.0f));
}

TEST_F(QueryTest, StaticFacadeUsesTheCurrentWorld) {
    Place<SphereCollider>("sphere", Vector3(0, 0, 10));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(0, 0, 1), hit));
    // Compares addresses: the facade must lead to the fixture's own service and not to another
    // world that happens to answer alike.
    EXPECT_EQ(&Physics::World(), &physics());
}

TEST_F(QueryTest, BadMeshIsLoggedAndLeftOut) {
    CollisionMesh bad;
    bad.vertices = {Vector3(0.0f), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    // Two of the three indices are valid and the ray would pass through the intended triangle at z
    // = 5, so the miss comes from the mesh being left out and not from the aim.
    bad.indices = {0, 1, 7};
    Place<MeshCollider>("bad", Vector3(0, 0, 5)).SetMesh(bad);
    EXPECT_FALSE(physics().Raycast(Vector3(0.2f, 0.2f, 0), Vector3(0, 0, 1)));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Mesh collider 'bad' has a triangle index (7) beyond its 3 vertices; the mesh is left out"));

    // Past the triangles Bullet's compressed tree can number, its walks would read beyond the mesh.
    CollisionMesh huge;
    huge.vertices = bad.vertices;
    huge.indices.resize(3 * (CollisionMesh::MaxTriangles + 1));
    // Repeats the same valid triangle 0, 1, 2 throughout, so the count, one above the limit, is
    // the only thing that can get this mesh refused.
    for (std::size_t i = 0; i < huge.indices.size(); ++i) huge.indices[i] = static_cast<std::uint32_t>(i % 3);
    Place<MeshCollider>("huge", Vector3(0, 0, 5)).SetMesh(huge);
    EXPECT_FALSE(physics().Raycast(Vector3(0.2f, 0.2f, 0), Vector3(0, 0, 1)));
    RaycastHit hit;
    // The sphere cast and the overlap are asked as well as the ray, since a mesh that is left out
    // has to be absent from all three kinds of query.
    EXPECT_FALSE(physics().SphereCast(Vector3(0.2f, 0.2f, 0), 0.5f, Vector3(0, 0, 1), hit, 10.0f));
    EXPECT_TRUE(physics().OverlapSphere(Vector3(0.2f, 0.2f, 5), 0.5f).empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Mesh collider 'huge' has 2097153 triangles, more than the 2097152 a "
                                                "mesh collider takes; the mesh is left out"));
}

}  // namespace
}  // namespace engine::physics
