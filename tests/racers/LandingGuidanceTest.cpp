#include <gtest/gtest.h>

#include "core/features/FeatureManager.h"
#include "racers/LandingGuidance.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;
using Trevant::Features::LandingGuidance::Scripts::DistanceToPlayerCounter;
using Trevant::Features::LandingGuidance::Scripts::LandingGuidanceManager;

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
        EXPECT_NEAR(engine::Mathf::DeltaAngle(pose.angle, c.angle), 0.0f, 0.01f);
        EXPECT_GE(pose.position.x, 50.0f - 0.01f);
        EXPECT_LE(pose.position.x, 950.0f + 0.01f);
        EXPECT_GE(pose.position.y, 200.0f - 0.01f);
        EXPECT_LE(pose.position.y, 1800.0f + 0.01f);
    }
    // The offset turns the arrow's image.
    EXPECT_NEAR(GuidanceArrow::EdgePose({500, 5000, 1}, 1000.0f, 2000.0f, margins, 30.0f).angle, 30.0f, 0.01f);
}

class LandingGuidanceTest : public CourseFixture {};

TEST_F(LandingGuidanceTest, WithoutACapTheGuidanceRunsInEveryRaceWhileTheFeatureIsOn) {
    auto& record = FeatureManager::Configuration().LandingGuidanceConfig.Config();
    record.IsEnabled = false;
    EXPECT_FALSE(LandingGuidanceManager::IsEnabled());
    record.IsEnabled = true;
    for (int cap : {0, -1}) {
        record.RaceNumberCap = cap;
        EXPECT_TRUE(LandingGuidanceManager::IsEnabled());
    }
}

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
        pool.transform().SetPosition(player.container->position() + Vector3(0.0f, 0.0f, distance));
        StepFrames(1);
        EXPECT_EQ(counter._distanceCounterText->text(), text);
    }
}

}  // namespace
}  // namespace racers_testing
