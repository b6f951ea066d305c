/*
 * Checks the index lists and vertices that the drawing helpers produce for arcs, cones and lines,
 * against values worked out by hand. The topology functions give triangle indices, and the drawing
 * functions pair those with positions, colours and texture coordinates in a vertex helper. Each
 * draw replaces the helper's former content, which lets one helper serve several draws in a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numbers>
#include <vector>

#include "core/packages/MeshDrawUtils.h"
#include "platform/ui/VertexHelper.h"

namespace {

using Kelmor::Utils::MeshDrawUtils;
using Kelmor::Utils::ShapeTopology;
using Indices = std::vector<std::uint32_t>;

constexpr float HalfPi = std::numbers::pi_v<float> / 2.0f;

TEST(MeshDrawUtilsTest, TopologiesMatchHandComputedLists) {
    // Triangle i of a fan is 0, i+2, i+1, so three triangles use the centre and four rim points.
    EXPECT_EQ(ShapeTopology::TriangleFan(3), (Indices{0, 2, 1, 0, 3, 2, 0, 4, 3}));
    // Odd triangles swap their last two indices to keep the winding the same along the strip:
    // triangle 1 is 1, 3, 2 and not 1, 2, 3.
    EXPECT_EQ(ShapeTopology::TriangleStrip(4), (Indices{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    EXPECT_EQ(ShapeTopology::TriangleQuad(2), (Indices{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    Indices list{7};
    // The Build functions append to the list and add the given offset to each index, so the 7
    // stays in front and the strip starts at 10.
    ShapeTopology::BuildTriangleStrip(2, 10, list);
    EXPECT_EQ(list, (Indices{7, 10, 11, 12, 11, 13, 12}));
    ShapeTopology::BuildTriangleFan(1, list);
    EXPECT_EQ(list.size(), 10u);
    EXPECT_TRUE(ShapeTopology::TriangleFan(0).empty());
    EXPECT_TRUE(ShapeTopology::TriangleStrip(-1).empty());
}

TEST(MeshDrawUtilsTest, AQuarterArcIsAFanFromTheCentre) {
    engine::ui::VertexHelper vh;
    vh.AddVert(engine::ui::UIVertex{});  // cleared first
    const engine::Color32 centre(255, 0, 0, 255), edge(0, 0, 255, 128);
    MeshDrawUtils::DrawArc(vh, {10.0f, 20.0f}, {4.0f, 2.0f}, 0.0f, HalfPi, 4, centre, edge);
    // Four steps give five rim points, and the centre makes six.
    ASSERT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.indices(), (Indices{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4}));
    const auto& v = vh.vertices();
    EXPECT_EQ(v[0].position, engine::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(v[0].color, centre);
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0.5f);
    EXPECT_NEAR(v[1].position.x, 14.0f, 1e-5f);
    EXPECT_NEAR(v[5].position.y, 22.0f, 1e-5f);
    EXPECT_EQ(v[5].color, edge);
    // Texture coordinates map the full ellipse onto the unit square: 0.5 + 0.5 * cos(0) is 1 for
    // the first rim point, whatever the radii are.
    EXPECT_NEAR(v[1].uv0.x, 1.0f, 1e-5f);
    EXPECT_NEAR(v[1].uv0.y, 0.5f, 1e-5f);
    EXPECT_NEAR(v[5].uv0.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v[5].uv0.y, 1.0f, 1e-5f);
    // The toolkit's defaults fill the rest of a vertex.
    EXPECT_EQ(v[3].normal, engine::ui::UIVertex{}.normal);

    // The inset arc raises the centre and only the first rim point.
    MeshDrawUtils::DrawInsetArc(vh, {0.0f, 0.0f}, {10.0f, 10.0f}, 0.0f, HalfPi, 2, engine::Color::white(), 3.0f);
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_FLOAT_EQ(vh.vertices()[0].position.y, 3.0f);
    EXPECT_FLOAT_EQ(vh.vertices()[1].position.y, 3.0f);
    // The last rim point stays at the plain radius of 10; with the inset it would be at 13.
    EXPECT_NEAR(vh.vertices()[3].position.y, 10.0f, 1e-5f);

    // No step: nothing drawn.
    MeshDrawUtils::DrawArc(vh, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, 1.0f, 0, centre, edge);
    EXPECT_EQ(vh.currentVertCount(), 0);
    EXPECT_EQ(vh.currentIndexCount(), 0);
}

TEST(MeshDrawUtilsTest, AConeIsAStripOfOuterAndInnerRimPoints) {
    engine::ui::VertexHelper vh;
    MeshDrawUtils::DrawCone(vh, {0.0f, 0.0f}, {10.0f, 10.0f}, 4.0f, 0.0f, HalfPi, 2, engine::Color::white());
    ASSERT_EQ(vh.currentVertCount(), 6);
    EXPECT_EQ(vh.indices(), (Indices{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    EXPECT_NEAR(vh.vertices()[0].position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(vh.vertices()[1].position.x, 6.0f, 1e-5f);
    // The inner rim has radius 10 - 4 = 6, and its coordinate is scaled by the outer radius: 0.5 +
    // 0.5 * 6 / 10 = 0.8.
    EXPECT_NEAR(vh.vertices()[1].uv0.x, 0.8f, 1e-5f);
    EXPECT_NEAR(vh.vertices()[5].position.y, 6.0f, 1e-5f);
}

TEST(MeshDrawUtilsTest, ALineOffsetsEachPointToTheLeftOfItsTravel) {
    engine::ui::VertexHelper vh;
    MeshDrawUtils::DrawLine(vh, {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}}, 2.0f, engine::Color::white());
    // Points alternate with their offset copies. At the corner the directions (0, 1) and (-1, 0)
    // are averaged and brought back to length 2, giving (-1.414, 1.414) and so (8.586, 1.414). The
    // offset is not lengthened to form a mitre.
    const std::vector<engine::Vector2> expected{{0.0f, 0.0f}, {0.0f, 2.0f},        {10.0f, 0.0f},
                                                {8.586f, 1.414f}, {10.0f, 10.0f}, {8.0f, 10.0f}};
    ASSERT_EQ(vh.currentVertCount(), 6);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(vh.vertices()[i].position.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(vh.vertices()[i].position.y, expected[i].y, 1e-3f) << i;
    }
    EXPECT_EQ(vh.indices(), (Indices{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    EXPECT_FLOAT_EQ(vh.vertices()[0].uv0.x, 1.0f);
    EXPECT_FLOAT_EQ(vh.vertices()[3].uv0.y, 1.0f);
    EXPECT_FLOAT_EQ(vh.vertices()[3].uv0.x, 0.0f);

    // One point: two vertices, no triangle; none: nothing.
    MeshDrawUtils::DrawLine(vh, {{5.0f, 5.0f}}, 2.0f, engine::Color::white());
    EXPECT_EQ(vh.currentVertCount(), 2);
    EXPECT_EQ(vh.currentIndexCount(), 0);
    MeshDrawUtils::DrawLine(vh, {}, 2.0f, engine::Color::white());
    EXPECT_EQ(vh.currentVertCount(), 0);
}

}  // namespace
