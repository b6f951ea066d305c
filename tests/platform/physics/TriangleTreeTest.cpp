// The ray tree of a triangle mesh answers exactly as Bullet's ray test of the same triangles: same
// fraction and normal, including rays that meet an edge or a vertex shared by several triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/detail/Shapes.h"
#include "platform/physics/detail/TriangleTree.h"

namespace engine::physics::detail {
namespace {

// A closed ring tube along +Z, `rings` segments long, a vertex line at the bottom.
CollisionMesh RingTube(float radius, float length, int sides, int rings) {
    CollisionMesh m;
    for (int r = 0; r <= rings; ++r)
        for (int i = 0; i < sides; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides) - 0.5f * Mathf::PI;
            m.vertices.emplace_back(radius * std::cos(a), radius * std::sin(a),
                                    length * static_cast<float>(r) / static_cast<float>(rings));
        }
    const auto s = static_cast<std::uint32_t>(sides);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t i = 0; i < s; ++i) {
            const std::uint32_t a = r * s + i;
            const std::uint32_t b = r * s + (i + 1) % s;
            m.indices.insert(m.indices.end(), {a, a + s, b, b, a + s, b + s});
        }
    return m;
}

// Ties in the order of Bullet's walk of `shape`'s tree, as the world works it out.
struct BulletTies final : TriangleTree::TieBreak {
    TriangleTree::BulletPair pair;
    int asked = 0;
    BulletTies(const CollisionMesh& mesh, const btBvhTriangleMeshShape& shape)
        : pair(mesh, shape.getLocalAabbMin(), shape.getLocalAabbMax()) {}
    bool Before(int a, int b) override {
        ++asked;
        return pair.Before(a, b);
    }
};

struct BulletClosest final : btCollisionWorld::RayResultCallback {
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

TEST(TriangleTreeTest, RaysMatchBulletsRayTestHitForHit) {
    const CollisionMesh mesh = RingTube(2.0f, 20.0f, 16, 60);
    btTriangleIndexVertexArray array(static_cast<int>(mesh.triangleCount()),
                                     reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh.indices.data())),
                                     3 * sizeof(std::uint32_t), static_cast<int>(mesh.vertices.size()),
                                     reinterpret_cast<btScalar*>(const_cast<Vector3*>(mesh.vertices.data())),
                                     sizeof(Vector3));
    btBvhTriangleMeshShape shape(&array, true);
    const TriangleTree tree(mesh);
    BulletTies ties(mesh, shape);
    btCollisionObject object;
    object.setCollisionShape(&shape);

    int hits = 0;
    int rays = 0;
    // Rays from near the centre line out through the wall, at angles that fall on vertex lines,
    // on face middles and between, at positions on ring lines and between; some along the tube,
    // some from outside, some too short to reach.
    for (int step = 0; step < 4000; ++step) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(step % 64) / 64.0f - 0.5f * Mathf::PI;
        const float z = 0.05f + 19.9f * static_cast<float>((step * 37) % 400) / 400.0f;
        const btVector3 out(std::cos(angle), std::sin(angle), 0.1f * static_cast<float>(step % 5 - 2));
        btVector3 from(0.0f, 0.0f, z);
        btScalar length = 10.0f;
        switch (step % 4) {
            case 1: from += btVector3(0.3f, -0.2f, 0.0f); break;
            case 2: from = from + out * 6.0f; length = 12.0f; break;  // from outside, back through both sides
            case 3: length = 1.9f; break;
            default: break;
        }
        const btVector3 to = step % 4 == 2 ? from - out * length : from + out * length;
        const btTransform frame(btQuaternion(btVector3(0.2f, 1.0f, 0.1f).normalized(), 0.3f), btVector3(3, -1, 7));
        object.setWorldTransform(frame);
        const btTransform start(btQuaternion::getIdentity(), frame * from);
        const btTransform end(btQuaternion::getIdentity(), frame * to);
        BulletClosest expected;
        btCollisionWorld::rayTestSingle(start, end, &object, &shape, frame, expected);

        btScalar fraction = 1;
        btVector3 normal(0, 0, 0);
        const btTransform toMesh = frame.inverse();
        const bool hit = tree.Raycast(toMesh * start.getOrigin(), toMesh * end.getOrigin(), fraction, normal, ties);
        ++rays;
        ASSERT_EQ(hit, expected.hasHit()) << "ray " << step;
        if (!hit) continue;
        ++hits;
        normal = frame.getBasis() * normal;
        ASSERT_EQ(fraction, expected.m_closestHitFraction) << "ray " << step;
        ASSERT_EQ(normal, expected.normal) << "ray " << step;
    }
    EXPECT_GT(hits, rays / 2);
    EXPECT_LT(hits, rays);
    EXPECT_GT(ties.asked, 0);  // rays through edges and vertices were settled by Bullet's order
}

