/*
 * Builds tube pieces from a few spline points and checks where TubeSceneController places them,
 * which end counts as the entrance, and how meshes and materials follow. The fixture wires spline,
 * controller, generator and renderer together, and the tests then chain pieces by handing the
 * previous one to SetPositionOnly or SetPosition. The first only places a piece, while the second
 * also dresses it. Tests that swap in another mesh call the setup method first and look at the
 * generators, the active objects or the built result afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/ColorManager.h"
#include "course/TubeSceneController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/spline/PathGenerator.h"
#include "platform/spline/Spline.h"
#include "platform/spline/TubeGenerator.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::spline::Direction;
using engine::spline::SplinePoint;

// Pieces as their templates hold them: a spline in the piece's own space, the open mesh (a tube
// generator with its renderer) and, where asked, the alternative meshes.
class TubeSceneControllerTest : public engine::testing::WorldTest {
protected:
    // Builds the hierarchy the tests rely on: the spline and controller sit on the root, and the
    // generator and renderer share the object Open under Meshes. Initialize comes last, once the
    // spline, direction and renderer are set. The reference is to a component of a world object,
    // so callers do not own it.
    TubeSceneController& Piece(const std::vector<Vector3>& localPoints, Direction direction = Direction::Forward) {
        engine::GameObject& root = CreateObject("Piece");
        auto& spline = root.AddComponent<engine::spline::Spline>();
        spline.SetSpace(engine::spline::SplineSpace::Local);  // the spline moves with its piece
        std::vector<SplinePoint> points;
        for (const Vector3& p : localPoints) points.emplace_back(p, engine::Vec::up, 2.0f);
        spline.SetPoints(points, engine::spline::SplineSpace::Local);
        auto& tube = root.AddComponent<TubeSceneController>();
        tube.splineComputer = &spline;
        tube.followDirection = direction;
        engine::GameObject& meshes = CreateObject("Meshes", &root.transform());
        engine::GameObject& open = CreateObject("Open", &meshes.transform());
        open.AddComponent<engine::spline::TubeGenerator>().SetSpline(&spline);
        tube.meshRenderer = &open.AddComponent<engine::render::MeshRenderer>();
        tube.Initialize(TubeType::Normal);
        return tube;
    }

    // Two points are enough for a straight piece along +z, so its exit lies exactly length away
    // from its origin and expected positions can be worked out by hand.
    TubeSceneController& Straight(float length = 20.0f, Direction direction = Direction::Forward) {
        return Piece({Vector3(0.0f), Vector3(0.0f, 0.0f, length)}, direction);
    }

    // Compares component by component, so a failure shows which axis is off.
    static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
};

TEST_F(TubeSceneControllerTest, TheFirstPieceStartsTheCourseFacingForward) {
    TubeSceneController& piece = Straight();
    // A position and rotation away from the origin show that placing the first piece overwrites
    // both rather than adding to them.
    piece.transform().SetPositionAndRotation(Vector3(3, 4, 5), engine::Quat::Euler(10, 20, 30));
    // With index 0 and no previous piece the offset of 7 has no effect: the piece lands at z =
    // -5.78, and its exit is at 20 - 5.78 = 14.22.
    piece.SetPositionOnly(0, nullptr, Vector3(7.0f));
    ExpectNear(piece.transform().position(), Vector3(0.0f, 0.0f, -5.78f));
    EXPECT_NEAR(engine::Quat::Angle(piece.transform().rotation(), engine::Quat::identity), 0.0f, 1e-3f);
    ExpectNear(piece.GetLastPointPosition(), Vector3(0.0f, 0.0f, 20.0f - 5.78f));
    // Later pieces without a previous piece stay where they are.
    TubeSceneController& other = Straight();
    // The index decides here: the previous piece is null as before, but with index 1 the position
    // is left untouched.
    other.transform().SetPosition(Vector3(1, 2, 3));
    other.SetPositionOnly(1, nullptr, Vector3(0.0f));
    ExpectNear(other.transform().position(), Vector3(1, 2, 3));
}

TEST_F(TubeSceneControllerTest, AChainedPieceInheritsOnlyTheHeading) {
    // Ends climbing and turned right.
    TubeSceneController& previous = Piece({Vector3(0.0f), Vector3(0.0f, 0.0f, 10.0f), Vector3(10.0f, 10.0f, 20.0f)});
    // Moving the previous piece away from the origin makes sure the next one is chained to the
    // exit in world space and not to the local spline point.
    previous.transform().SetPosition(Vector3(0.0f, 0.0f, 30.0f));
    TubeSceneController& next = Straight();
    const Vector3 offset(0.0f, 0.5f, 0.0f);
    next.SetPositionOnly(2, &previous, offset);
    ExpectNear(next.transform().position(), previous.GetLastPointPosition() + offset);
    // Pitch and roll must be zero, but an Euler angle may also read as just under 360. DeltaAngle
    // takes the shortest way round, so 359.999 counts as -0.001.
    const Vector3 euler = next.transform().eulerAngles();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, euler.x), 0.0f, 1e-2f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, euler.z), 0.0f, 1e-2f);
    // The heading is computed from the exit direction itself and not from a fixed angle, so the
    // test does not depend on how the spline curves through its points. The assertion on y matters
    // because a level exit would make the zero pitch above prove nothing.
    const Vector3 exitDirection = previous.GetLastPointDirection();
    ASSERT_GT(exitDirection.y, 0.1f);  // the previous exit does climb
    // With x first and z second the angle is 0 along +z and grows towards +x, which matches a turn
    // about the y axis.
    const float heading = engine::Mathf::Atan2(exitDirection.x, exitDirection.z) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(heading, euler.y), 0.0f, 0.5f);
}

TEST_F(TubeSceneControllerTest, ACutOutroStartsAcrossTheGap) {
    TubeSceneController& intro = Straight();
    // The intro is marked by this flag alone and keeps the type Normal, while the outro has the
    // type Cut and leaves the flag unset.
    intro.isCutTube = true;
    TubeSceneController& outro = Straight();
    outro.Initialize(TubeType::Cut);
    outro.SetPositionOnly(1, &intro, Vector3(0.0f));
    // The exit is 20 along z from the intro's origin, so the outro starts 60 below it and 60 along
    // z from that origin.
    ExpectNear(outro.transform().position(), intro.GetLastPointPosition() + Vector3(0.0f, -60.0f, 40.0f));
    // An intro piece itself is placed without a gap.
    TubeSceneController& secondIntro = Straight();
    // Type and previous piece are the same as for the outro; the flag is what removes the gap.
    secondIntro.Initialize(TubeType::Cut);
    secondIntro.isCutTube = true;
    secondIntro.SetPositionOnly(1, &intro, Vector3(0.0f));
    ExpectNear(secondIntro.transform().position(), intro.GetLastPointPosition());
}

// Backward swaps the ends and turns the directions round. The spline still runs from z = 0 to z =
// 20, but the piece is entered at 20 and left at 0, facing -z at both ends.
TEST_F(TubeSceneControllerTest, ABackwardPieceIsEnteredAtItsLastPoint) {
    TubeSceneController& piece = Straight(20.0f, Direction::Backward);
    ExpectNear(piece.GetFirstPointPosition(), Vector3(0.0f, 0.0f, 20.0f));
    ExpectNear(piece.GetLastPointPosition(), Vector3(0.0f));
    ExpectNear(piece.GetLastPointDirection(), Vector3(0.0f, 0.0f, -1.0f));
    ExpectNear(piece.GetFirstPointDirection(), Vector3(0.0f, 0.0f, -1.0f));
    // Its exit faces against the spline there.
    ExpectNear(piece.GetLastPointRotation() * engine::Vec::forward, Vector3(0.0f, 0.0f, -1.0f));
    // Rotations are checked by turning the forward vector, which leaves roll about that axis
    // unchecked.
    ExpectNear(piece.GetFirstPointRotation() * engine::Vec::forward, Vector3(0.0f, 0.0f, -1.0f));
}

TEST_F(TubeSceneControllerTest, DressingAppliesTheTubeMaterialUnlessFixedAndAlwaysTheTiling) {
    // The controller is not handed the ColorManager; it has to find it in the world, so the object
    // is made before a piece is dressed.
    auto& colors = CreateObject("Colors").AddComponent<ColorManager>();
    colors.TubeMaterial = engine::render::Material::Create("Tube");
    auto own = engine::render::Material::Create("Own");
    // The x scale of 2 differs from the y scale, so the checks below can tell that tiling changes
    // y to 5 and keeps x.
    own->SetMainTextureScale(engine::Vector2(2.0f, 1.0f));

    TubeSceneController& dressed = Straight();
    dressed.meshRenderer->SetSharedMaterial(own);
    // SetPosition replaces the renderer's own material with the shared tube material and then sets
    // the tiling on that one.
    dressed.SetPosition(0, nullptr, Vector3(0.0f));
    EXPECT_EQ(dressed.meshRenderer->sharedMaterial(), colors.TubeMaterial);
    EXPECT_FLOAT_EQ(colors.TubeMaterial->mainTextureScale().y, 5.0f);

    TubeSceneController& fixed = Straight();
    fixed.fixedMaterial = true;
    fixed.meshRenderer->SetSharedMaterial(own);
    fixed.SetPosition(1, &dressed, Vector3(0.0f));
    EXPECT_EQ(fixed.meshRenderer->sharedMaterial(), own);
    EXPECT_FLOAT_EQ(own->mainTextureScale().x, 2.0f);
    EXPECT_FLOAT_EQ(own->mainTextureScale().y, 5.0f);
    // SetPosition also places the piece: the first exit is at z = 14.22 and the offset is zero, so
    // this piece starts there.
    ExpectNear(fixed.transform().position(), dressed.GetLastPointPosition());
    // Built once at its place: the spline no longer follows the piece.
    EXPECT_FALSE(fixed.splineComputer->autoUpdate());
    EXPECT_DOUBLE_EQ(fixed.splineComputer->precision(), TubeSceneController::DefaultSplinePrecision);
}

TEST_F(TubeSceneControllerTest, WideTubesScaleEveryGeneratedMeshAndPathsInHeight) {
    TubeSceneController& piece = Straight();
    // The path hangs directly under the root and not under Meshes, so BuildMesh must reach
    // generators elsewhere in the piece too.
    engine::GameObject& pathObject = CreateObject("Path", &piece.transform());
    auto& path = pathObject.AddComponent<engine::spline::PathGenerator>();
    path.SetSpline(piece.splineComputer.get());
    piece.BuildMesh();
    auto* tube = piece.meshRenderer->gameObject().GetComponent<engine::spline::TubeGenerator>();
    // Both generators get the width 1.5, but the height differs by kind: the tube keeps 1.0 and
    // the path is raised to 1.3.
    EXPECT_FLOAT_EQ(tube->size(), 1.5f);
    EXPECT_FLOAT_EQ(tube->height(), 1.0f);
    EXPECT_FLOAT_EQ(path.size(), 1.5f);
    EXPECT_FLOAT_EQ(path.height(), 1.3f);
}

TEST_F(TubeSceneControllerTest, RetypingShowsTheNewMeshAndKeepsTheFormerLength) {
    TubeSceneController& piece = Straight(20.0f);
    // A downward mesh with a spline of its own, twice as long.
    engine::GameObject& downward = CreateObject("Downward");
    auto& steep = downward.AddComponent<engine::spline::Spline>();
    // The second point is sqrt(20 x 20 + 34.64 x 34.64) = 40 away from the first, so a length
    // measured again on this spline would differ clearly from the 20 expected below.
    steep.SetPoints({SplinePoint(Vector3(0.0f), engine::Vec::up, 2.0f),
                     SplinePoint(Vector3(0.0f, -20.0f, 34.64f), engine::Vec::up, 2.0f)},
                    engine::spline::SplineSpace::Local);
    downward.AddComponent<engine::spline::TubeGenerator>().SetSpline(&steep);
    downward.AddComponent<engine::render::MeshRenderer>();
    // The downward object starts outside the piece. The call moves it next to the open mesh, takes
    // over its spline and makes the piece run Backward, although it was built Forward.
    piece.SetupDownwardTube(downward, Vector3(0.0f, 1.0f, 0.0f), Vector3(30.0f, 0.0f, 0.0f), true, true);

    EXPECT_EQ(piece.TubeType, TubeType::Downward);
    EXPECT_NEAR(piece.Length, 20.0f, 1e-3f);
    EXPECT_EQ(piece.splineComputer.get(), &steep);
    EXPECT_EQ(piece.followDirection, Direction::Backward);
    EXPECT_TRUE(piece.isBooster);
    EXPECT_TRUE(piece.isDownwardStartOrEnd);
    EXPECT_EQ(downward.transform().parent(), piece.meshRenderer->transform().parent());
    ExpectNear(downward.transform().localPosition(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(piece.GetMeshRenderer(), piece.downwardTubeMeshRenderer.get());
    // Setup alone already changes which renderer GetMeshRenderer returns; the visible object is
    // checked after this call, which leaves the open mesh off and the downward one on.
    piece.SetActiveMesh();
    EXPECT_FALSE(piece.meshRenderer->gameObject().activeSelf());
    EXPECT_TRUE(downward.activeSelf());
    // Every generated mesh of the piece now sweeps the new spline.
    EXPECT_EQ(piece.meshRenderer->gameObject().GetComponent<engine::spline::TubeGenerator>()->spline(), &steep);
}

TEST_F(TubeSceneControllerTest, AClosedTubePlacesItsTwoEntrances) {
    TubeSceneController& piece = Straight(20.0f);
    // The piece is placed before the closed mesh is added, so the entrances are expected at world
    // positions that include the shift of -5.78.
    piece.SetPositionOnly(0, nullptr, Vector3(0.0f));
    engine::GameObject& closed = CreateObject("Closed");
    closed.AddComponent<engine::spline::TubeGenerator>();
    closed.AddComponent<engine::render::MeshRenderer>();
    // Inner is created before Rings and is therefore child 0, which the lookup below depends on.
    // It has no spline yet, so finding the piece's spline on it shows that setup reaches nested
    // generators.
    CreateObject("Inner", &closed.transform()).AddComponent<engine::spline::TubeGenerator>();
    engine::GameObject& rings = CreateObject("Rings", &closed.transform());
    engine::Transform& entry = CreateObject("Entry", &rings.transform()).transform();
    engine::Transform& exit = CreateObject("Exit", &rings.transform()).transform();
    piece.SetupClosedTube(closed);
    EXPECT_EQ(piece.TubeType, TubeType::Closed);
    EXPECT_EQ(closed.GetComponent<engine::spline::TubeGenerator>()->spline(), piece.splineComputer.get());
    EXPECT_EQ(closed.transform().GetChild(0)->gameObject().GetComponent<engine::spline::TubeGenerator>()->spline(),
              piece.splineComputer.get());
    piece.BuildMesh();
    // The two transforms end up at the piece's entrance and exit, z = -5.78 and z = 14.22,
    // although they were created without positions of their own.
    ExpectNear(entry.position(), Vector3(0.0f, 0.0f, -5.78f));
    ExpectNear(exit.position(), Vector3(0.0f, 0.0f, 20.0f - 5.78f));
}

}  // namespace
