/*
 * Checks the marker that shows where the player's flight will come down. The manager predicts the
 * spot either by walking the flight in small time steps or by casting a single ray, and a remote
 * setting picks the method. A take-off of the player starts the display; a landing or a death ends
 * it. The tag of the surface that was hit decides between green and red for the path line and the
 * effects. The fixture wires the manager by hand, and the tests either fly a whole jump or call
 * the prediction and display methods directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/LandingPositionIndicatorManager.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Vector3;

class LandingIndicatorTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        // The record outlives a single test, so it goes back to its defaults before each one;
        // otherwise a display mode or a disabled feature would carry over. The tests that expect a
        // marker rely on the default being enabled.
        Record() = {};
    }

    // Returns a reference to the live record, so assigning through it changes what the manager
    // reads.
    static Trevant::Features::LandingPositionIndicator::LandingPositionIndicatorRemoteConfig& Record() {
        return FeatureManager::Configuration().LandingPositionIndicator.Config();
    }

    // The manager with its marker, looks, effects and path line; started by the next frame.
    LandingPositionIndicatorManager& AddManager() {
        auto& m = CreateObject("LandingIndicator").AddComponent<LandingPositionIndicatorManager>();
        // The prediction detects only this layer, so a ground object has to be put on it to be
        // hit.
        m.layerMaskToDetect = 1 << kTubeLayer;
        engine::GameObject& marker = CreateObject("Marker");
        m.landingPositionIndicatorTransform = &marker.transform();
        // Both looks are children of the marker and move with it. The two effects below are
        // separate objects, so they have to be placed on the spot themselves.
        m.landingPositionShadowObject = &CreateObject("Shadow", &marker.transform());
        m.landingPosition3dObject = &CreateObject("Marker3d", &marker.transform());
        m.landingPositionGreenVfx = &CreateObject("Green");
        m.landingPositionRedVfx = &CreateObject("Red");
        auto& line = CreateObject("Line").AddComponent<engine::render::LineRenderer>();
        // Kept in the fixture so that a test can tell whether drawing changed the template
        // material.
        shared = engine::render::Material::Create("Path");
        line.SetSharedMaterial(shared);
        m.lineRenderer = &line;
        return m;
    }

    // The player on a straight piece, with its glue.
    RacerParts PlayerOnAStraight() {
        AddStraight(Vector3(0.0f), engine::Vec::forward);
        RacerParts player = AddRacer();
        AddPlayerGlue(player);
        return player;
    }

    // A wide flat box under the origin with `tag`, on the detected layer.
    engine::GameObject& AddGround(const std::string& tag, float y = -10.0f) {
        engine::GameObject& go = CreateObject("Ground");
        go.SetTag(tag);
        go.SetLayer(kTubeLayer);
        go.transform().SetPosition(Vector3(0.0f, y, 0.0f));
        // The box is 1 thick, so its top face lies half a unit above y: the default -10 gives a
        // surface at -9.5.
        go.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(400.0f, 1.0f, 400.0f));
        return go;
    }

    // Flies the player off the cut piece with one method of prediction; the last spot shown
    // before the landing lies where the body comes down on the lower piece.
    void ExpectThePredictedSpotWhereTheJumpLands(bool stepped) {
        // Chosen before the manager exists, so that the whole flight uses one method.
        Record().NewPrediction = stepped;
        BuildJumpCourse();
        auto& m = AddManager();
        RacerParts r = PlayerBeforeTheCutEnd();
        StepFrames(1);
        ASSERT_FALSE(m.IsShown());
        ASSERT_TRUE(StepUntil([&] { return r.racer->CharacterStatus() != CharacterStatus::OnTube; }, 120));
        // The walk shows the marker from the take-off and places it once the flight descends; the
        // single ray shows it only while its ray hits.
        if (stepped) {
            EXPECT_TRUE(m.IsShown());
        }
        Vector3 predicted(0.0f), before(0.0f);
        bool placed = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Landing is tested before anything is recorded. The landing hides the marker, so
                // both positions have to be those of the last moment in flight.
                if (r.racer->CharacterStatus() == CharacterStatus::OnTube) return true;
                before = r.rigidbody->position();
                // In stepped mode the marker is already visible while the racer climbs, but its
                // position counts only once the body can predict.
                if (m.IsShown() && (!stepped || r.body->CanPredict())) {
                    predicted = m.landingPositionIndicatorTransform->position();
                    placed = true;
                }
                return false;
            },
            400));
        // Without a recorded spot, the distance below would be measured from the zero start value.
        ASSERT_TRUE(placed);
        EXPECT_LT(engine::Vec::Distance(predicted, before), 1.5f);
        EXPECT_FALSE(m.IsShown());
        EXPECT_FALSE(m.playerOutOfTube);
    }

    std::shared_ptr<engine::render::Material> shared;
};

TEST_F(LandingIndicatorTest, TheSteppedWalkFindsWhereTheScriptedJumpLands) { ExpectThePredictedSpotWhereTheJumpLands(true); }

TEST_F(LandingIndicatorTest, TheSingleRayFindsWhereTheScriptedJumpLands) { ExpectThePredictedSpotWhereTheJumpLands(false); }

// The tag is matched as a whole: "tube" is green but "tubeSide" is red, and "WallAvoid" is green
// but "wall" is red.
TEST_F(LandingIndicatorTest, ALandingOnACourseObjectIsGreenAndAnyOtherRed) {
    struct Case {
        const char* tag;
        bool correct;
    };
    Record().DisplayAs3dObject = true;
    auto& m = AddManager();
    StepFrames(1);
    for (const Case c : {Case{"tube", true}, Case{"obstacle", true}, Case{"BoosterContainer", true},
                         Case{"powerup", true}, Case{"jetstream", true}, Case{"helpful", true},
                         Case{"poolWater", true}, Case{"WallAvoid", true}, Case{"wall", false},
                         Case{"tubeSide", false}}) {
        SCOPED_TRACE(c.tag);
        engine::GameObject& ground = AddGround(c.tag);
        // The path first climbs from y 10 to about 11.6, then falls to the top face at -9.5 after
        // about 3 seconds, near x = 6 and well inside the box.
        const Vector3 spot = m.PredictLandingPosition(Vector3(0.0f, 10.0f, 0.0f), Vector3(2.0f, 5.0f, 0.0f),
                                                      LandingPositionIndicatorManager::PredictionSteps,
                                                      LandingPositionIndicatorManager::PredictionTimeStep,
                                                      m.layerMaskToDetect);
        EXPECT_NEAR(spot.y, -9.5f, 1e-3f);
        EXPECT_EQ(m.correctLanding, c.correct);
        // The hit itself closes the path, so the drawn line ends exactly at the marker.
        EXPECT_EQ(m.linePositions.back(), spot);
        m.SetLandingPositionIndicatorPositionOnRaycastHit(spot);
        const engine::Color colour = m.lineRenderer->sharedMaterial()->color();
        EXPECT_EQ(colour, c.correct ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
        EXPECT_EQ(m.landingPositionGreenVfx->activeSelf(), c.correct);
        EXPECT_EQ(m.landingPositionRedVfx->activeSelf(), !c.correct);
        EXPECT_EQ(m.landingPositionGreenVfx->transform().position(), spot);
        EXPECT_EQ(m.lineRenderer->positionCount(), static_cast<int>(m.linePositions.size()));
        EXPECT_TRUE(m.lineRenderer->gameObject().activeSelf());
        // The next box takes the same place, so this one must leave the world or its tag could be
        // hit instead.
        ground.SetActive(false);
    }
    // The path line drew on a copy: the template's material is untouched.
    EXPECT_NE(m.lineRenderer->sharedMaterial(), shared);
    // The last case was drawn in red, so a line that wrote to the template would have left it red.
    EXPECT_NE(shared->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(LandingIndicatorTest, WithoutAHitTheWalkEndsAfterSevenAndAHalfSecondsAndIsRed) {
    auto& m = AddManager();
    StepFrames(1);
    // Starts as true so that the check below shows the walk clearing it.
    m.correctLanding = true;
    const Vector3 spot = m.PredictLandingPosition(Vector3(0.0f, 100.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), 300, 0.025f,
                                                  m.layerMaskToDetect);
    EXPECT_FALSE(m.correctLanding);
    // Semi-implicit steps: the drop is g dt^2 (1 + 2 + ... + 300).
    EXPECT_NEAR(spot.x, 7.5f, 1e-3f);
    // The sum 1 + 2 + ... + 300 is 45150, so the drop is 7.7 * 0.000625 * 45150, about 217.28, and
    // the end lies near y = -117.28.
    EXPECT_NEAR(spot.y, 100.0f - 7.7f * 0.025f * 0.025f * 45150.0f, 1e-2f);
    // Steps 1, 12, 24, ..., 288; the start point is never kept.
    ASSERT_EQ(m.linePositions.size(), 25u);
    // The walk keeps 1 + 288 / 12 = 25 points. Step 1 is at x = 0.025 and step 12 at 12 * 0.025 =
    // 0.3.
    EXPECT_NEAR(m.linePositions[0].x, 0.025f, 1e-5f);
    EXPECT_NEAR(m.linePositions[1].x, 0.3f, 1e-4f);
    // The shadow display puts the marker on the last walked point.
    m.SetLandingPositionIndicatorPositionOnRaycastHit(spot);
    EXPECT_TRUE(m.IsShown());
    EXPECT_EQ(m.landingPositionIndicatorTransform->position(), spot);
}

TEST_F(LandingIndicatorTest, OnlyThePlayersTakeOffDrivesItAndAFallHidesItAtOnce) {
    Record().DisplayAs3dObject = true;
    BuildJumpCourse();
    auto& m = AddManager();
    RacerParts player = RacerOnTheTube();
    AddPlayerGlue(player);
    RacerParts bot = RacerOnTheTube<Controller::BotCharController>();
    StepFrames(1);
    // These are the objects' own flags. They are set from the start in this display mode, although
    // the marker stays hidden until a take-off.
    EXPECT_TRUE(m.landingPositionShadowObject->activeSelf());
    EXPECT_TRUE(m.landingPosition3dObject->activeSelf());
    EXPECT_FALSE(m.lineRenderer->gameObject().activeSelf());

    bot.racer->CharacterStatus(CharacterStatus::ControlJumped);
    EXPECT_FALSE(m.IsShown());
    EXPECT_FALSE(m.playerOutOfTube);

    // The marker reacts to the status change itself, with no frame in between.
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    EXPECT_TRUE(m.IsShown());
    EXPECT_TRUE(m.playerOutOfTube);
    m.SetLandingPositionIndicatorPositionOnRaycastHit(Vector3(0.0f));
    EXPECT_TRUE(m.lineRenderer->gameObject().activeSelf());

    // The marker has to vanish with the event; the line and the effects are checked after the next
    // fixed step.
    EventBus::OnDie->Raise();
    EXPECT_FALSE(m.IsShown());
    EXPECT_TRUE(m.isPlayerDie);
    StepFixed();
    EXPECT_FALSE(m.lineRenderer->gameObject().activeSelf());
    EXPECT_FALSE(m.landingPositionGreenVfx->activeSelf());
    EXPECT_FALSE(m.landingPositionRedVfx->activeSelf());

    // The next take-off runs it again.
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    // Leaving the tube at a cut counts as a take-off just like a jump, and it clears the death
    // flag.
    player.racer->CharacterStatus(CharacterStatus::CutTubeJumped);
    EXPECT_TRUE(m.IsShown());
    EXPECT_FALSE(m.isPlayerDie);
}

TEST_F(LandingIndicatorTest, TheSingleRayHidesTheMarkerUntilARayHits) {
    auto& m = AddManager();
    RacerParts player = PlayerOnAStraight();
    StepFrames(1);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    // Moved 100 units sideways, so that the ray straight down misses the straight piece.
    player.rigidbody->SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    // Set by hand because no frame runs here to update it.
    m.landingPositionVelocity = Vector3(0.0f, -1.0f, 0.0f);
    m.SetLandingPositionIndicatorPositionOnRaycastHit();
    EXPECT_FALSE(m.IsShown());
    // The top face lies at -249 + 0.5 = -248.5, so the ray must reach at least that far. The box
    // extends 200 units to each side and covers x = 100.
    AddGround("wall", -249.0f);
    m.SetLandingPositionIndicatorPositionOnRaycastHit();
    EXPECT_TRUE(m.IsShown());
    EXPECT_NEAR(m.landingPositionIndicatorTransform->position().y, -248.5f, 1e-3f);
}

TEST_F(LandingIndicatorTest, WithTheFeatureOffNothingIsShown) {
    Record().IsEnabled = false;
    auto& m = AddManager();
    RacerParts player = PlayerOnAStraight();
    StepFrames(1);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    StepFrames(2);
    EXPECT_FALSE(m.IsShown());
    // With the feature off the take-off isn't even recorded, so nothing is left pending.
    EXPECT_FALSE(m.playerOutOfTube);
}

}  // namespace
}  // namespace racers_testing