// The leaves of Bullet's own tree of `mesh`, in the order its walk meets them.
std::vector<int> LeavesOfBulletsTree(CollisionMesh& mesh) {
    btTriangleIndexVertexArray array(static_cast<int>(mesh.triangleCount()), reinterpret_cast<int*>(mesh.indices.data()),
                                     3 * sizeof(std::uint32_t), static_cast<int>(mesh.vertices.size()),
                                     reinterpret_cast<btScalar*>(mesh.vertices.data()), sizeof(Vector3));
    btBvhTriangleMeshShape shape(&array, true);
    std::vector<int> rank(mesh.triangleCount(), -1);
    std::vector<TriangleTree::QuantizedBox> leafBoxes(mesh.triangleCount());
    int next = 0;
    const auto& nodes = shape.getOptimizedBvh()->getQuantizedNodeArray();
    for (int i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].isLeafNode() || rank[static_cast<std::size_t>(nodes[i].getTriangleIndex())] >= 0) continue;
        const auto t = static_cast<std::size_t>(nodes[i].getTriangleIndex());
        rank[t] = next++;
        for (int k = 0; k < 3; ++k) {
            leafBoxes[t].lo[k] = nodes[i].m_quantizedAabbMin[k];
            leafBoxes[t].hi[k] = nodes[i].m_quantizedAabbMax[k];
        }
    }
    std::vector<TriangleTree::QuantizedBox> boxes;
    const std::vector<int> worked =
        TriangleTree::BulletOrder(mesh, shape.getLocalAabbMin(), shape.getLocalAabbMax(), &boxes);
    EXPECT_EQ(worked, rank);
    // Which of two comes first, by the partitions that hold them: for every pair of a small mesh,
    // else for neighbours in the mesh (the ties rays meet), pairs far apart and pairs asked again,
    // each from partitions made for pairs before it and from none.
    const int count = static_cast<int>(mesh.triangleCount());
    std::vector<std::pair<int, int>> pairs;
    if (count <= 40) {
        for (int a = 0; a < count; ++a)
            for (int b = 0; b < count; ++b) pairs.emplace_back(a, b);
    } else {
        std::uint32_t seed = 99;
        for (int i = 0; i < 4 * count; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const int a = static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(count));
            const int b = i % 4 == 0 ? static_cast<int>((seed >> 3) % static_cast<std::uint32_t>(count))
                                     : std::min(count - 1, a + 1 + i % 3);
            pairs.emplace_back(a, b);
            if (i % 5 == 0) pairs.emplace_back(b, a);
        }
    }
    TriangleTree::BulletPair kept(mesh, shape.getLocalAabbMin(), shape.getLocalAabbMax());
    int wrongPairs = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto [a, b] = pairs[i];
        const bool first = rank[static_cast<std::size_t>(a)] < rank[static_cast<std::size_t>(b)];
        if (kept.Before(a, b) != first) ++wrongPairs;
        if (i % 16 == 0 &&
            TriangleTree::BulletPair(mesh, shape.getLocalAabbMin(), shape.getLocalAabbMax()).Before(a, b) != first)
            ++wrongPairs;
    }
    EXPECT_EQ(wrongPairs, 0);
    // And each leaf's quantized box, as Bullet's tree keeps it.
    int wrongBoxes = 0;
    for (std::size_t t = 0; t < boxes.size(); ++t)
        for (int k = 0; k < 3; ++k)
            if (boxes[t].lo[k] != leafBoxes[t].lo[k] || boxes[t].hi[k] != leafBoxes[t].hi[k]) ++wrongBoxes;
    EXPECT_EQ(wrongBoxes, 0);
    // The shape's box, which the world works out in one pass and hands Bullet ready, to the bit.
    btVector3 lo, hi;
    EXPECT_TRUE(Shapes::MeshBox(mesh, lo, hi));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Bits::Same(lo[k], shape.getLocalAabbMin()[k])) << k;
        EXPECT_TRUE(Bits::Same(hi[k], shape.getLocalAabbMax()[k])) << k;
    }
    return rank;
}

