/*
 * Builds tube and path meshes along a straight spline and checks their geometry, their rebuilding
 * and the collision mesh they hand to a MeshCollider. Expected numbers follow from the shared
 * piece: 20 m long, point size 2, with the generator on a child object. The mesh is asked for
 * through mesh(), which reflects spline and setting changes, while the collider tests call Rebuild
 * before they look at the collider.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/spline/PathGenerator.h"
#include "platform/spline/Spline.h"
#include "platform/spline/TubeGenerator.h"

namespace engine::spline {
namespace {

class MeshGeneratorTest : public testing::WorldTest {
protected:
    // A piece with a straight 20 m spline along +Z of point size 2, and a child holding the mesh.
    Spline& Piece(GameObject*& meshObject) {
        GameObject& root = CreateObject("piece");
        auto& s = root.AddComponent<Spline>();
        s.SetType(SplineType::Linear);
        s.SetPoints({SplinePoint(Vector3(0.0f), Vec::up, 2.0f), SplinePoint(Vector3(0, 0, 20), Vec::up, 2.0f)});
        // The child starts at the root's pose, so mesh coordinates equal world coordinates until a
        // test moves it.
        meshObject = &CreateObject("mesh", &root.transform());
        return s;
    }
};

TEST_F(MeshGeneratorTest, TubeRingsSitOnTheRadiusWithInwardNormals) {
    GameObject* holder = nullptr;
    Spline& s = Piece(holder);
    holder->transform().SetLocalPosition(Vector3(0, 1, 0));  // the mesh is in its object's local space
    auto& tube = holder->AddComponent<TubeGenerator>();
    tube.SetSpline(&s);
    tube.SetSides(8);
    tube.SetSize(1.5f);
    tube.SetUvScale(-0.5f);
    const GeneratedMesh& m = tube.mesh();
    const std::size_t rings = s.Curve().SampleCount();
    // Eight sides take nine vertices per ring: the first and last share a place, so u can run from
    // 0 to 1 without wrapping.
    ASSERT_EQ(m.vertexCount(), rings * 9);
    // Two triangles per side between neighbouring rings, and one gap fewer than there are rings.
    EXPECT_EQ(m.triangleCount(), (rings - 1) * 8 * 2);
    for (std::size_t i = 0; i < m.vertexCount(); ++i) {
        // Undoes the child's lift of 1, so the distances below are measured from the spline.
        const Vector3 world = m.vertices[i] + Vector3(0, 1, 0);
        EXPECT_NEAR(std::hypot(world.x, world.y), 3.0f, 1e-4f);                    // 2 x 1.5
        // The dot product of a unit normal with a vector of length 3 reaches -3 only when the two
        // point in opposite directions.
        EXPECT_NEAR(glm::dot(m.normals[i], Vector3(world.x, world.y, 0)), -3.0f, 1e-3f);  // inwards
    }
    // Section centred on the bottom, u across it, v = distance x uv scale.
    EXPECT_NEAR(glm::length(m.vertices[4] - Vector3(0, -4, 0)), 0.0f, 1e-5f);
    // Vertex 4 is half way through the 0 to 8 of a ring, so u is 4 / 8. The last v is 20 m x -0.5
    // = -10.
    EXPECT_FLOAT_EQ(m.uvs[4].x, 0.5f);
    EXPECT_NEAR(m.uvs.back().y, -10.0f, 1e-4f);
    // Front faces wind around the normals.
    const Vector3 a = m.vertices[m.triangles[0]], b = m.vertices[m.triangles[1]], c = m.vertices[m.triangles[2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), m.normals[m.triangles[0]]), 0.0f);
}

TEST_F(MeshGeneratorTest, HalfPipeAndPathShapes) {
    GameObject* holder = nullptr;
    Spline& s = Piece(holder);
    auto& half = holder->AddComponent<TubeGenerator>();
    half.SetSpline(&s);
    half.SetRevolve(180.0f);
    half.SetHeight(0.5f);
    // The half that remains of the section is the lower one, so no vertex rises above the spline.
    for (const Vector3& v : half.mesh().vertices) EXPECT_LE(v.y, 1e-5f);
    // Index 6 is the middle of the ring for the default side count, which this test leaves alone;
    // another default would move the bottom to another index.
    EXPECT_NEAR(half.mesh().vertices[6].y, -1.0f, 1e-5f);  // bottom: radius 2 x height 0.5

    GameObject& pathObject = CreateObject("path");
    auto& path = pathObject.AddComponent<PathGenerator>();
    path.SetSpline(&s);
    path.SetSides(2);
    // Two sides give three vertices across, and the profile holds one lift for each: both edges
    // raised, the middle on the spline.
    path.SetProfile({1.0f, 0.0f, 1.0f});
    path.SetHeight(0.5f);
    const GeneratedMesh& m = path.mesh();
    EXPECT_NEAR(glm::length(m.vertices[0] - Vector3(-1, 1, 0)), 0.0f, 1e-5f);  // width 2, lift 2 x 0.5
    EXPECT_NEAR(glm::length(m.vertices[1] - Vector3(0, 0, 0)), 0.0f, 1e-5f);
    // The slopes on either side mirror each other, so their sideways parts cancel at the middle
    // vertex.
    EXPECT_NEAR(m.normals[1].y, 1.0f, 1e-5f);
    EXPECT_GT(m.normals[0].x, 0.1f);  // the raised left edge leans in
}

TEST_F(MeshGeneratorTest, DeterministicDoubleSidedAndRebuiltOnChange) {
    GameObject* holder = nullptr;
    Spline& s = Piece(holder);
    auto& tube = holder->AddComponent<TubeGenerator>();
    tube.SetSpline(&s);
    // A copy, not a reference: the rebuild below would otherwise be compared with itself.
    const GeneratedMesh first = tube.mesh();
    tube.Rebuild();
    EXPECT_EQ(first.vertices, tube.mesh().vertices);
    EXPECT_EQ(first.triangles, tube.mesh().triangles);
    tube.SetDoubleSided(true);
    EXPECT_EQ(tube.mesh().vertexCount(), 2 * first.vertexCount());
    EXPECT_EQ(tube.mesh().triangleCount(), 2 * first.triangleCount());
    // The back faces are for drawing; the collision mesh keeps the single-sided count.
    EXPECT_EQ(tube.collisionMesh()->triangleCount(), first.triangleCount());
    // No Rebuild call follows: reading mesh() has to notice the moved point.
    s.SetPoint(1, SplinePoint(Vector3(0, 0, 40), Vec::up, 2.0f));
    // The front side fills the first half of the vertices, so this index is its last vertex, on
    // the final ring.
    EXPECT_NEAR(tube.mesh().vertices[tube.mesh().vertexCount() / 2 - 1].z, 40.0f, 1e-4f);
    // Found as the first generator among the piece's descendants.
    EXPECT_EQ(s.GetComponentInChildren<MeshGenerator>(), &tube);
}

TEST_F(MeshGeneratorTest, FeedsAMeshColliderThatRaysHitFromInside) {
    GameObject* holder = nullptr;
    Spline& s = Piece(holder);
    holder->SetTag("tube");
    auto& collider = holder->AddComponent<physics::MeshCollider>();
    auto& tube = holder->AddComponent<TubeGenerator>();
    tube.SetSpline(&s);
    tube.SetSides(16);
    tube.Rebuild();
    ASSERT_EQ(collider.sharedMesh(), tube.collisionMesh());
    physics::RaycastHit hit;
    auto& physics = world().Service<physics::PhysicsWorld>();
    // Starts on the axis and shoots down. The faces are wound inwards, so they front a ray from
    // inside.
    ASSERT_TRUE(physics.Raycast(Vector3(0, 0, 10), Vector3(0, -1, 0), hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject().tag(), "tube");
    // Sixteen sides put a vertex at the bottom, so the distance is the full radius 2; at the
    // middle of a flat side it would be 2 x cos(11.25°), about 1.96.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);  // a vertex column lies on the bottom
}

TEST_F(MeshGeneratorTest, AMeshPastWhatAColliderTakesIsNotBuiltAndSidesStayInBounds) {
    GameObject* holder = nullptr;
    Spline& s = Piece(holder);
    auto& collider = holder->AddComponent<physics::MeshCollider>();
    auto& tube = holder->AddComponent<TubeGenerator>();
    tube.SetSpline(&s);
    tube.SetSides(MeshGenerator::MaxSides + 1);
    EXPECT_EQ(tube.sides(), MeshGenerator::MaxSides);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Mesh generator sides 1025 on 'mesh' is above 1024; using 1024"));

    // The rings a curve will have are known before it is built, and so are the mesh's triangles.
    std::vector<SplinePoint> points;
    for (int i = 0; i < 56; ++i) points.emplace_back(Vector3(0, 0, 2.0f * static_cast<float>(i)), Vec::up, 2.0f);
    s.SetType(SplineType::CatmullRom);
    s.SetPoints(points);
    const std::size_t rings = SplineCurve::SampleCountFor(points.size());
    EXPECT_EQ(rings, s.Curve().SampleCount());
    // 56 points make 55 segments of 19 steps: 1045 gaps between 1046 rings, x 1024 sides x 2 =
    // 2140160 triangles.
    EXPECT_EQ(MeshGenerator::TriangleCount(rings, tube.sides()), 2u * 1024u * 55u * 19u);
    tube.Rebuild();
    // A refused build leaves an empty mesh, not the previous one, and the collider is given that
    // empty mesh too, so drawing and collision agree.
    EXPECT_TRUE(tube.mesh().vertices.empty());
    EXPECT_TRUE(tube.collisionMesh()->indices.empty());
    EXPECT_EQ(collider.sharedMesh(), tube.collisionMesh());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Mesh generator on 'mesh' would build 2140160 triangles (1046 rings of "
                                                "1024 sides), more than the 2097152 a mesh takes; no mesh is built"));

    // Fewer sides fit, and build.
    tube.SetSides(16);
    tube.Rebuild();
    EXPECT_EQ(tube.collisionMesh()->triangleCount(), 2u * 16u * 55u * 19u);
    EXPECT_EQ(collider.sharedMesh(), tube.collisionMesh());
}

}  // namespace
}  // namespace engine::spline
