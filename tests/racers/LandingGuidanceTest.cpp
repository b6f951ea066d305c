/*
 * Checks the aids that lead a flying player to the pool: the arrow at the screen's edge, the rule
 * for which races get guidance, and the distance read-out. The arrow's geometry is tested through
 * a pure function with hand-computed poses. The component tests run in a course world, where the
 * count-down event binds the arrow to the pool's water, the racer's status and the water's place
 * on screen switch its image, and the pool event ends it. Their fixture turns the feature on and
 * lifts the race cap, so a test changes only the setting it is about.
 */
#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/PoolController.h"
#include "modes/CupManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "racers/DistanceToPlayerCounter.h"
#include "racers/GuidanceArrow.h"
#include "racers/LandingGuidanceManager.h"
#include "racers/camera/CameraController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;
using Trevant::Features::LandingGuidance::Scripts::DistanceToPlayerCounter;
using Trevant::Features::LandingGuidance::Scripts::LandingGuidanceManager;

// The line from the screen centre (500, 1000) to the target is shortened until it meets the box.
// The divisor is the larger of |dx| / 450 and |dy| / 800, and depth shrinks by it too. For the
// corner case dx is 1800 and dy 2600, giving 4 and 3.25, so 4 wins: x is 500 + 450 = 950, y is
// 1000 + 650 = 1650 and depth is 5 / 4. Angle 0 points up and -90 points right.
TEST(GuidanceArrowPose, ThePoolIsPointedAtFromTheInnerMarginBox) {
    // Margins top, bottom, left, right on a 1000 x 2000 screen: the box is x 50..950, y 200..1800.
    const ScreenMargins margins{0.1f, 0.1f, 0.05f, 0.05f};
    struct Case {
        Vector3 screen;
        Vector3 arrow;
        float angle;
    };
    for (const Case c : {Case{{1500, 1000, 10}, {950, 1000, 10.0f / (1000.0f / 450.0f)}, -90},
                         Case{{-500, 1000, 10}, {50, 1000, 10.0f / (1000.0f / 450.0f)}, 90},
                         Case{{500, 5000, 20}, {500, 1800, 20.0f / (4000.0f / 800.0f)}, 0},
                         Case{{500, -3000, 20}, {500, 200, 20.0f / (4000.0f / 800.0f)}, 180},
                         // Behind the camera: mirrored, onto the opposite edge.
                         Case{{1500, 1000, -10}, {50, 1000, 10.0f / (1000.0f / 450.0f)}, 90},
                         // A corner: the vertical edge is met first.
                         Case{{2300, 3600, 5}, {950, 1000 + 450 * 2600.0f / 1800.0f, 5.0f / 4.0f}, -90 + 55.3048f}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " " << c.screen.y << " " << c.screen.z);
        const GuidanceArrow::Pose pose = GuidanceArrow::EdgePose(c.screen, 1000.0f, 2000.0f, margins, 0.0f);
        EXPECT_NEAR(pose.position.x, c.arrow.x, 0.01f);
        EXPECT_NEAR(pose.position.y, c.arrow.y, 0.01f);
        EXPECT_NEAR(pose.position.z, c.arrow.z, 0.01f);
        // Compared as a difference of angles, so that 180 and -180 count as the same direction.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(pose.angle, c.angle), 0.0f, 0.01f);
        // The box limits hold for each case on their own, whatever pose the table expects.
        EXPECT_GE(pose.position.x, 50.0f - 0.01f);
        EXPECT_LE(pose.position.x, 950.0f + 0.01f);
        EXPECT_GE(pose.position.y, 200.0f - 0.01f);
        EXPECT_LE(pose.position.y, 1800.0f + 0.01f);
    }
    // The offset turns the arrow's image.
    EXPECT_NEAR(GuidanceArrow::EdgePose({500, 5000, 1}, 1000.0f, 2000.0f, margins, 30.0f).angle, 30.0f, 0.01f);
}

class LandingGuidanceTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        auto& record = FeatureManager::Configuration().LandingGuidanceConfig.Config();
        record.IsEnabled = true;
        // A cap of 0 means no limit, so the arrow and counter tests don't depend on a race number.
        record.RaceNumberCap = 0;
    }
};

