/*
 * Launches one racer's body and compares its velocity, drag and gas after fixed physics steps with
 * values worked out from the body's own settings. Jump frees the body and puts it under the custom
 * gravity; StartFlightControl then takes over and switches that gravity off, so the order of the
 * two calls matters. Glider, freeze, bot drift and alternate flight all start from that state. A
 * change to a setting shows in the velocity only after the next StepFixed, whereas calls such as
 * OpenGlider and Freeze are also checked straight away.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/startup/ABTestLoader.h"
#include "platform/physics/Physics.h"
#include "racers/BotCharController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharRigidController;
using Controller::CharRigidSettings;
using engine::Vector3;

class AirPhysicsTest : public CourseFixture {
protected:
    void SetUp() override {
        // gtest calls only this override, so the base set-up has to be called by hand before the
        // course and the racer are added.
        CourseFixture::SetUp();
        BuildStandardCourse();
        r = AddRacer();
    }

    // The body launched and flying along +Z.
    void Fly(const Vector3& launch) {
        r.body->Jump(launch);
        r.body->StartFlightControl();
    }

    // Read at each call, so the expected speeds follow the engine's step length instead of a fixed
    // number.
    float dt() const { return engine::Time::fixedDeltaTime(); }

    RacerParts r;
};

TEST_F(AirPhysicsTest, TheRacerDataSetsTheBodysDesignerValues) {
    const CharRigidSettings settings = CharRigidSettings::Load();
    // Negative is down: the flight tests add GravityForce * dt to the vertical speed.
    EXPECT_LT(settings.GravityForce, 0.0f);
    EXPECT_GT(settings.ForwardSpeed, 0.0f);
    EXPECT_FLOAT_EQ(r.body->GravityForce, settings.GravityForce);
    EXPECT_FLOAT_EQ(r.body->AirControlSensitivity, settings.AirControlSensitivity);

    // A broken record is reported and leaves the defaults.
    const CharRigidSettings broken = CharRigidSettings::Parse("{\"GravityForce\": \"down\"}", "test.json");
    EXPECT_FLOAT_EQ(broken.GravityForce, CharRigidSettings{}.GravityForce);
    // ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(log().Lines().empty());
    EXPECT_NE(log().Lines().back().text.find("test.json is not a valid body record"), std::string::npos);
}

TEST_F(AirPhysicsTest, TheLaunchFallsUnderTheCustomGravityWithTheSquareOfTheMass) {
    struct Case {
        bool followPlayer;
        float mass;
    };
    // The test sets no mass itself; 1.3 is what the follow-player launch has to bring about. With
    // g = -10 and a 0.02 s step the speed changes by -10 x 1.5 x 0.02 = -0.3 at mass 1 and by
    // -0.39 at mass 1.3.
    for (const Case c : {Case{false, 1.0f}, Case{true, 1.3f}}) {
        SCOPED_TRACE(c.mass);
        // The NaN stands in the sideways part. The launch must store 0 there, since NaN compares
        // unequal to everything and would spread through the velocity.
        if (c.followPlayer)
            r.body->JumpFollowPlayer(Vector3(std::nanf(""), 5.0f, 2.0f));
        else
            r.body->Jump(Vector3(0.0f, 5.0f, 2.0f));
        EXPECT_TRUE(r.body->useGravity);
        EXPECT_FALSE(r.rigidbody->isKinematic());
        EXPECT_EQ(r.body->JumpStartVelocity, Vector3(0.0f, 5.0f, 2.0f));
        StepFixed();
        // Force g m² over mass m, x 1.5 with the hybrid meta.
        EXPECT_NEAR(r.rigidbody->velocity().y, 5.0f + engine::physics::Physics::gravity().y * c.mass * 1.5f * dt(),
                    1e-4f);
        EXPECT_NEAR(r.rigidbody->velocity().z, 2.0f, 1e-4f);
        // Undoes the launch, so the second case again starts from a kinematic body.
        r.body->StickToTube();
        EXPECT_TRUE(r.rigidbody->isKinematic());
        EXPECT_FALSE(r.body->useGravity);
    }
}

TEST_F(AirPhysicsTest, TheFlightKeepsTheStartSpeedAndLimitsTheVerticalSpeed) {
    // At 0.02 s a step this adds 100 to the downward speed, enough to run into the vertical limit
    // at once.
    r.body->GravityForce = -5000.0f;
    // The horizontal part is sqrt(3² + 4²) = 5; with the vertical 10 included it would be about
    // 11.2, so a wrong length shows.
    Fly(Vector3(3.0f, 10.0f, 4.0f));
    EXPECT_FALSE(r.body->useGravity);
    StepFixed();
    // Start speed 5 (the launch's horizontal length) x the body's ForwardSpeed along the heading.
    EXPECT_FLOAT_EQ(r.body->startSpeed, 5.0f);
    EXPECT_NEAR(r.rigidbody->velocity().z, 5.0f * r.body->ForwardSpeed, 1e-4f);
    // The sideways 3 of the launch is not kept as a direction: the whole 5 goes along the heading.
    EXPECT_NEAR(r.rigidbody->velocity().x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(r.rigidbody->velocity().y, -r.body->_velocityLimitY);
    r.body->GravityForce = 5000.0f;
    // The speed has to swing from the lower limit to the upper one, twice the limit, hence a
    // second step.
    StepFixed(2);
    EXPECT_FLOAT_EQ(r.rigidbody->velocity().y, r.body->_velocityLimitY);
    // The player's landing prediction opens once the flight sinks.
    r.body->GravityForce = -10.0f;
    // No step has run since the gravity turned negative; the new setting alone must not open the
    // prediction.
    EXPECT_FALSE(r.body->CanPredict());
    StepFixed(2);
    EXPECT_TRUE(r.body->CanPredict());
}

TEST_F(AirPhysicsTest, TheGliderHalvesTheFallAndDoublesTheForwardSpeed) {
    Fly(Vector3(0.0f, 10.0f, 5.0f));
    StepFixed();
    r.racer->OpenGlider();
    EXPECT_TRUE(r.racer->isGliderOpened);
    EXPECT_EQ(r.visualController->pose, Controller::CharVisualController::Pose::Glider);
    // Opening sets the sink speed at the call itself, before any step. The next step then adds
    // only half the gravity to this -1.
    EXPECT_FLOAT_EQ(r.rigidbody->velocity().y, -1.0f);
    StepFixed();
    EXPECT_NEAR(r.rigidbody->velocity().z, 5.0f * r.body->ForwardSpeed * 2.0f, 1e-4f);
    EXPECT_NEAR(r.rigidbody->velocity().y, -1.0f + 0.5f * r.body->GravityForce * dt(), 1e-4f);

    // Pitching the glider: a steady pitch builds drag by 0.1 per call, a steeper one resets it.
    for (int i = 0; i < 6; ++i) r.body->ChangeGlideControlGravity(2.0f);
    // Six calls give 0.5 and not 0.6: the first only sets the new pitch, and the five repeats add
    // 0.1 each.
    EXPECT_NEAR(r.rigidbody->drag(), 0.5f, 1e-5f);
    r.body->ChangeGlideControlGravity(3.0f);
    EXPECT_FLOAT_EQ(r.rigidbody->drag(), 0.0f);

    // RotateGlider clamps the pitch to [0, 45] and sets the glide gravity inside it.
    r.racer->RotateGlider(20.0f);
    EXPECT_NEAR(r.body->GlideControlGravity, 20.0f / 45.0f * 5.0f, 1e-3f);
    r.racer->RotateGlider(100.0f);
    EXPECT_NEAR(engine::Quat::ToEuler(r.rigidbody->rotation()).x, 45.0f, 1e-3f);
    r.racer->RotateGlider(-200.0f);
    // An angle near 0 can read back as almost 360, so the difference is taken around the circle.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, engine::Quat::ToEuler(r.rigidbody->rotation()).x), 0.0f, 1e-3f);
    // Still the value from the 20 degree pitch: the two calls that ended on a clamp, at 45 and at
    // 0, left the glide gravity alone.
    EXPECT_NEAR(r.body->GlideControlGravity, 20.0f / 45.0f * 5.0f, 1e-3f);
}

TEST_F(AirPhysicsTest, FreezeStopsTheBodyAndUnfreezeLetsItFallFromRest) {
    Fly(Vector3(0.0f, 10.0f, 5.0f));
    StepFixed();
    r.body->Freeze();
    EXPECT_TRUE(r.rigidbody->isKinematic());
    // No speed is saved for later, which is why the fall after UnFreeze begins at zero and gains
    // just one step of gravity.
    EXPECT_EQ(r.body->backupVel, Vector3(0.0f));
    StepFixed(3);
    EXPECT_EQ(r.rigidbody->velocity(), Vector3(0.0f));
    r.body->UnFreeze();
    EXPECT_FALSE(r.rigidbody->isKinematic());
    StepFixed();
    EXPECT_NEAR(r.rigidbody->velocity().y, r.body->GravityForce * dt(), 1e-4f);
}

TEST_F(AirPhysicsTest, ABotFarToThePlayersRightDriftsBackToItsLeft) {
    AddPlayerGlue(r);
    RacerParts bot = AddRacer<Controller::BotCharController>();
    bot.rigidbody->SetPosition(r.rigidbody->position() + Vector3(40.0f, 0.0f, 0.0f));
    bot.body->Jump(Vector3(0.0f, 5.0f, 5.0f));
    bot.body->StartFlightControl();
    // 40 steps are 0.8 s, longer than the longest wait of 0.5 s between draws, so at least one new
    // offset is drawn. The draws vary, so the ranges are checked after each step.
    for (int i = 0; i < 40; ++i) {
        StepFixed();
        ASSERT_GE(bot.body->newVelocityOffset.x, -20.0f);
        ASSERT_LE(bot.body->newVelocityOffset.x, 0.0f);
        ASSERT_GE(bot.body->updateVelocityTime, 0.25f);
        ASSERT_LE(bot.body->updateVelocityTime, 0.5f);
    }
    EXPECT_LT(bot.body->velocityOffset.x, 0.0f);
    // Near the player the offset stays within 4 either way.
    bot.rigidbody->SetPosition(r.rigidbody->position() + Vector3(10.0f, 0.0f, 0.0f));
    // 25 x 0.02 s = 0.5 s, the longest wait, so an offset drawn while the bot was far away has
    // been replaced.
    StepFixed(25);  // past the next draw
    for (int i = 0; i < 40; ++i) {
        StepFixed();
        ASSERT_LE(std::fabs(bot.body->newVelocityOffset.x), 4.0f);
    }
}

TEST_F(AirPhysicsTest, TheAlternateFlightSinksSlowlyWhileTheFingerIsDown) {
    auto& loader = CreateObject("Loader").AddComponent<ABTestLoader>();
    // Set before Fly, because the gas is already filled from the gas time when the flight starts.
    loader.miscImprovementsConfig.ActivateAlternateFlight = true;
    loader.miscImprovementsConfig.AlternateFlightGasTime = 1.0f;
    auto& gauge = CreateObject("Gauge").AddComponent<engine::ui::Image>();
    r.body->flyPedalGauge = &gauge;
    Fly(Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(r.body->_inAirGas, 1.0f);
    r.body->propellInAir = true;
    int steps = 0;
    // The limit of 200 steps, 4 s, ends the loop if the gas does not drain.
    while (r.body->_inAirGas > 0.0f && steps < 200) {
        StepFixed();
        ++steps;
        // Each step starts from no lower than 0 and sinks by |sin| <= 1 per second.
        EXPECT_GE(r.rigidbody->velocity().y, -dt() - 1e-4f);
    }
    EXPECT_NEAR(steps * dt(), 1.0f, dt() + 1e-4f);
    EXPECT_NEAR(gauge.fillAmount(), 0.0f, 0.03f);
    // Out of gas the flight falls at 11 x the gravity factor per second.
    const float vy = r.rigidbody->velocity().y;
    StepFixed();
    EXPECT_NEAR(r.rigidbody->velocity().y, vy + 11.0f * r.body->GravityForce * dt(), 1e-3f);
}

}  // namespace
}  // namespace racers_testing
