// A trigger's hint, stepped across triangle neighbours from where it last touched, gives the same
// answers as the plain tree walk.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/physics/detail/MeshOverlap.h"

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

TEST(MeshOverlapTest, TriangleNeighboursAreFoundAcrossSplitCorners) {
    const auto mesh = HalfTube(2.0f, 4.0f, 4, 2);
    const auto triangles = MeshTriangles(*mesh);
    ASSERT_EQ(triangles.size(), 16u);
    // The first ring's first quad: its first half borders only the other (its other edges lie on
    // the tube's rim and its end), which borders the next ring's first quad and the next side's.
    EXPECT_EQ(triangles[0].across, (std::array<int, 3>{-1, 1, -1}));
    EXPECT_EQ(triangles[1].across, (std::array<int, 3>{0, 8, 2}));
}

TEST(MeshOverlapTest, HintedAnswersMatchTheWalkAlongATube) {
    ColliderEntry tube;
    tube.mesh = HalfTube(2.0f, 20.0f, 16, 76);
    const CollisionMesh& m = *tube.mesh;
    tube.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(m.triangleCount()), reinterpret_cast<int*>(const_cast<std::uint32_t*>(m.indices.data())),
        3 * static_cast<int>(sizeof(std::uint32_t)), static_cast<int>(m.vertices.size()),
        reinterpret_cast<btScalar*>(const_cast<Vector3*>(m.vertices.data())), static_cast<int>(sizeof(Vector3)));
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

}  // namespace
}  // namespace engine::physics::detail