// The cap is inclusive: with cap 3, race 3 is still guided and race 4 is not. Zero and negative
// caps lift the limit, and a switched-off feature wins over any cap.
TEST_F(LandingGuidanceTest, TheGuidanceRunsUpToTheCappedRaceWhileTheFeatureIsOn) {
    auto& cups = CreateObject("Cups").AddComponent<CupManager>();
    cups.cups.emplace_back(CupSettings{"Cup", "world", 10}, 1).SetProgress(1);
    auto& record = FeatureManager::Configuration().LandingGuidanceConfig.Config();
    struct Case {
        bool on;
        int cap, race;
        bool guided;
    };
    for (const Case c : {Case{true, 3, 1, true}, Case{true, 3, 3, true}, Case{true, 3, 4, false},
                         Case{true, 0, 9, true}, Case{true, -1, 9, true}, Case{false, 0, 1, false},
                         Case{false, 3, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.on << " cap " << c.cap << " race " << c.race);
        record.IsEnabled = c.on;
        record.RaceNumberCap = c.cap;
        // The progress of the single cup serves as the race number here. Flag, cap and progress
        // change between calls with no frame in between, so the answer has to be worked out afresh
        // on each call.
        cups.cups[0].SetProgress(c.race);
        EXPECT_EQ(LandingGuidanceManager::IsEnabled(), c.guided);
    }
}

TEST_F(LandingGuidanceTest, TheArrowShowsOnlyWhileThePlayerFliesWithThePoolOffScreen) {
    AddStraight(Vector3(0.0f), engine::Vec::forward);
    RacerParts player = AddRacer();
    AddPlayerGlue(player);
    auto& rig = CreateObject("CameraRig").AddComponent<CameraController>();
    engine::GameObject& eye = CreateObject("Eye");
    rig.camera = &eye.AddComponent<engine::render::Camera>();
    auto& pool = CreateObject("Pool").AddComponent<PoolController>();
    engine::GameObject& water = CreateObject("PoolWater", &pool.transform());
    auto mesh = engine::render::Mesh::Create("water");
    // Two opposite corners give the water an extent of two units a side; no triangles are needed.
    mesh->SetVertices({Vector3(-1.0f), Vector3(1.0f)});
    water.AddComponent<engine::render::MeshFilter>().SetSharedMesh(mesh);
    water.AddComponent<engine::render::MeshRenderer>();
    pool.PoolWater = &water;

    engine::GameObject& arrowGo = CreateObject("Guidance");
    // The object stays inactive while its image and margins are assigned, so the component comes
    // to life with its fields already set.
    arrowGo.SetActive(false);
    auto& arrow = arrowGo.AddComponent<GuidanceArrow>();
    engine::GameObject& image = CreateObject("Arrow", &arrowGo.transform());
    arrow._arrowObject = &image;
    arrow.margins = ScreenMargins{0.1f, 0.1f, 0.05f, 0.05f};
    arrowGo.SetActive(true);
    EXPECT_FALSE(image.activeSelf());

    // The pool behind the camera, which looks along +Z from the origin.
    water.transform().SetPosition(eye.transform().position() + Vector3(0.0f, 0.0f, -60.0f));
    // The pool has to exist before this event, because the arrow looks for the water now.
    EventBus::OnCountDownStart->Raise();
    ASSERT_TRUE(arrow._isInitialized);
    StepFrames(2);
    EXPECT_FALSE(image.activeSelf());  // still on the tube

    player.racer->CharacterStatus(Controller::CharacterStatus::ControlJumped);
    StepFrames(2);
    EXPECT_TRUE(image.activeSelf());
    const Vector3 at = image.transform().position();
    // The margins are fractions of a 1080 x 1920 screen: x must lie in 54..1026 and y in
    // 192..1728, with half a pixel of slack.
    EXPECT_GE(at.x, 0.05f * 1080.0f - 0.5f);
    EXPECT_LE(at.x, 0.95f * 1080.0f + 0.5f);
    EXPECT_GE(at.y, 0.1f * 1920.0f - 0.5f);
    EXPECT_LE(at.y, 0.9f * 1920.0f + 0.5f);

    // In view: no arrow.
    water.transform().SetPosition(eye.transform().position() + Vector3(0.0f, 0.0f, 60.0f));
    StepFrames(2);
    EXPECT_FALSE(image.activeSelf());

    // The dive ends it for good.
    water.transform().SetPosition(eye.transform().position() + Vector3(0.0f, 0.0f, -60.0f));
    // Coming into view only paused the arrow. It has to return here, or the check after the dive
    // would prove nothing.
    StepFrames(2);
    EXPECT_TRUE(image.activeSelf());
    // The water stays behind the camera and the racer is still in the air, so only this event can
    // account for the image going away.
    EventBus::OnEnterPool->Raise();
    StepFrames(2);
    EXPECT_FALSE(image.activeSelf());
}

TEST_F(LandingGuidanceTest, WithoutAPoolTheArrowIsOffForTheRace) {
    engine::GameObject& arrowGo = CreateObject("Guidance");
    arrowGo.SetActive(false);
    auto& arrow = arrowGo.AddComponent<GuidanceArrow>();
    arrow._arrowObject = &CreateObject("Arrow", &arrowGo.transform());
    arrowGo.SetActive(true);
    // With no pool to bind to, the count-down reports an error and disables the component, so no
    // later frame works on a missing target.
    EventBus::OnCountDownStart->Raise();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Can't find Pool Water"));
    EXPECT_FALSE(arrow.enabled());
    EXPECT_FALSE(arrow._arrowObject->activeSelf());
}

// A tie goes to the even number: 12.5 reads 12m while 13.5 reads 14m. Both values are exact in
// binary, so they really are ties.
TEST_F(LandingGuidanceTest, TheCounterShowsWholeMetresWithHalvesToEven) {
    AddStraight(Vector3(0.0f), engine::Vec::forward);
    RacerParts player = AddRacer();
    AddPlayerGlue(player);
    auto& counter = CreateObject("Counter").AddComponent<DistanceToPlayerCounter>();
    counter._distanceCounterText = &CreateObject("Text").AddComponent<engine::ui::TextLabel>();
    StepFrames(1);
    EXPECT_EQ(counter._distanceCounterText->text(), "");  // no target yet
    engine::GameObject& pool = CreateObject("Pool");
    counter.SetTarget(&pool.transform());
    for (const auto& [distance, text] : {std::pair{12.5f, "12m"}, std::pair{13.5f, "14m"}, std::pair{3.2f, "3m"}}) {
        // The pool is placed relative to the racer's current position, so the distance holds
        // wherever the racer stands on the piece.
        pool.transform().SetPosition(player.container->position() + Vector3(0.0f, 0.0f, distance));
        StepFrames(1);
        EXPECT_EQ(counter._distanceCounterText->text(), text);
    }
}

}  // namespace
}  // namespace racers_testing
