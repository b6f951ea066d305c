/*
 * Follows a touch from the on-screen stick through FlyController to the body's glide factors and
 * the lean of the model, and checks how EmissionRateController scales particles. Flight control
 * starts when the racer is steered while its status is ControlJumped, and ends on the tube or on
 * death. The fixture supplies the stick, and Flying and Push put a racer in the air and move that
 * stick. A test that wants flight control must switch FlyGlideDiveConfig on before calling Flying.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "race/GameManager.h"
#include "racers/FlyController.h"
#include "racers/input/VirtualJoystick.h"
#include "tests/racers/CourseFixture.h"

namespace {

using Controller::CharacterStatus;
using engine::Vector2;
using racers_testing::CourseFixture;
using racers_testing::RacerParts;

class FlightStickTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        GameManager::GameStarted = true;
        engine::GameObject& canvasGo = CreateObject("Canvas");
        auto& canvas = canvasGo.AddComponent<engine::ui::Canvas>();
        engine::GameObject& stickGo = CreateObject("Joystick");
        // Kept inactive while its canvas and rects are assigned, so the stick wakes fully wired.
        stickGo.SetActive(false);
        stick = &stickGo.AddComponent<Managers::VirtualJoystick>();
        stick->_canvas = &canvas;
        stick->_joystickBaseRect =
            &CreateObject("Base", &stickGo.transform()).AddComponent<engine::ui::RectTransform>();
        stick->_joystickHandleRect =
            &CreateObject("Handle", &stickGo.transform()).AddComponent<engine::ui::RectTransform>();
        stickGo.SetActive(true);
        StepFrames(1);
    }

    // The player's racer with a flight stick on its body, in the air and steering.
    Controller::FlyController& Flying(RacerParts& r) {
        r = AddRacer();
        auto& fly = r.body->gameObject().AddComponent<Controller::FlyController>();
        r.body->flyController = &fly;
        // The order counts: the stick controller is already on the body, the status is set next,
        // and the ControlCharacter call then acts on that status. Setting the status alone is not
        // enough.
        r.racer->CharacterStatus(CharacterStatus::ControlJumped);
        r.racer->ControlCharacter(0.0f, 0.0f, 0.0f);
        return fly;
    }

    // The stick pushed to (x, y) of its full range; one frame and one physics step later.
    void Push(float x, float y) {
        const Vector2 start(400.0f, 500.0f);
        stick->SimulateTouchStart(start);
        // The move is measured from the touch start, so scaling by handleRange makes (0, 1) a full
        // push upwards wherever the touch began.
        stick->SimulateTouchMove(start + Vector2(x, y) * stick->handleRange);
        StepFrames(1);
        StepFixed(1);
    }

    Managers::VirtualJoystick* stick = nullptr;
};

TEST_F(FlightStickTest, TheStickSetsTheGlideFactorsOfTheFlight) {
    FeatureManager::Configuration().FlyGlideDiveConfig.Config().IsEnabled = true;
    RacerParts r;
    Controller::FlyController& fly = Flying(r);
    ASSERT_TRUE(fly.IsEnabled());
    EXPECT_TRUE(stick->gameObject().activeSelf());
    Push(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(fly.CurrentSpeed(), 45.0f);
    EXPECT_FLOAT_EQ(r.body->GliderForwardSpeed, 1.5f);
    EXPECT_FLOAT_EQ(r.body->GlideControlGravity, 0.0f);

    // The presets' defaults.
    FeatureManager::Configuration().FlyGlideDiveConfig.Config().OverrideFromPreset({});
    // The controller is already set up, so it must read the changed configuration again before the
    // new factors count.
    fly.SetupRemoteConfig();
    struct Case {
        float y;
        float forward;
        float gravity;
    };
    // Forward speed is linear on each side of centre: 1 + 0.5 * y going up, 1 + 0.25 * y going
    // down, so -0.5 gives 0.875. Gravity takes y itself, and the tilt rate its magnitude.
    for (const Case c : {Case{1.0f, 1.5f, 1.0f}, Case{-0.5f, 0.875f, -0.5f}, Case{-1.0f, 0.75f, -1.0f}}) {
        SCOPED_TRACE(c.y);
        Push(0.0f, c.y);
        EXPECT_NEAR(r.body->GliderForwardSpeed, c.forward, 1e-5f);
        EXPECT_NEAR(r.body->GlideControlGravity, c.gravity, 1e-5f);
        EXPECT_NEAR(fly.CurrentTiltRate(), std::abs(c.y), 1e-5f);
    }

    // Back on the tube the stick goes and the flight control stops.
    r.racer->CharacterStatus(CharacterStatus::OnTube);
    r.racer->ControlCharacter(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(fly.IsEnabled());
    EXPECT_FALSE(fly.enabled());
    EXPECT_FALSE(stick->gameObject().activeSelf());
    // Puts the racer back in flight, so that the death event has a running control to stop.
    r.racer->CharacterStatus(CharacterStatus::ControlJumped);
    r.racer->ControlCharacter(0.0f, 0.0f, 0.0f);
    EventBus::OnDie->Raise();
    EXPECT_FALSE(fly.IsEnabled());
}

TEST_F(FlightStickTest, TheStickLeansTheCharacter) {
    FeatureManager::Configuration().FlyGlideDiveConfig.Config().IsEnabled = true;
    RacerParts r;
    Controller::FlyController& fly = Flying(r);
    engine::GameObject& model = CreateObject("Model", r.visual);
    fly.characterVisuals = &model.transform();
    fly.visualRollSmoothSpeed = 1000.0f;  // eases all the way in one frame
    Push(1.0f, 0.0f);
    // DeltaAngle brings the angle into the range around zero, since a lean of -45 may be read back
    // as 315.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, model.transform().localEulerAngles().z), -45.0f, 0.01f);
    // Disable resets the lean at once; no frame is stepped before the check.
    fly.Disable();
    EXPECT_EQ(model.transform().localRotation(), engine::Quat::identity);
}

TEST_F(FlightStickTest, WithTheFeatureOffSteeringInTheAirNeverShowsTheStick) {
    // The test leaves the feature at its default setting, unlike the two above.
    RacerParts r;
    Controller::FlyController& fly = Flying(r);
    EXPECT_FALSE(fly.IsEnabled());
    EXPECT_FALSE(fly.enabled());
    EXPECT_FALSE(stick->gameObject().activeSelf());
}

TEST_F(FlightStickTest, TheEmissionFollowsTheSquareOfTheRateAndIgnoresATrickle) {
    auto& particles = CreateObject("Particles").AddComponent<engine::render::ParticleSystem>();
    particles.emission().rateOverTime = 10.0f;
    // The controller takes the system's rate at this moment, 10, as its full rate, so the rate
    // must be set beforehand.
    Controller::EmissionRateController emission({&particles});
    struct Case {
        float rate;
        float emitted;
    };
    // The order matters: 0.2 is ignored and leaves the 10 of the row before it, where squaring
    // would give 0.4. 0.5 gives 0.25 * 10 = 2.5, and an exact 0 does switch emission off. The last
    // row shows that the full rate survives that zero.
    for (const Case c : {Case{1.0f, 10.0f}, Case{0.2f, 10.0f}, Case{0.5f, 2.5f}, Case{0.0f, 0.0f}, Case{1.0f, 10.0f}}) {
        SCOPED_TRACE(c.rate);
        emission.SetEmissionRate(c.rate);
        EXPECT_FLOAT_EQ(particles.emission().rateOverTime.constant(), c.emitted);
    }
}

}  // namespace