TEST(TriangleTreeTest, BulletsLeafOrderIsWorkedOutWithoutItsTree) {
    CollisionMesh tube = RingTube(2.0f, 20.0f, 16, 60);
    LeavesOfBulletsTree(tube);
    // A soup of triangles of every size, thin ones and flat ones among them, far from the origin.
    CollisionMesh soup;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int t = 0; t < 3000; ++t) {
        const Vector3 at(300.0f + 80.0f * next(), -40.0f * next(), 1000.0f * next());
        const float size = t % 7 == 0 ? 1e-4f : 5.0f * next();
        for (int j = 0; j < 3; ++j) {
            Vector3 v = at + size * Vector3(next(), t % 5 == 0 ? 0.0f : next(), next());
            soup.vertices.push_back(v);
            soup.indices.push_back(static_cast<std::uint32_t>(soup.vertices.size() - 1));
        }
    }
    LeavesOfBulletsTree(soup);
    // Heaps of triangles on a few centres, repeated and degenerate ones (a point, a line) among
    // them: ranges whose centres coincide, and splits that lean to one side and are rebalanced.
    CollisionMesh heaps;
    for (int t = 0; t < 1200; ++t) {
        const float spot = static_cast<float>(t % 7 == 0 ? 0 : t % 3 + (t % 11 == 0 ? 5 : 0));
        const Vector3 at(4.0f * spot, -0.5f * spot, t % 13 == 0 ? 1.0f : 0.0f);
        const Vector3 side = t % 4 == 0 ? Vector3(0, 0, 0) : t % 4 == 1 ? Vector3(1, 1, 0) : Vector3(1, 0, 1);
        for (const Vector3& v : {at - side, at + side, at + (t % 2 == 0 ? side : Vector3(0, 1, -1))}) {
            heaps.vertices.push_back(v);
            heaps.indices.push_back(static_cast<std::uint32_t>(heaps.vertices.size() - 1));
        }
    }
    LeavesOfBulletsTree(heaps);
    for (const int count : {2, 3, 4, 5}) {  // the smallest ranges, each split at the middle
        CollisionMesh few;
        for (int t = 0; t < count; ++t) {
            const float x = static_cast<float>((t * 5) % count);
            for (const Vector3& v : {Vector3(x, 0, 0), Vector3(x + 1, 1, 0), Vector3(x, 1, 1)}) {
                few.vertices.push_back(v);
                few.indices.push_back(static_cast<std::uint32_t>(few.vertices.size() - 1));
            }
        }
        LeavesOfBulletsTree(few);
    }
    CollisionMesh one;  // a -0 corner after a +0 one, and a -0 top
    one.vertices = {Vector3(0, -1, 0), Vector3(-0.0f, -0.0f, 1), Vector3(-1, -2, -0.0f)};
    one.indices = {0, 1, 2};
    EXPECT_EQ(LeavesOfBulletsTree(one), std::vector<int>{0});
}

TEST(TriangleTreeTest, EmptyAndDegenerateMeshes) {
    CollisionMesh flat;  // one triangle of no area, and one real
    flat.vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, 1)};
    flat.indices = {0, 1, 2, 0, 3, 1};
    btTriangleIndexVertexArray array(2, reinterpret_cast<int*>(flat.indices.data()), 3 * sizeof(std::uint32_t), 4,
                                     reinterpret_cast<btScalar*>(flat.vertices.data()), sizeof(Vector3));
    btBvhTriangleMeshShape shape(&array, true);
    const TriangleTree tree(flat);
    BulletTies ties(flat, shape);
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    ASSERT_TRUE(tree.Raycast(btVector3(0.2f, 1, 0.2f), btVector3(0.2f, -1, 0.2f), fraction, normal, ties));
    EXPECT_FLOAT_EQ(fraction, 0.5f);
    EXPECT_FLOAT_EQ(normal.y(), 1.0f);  // facing the ray's start
    EXPECT_FALSE(tree.Raycast(btVector3(0.2f, 1, 0.2f), btVector3(0.2f, 0.5f, 0.2f), fraction, normal, ties));
    EXPECT_FALSE(tree.Raycast(btVector3(5, 1, 5), btVector3(5, -1, 5), fraction, normal, ties));
    EXPECT_EQ(TriangleTree(CollisionMesh{}).FirstInBox(btVector3(-1, -1, -1), btVector3(1, 1, 1), [](int) { return true; }), -1);
}

}  // namespace
}  // namespace engine::physics::detail
