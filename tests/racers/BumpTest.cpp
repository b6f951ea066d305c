/*
 * Pushes racers sideways and follows the roll, the interaction status and the control callbacks
 * from the contact to the end of the push. A bump turns the roll once at the call and again in
 * each fixed step, with a force that shrinks by a constant amount, and gives control back one step
 * after the force reaches zero. The later tests cover a push over the rim and the separation of
 * two overlapping bodies, which changes the wanted roll but leaves the pivot to its normal
 * placement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/features/FeatureManager.h"
#include "platform/physics/Physics.h"
#include "racers/BotCharController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/JumpController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using Controller::CharInteractionStatus;
using engine::Vector3;

class BumpTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
        tuning = &CreateObject("Interactions").AddComponent<CharsIteractionManager>();
        // 50 per second over a 0.02 s step takes exactly 1 off the force each step, which keeps
        // the expected turns whole numbers.
        tuning->BumpForceDecreasingK = 50.0f;
    }

    // The racers are not handed this object; the bumps are expected to pick up its decay because
    // it exists in the world.
    CharsIteractionManager* tuning = nullptr;
};

TEST_F(BumpTest, APushLowersItsForceEachStepAndThenTurnsTheRollByIt) {
    RacerParts r = RacerOnTheTube();
    // Force 10, decay 50 per second, 0.02 s steps: 9, 8, ..., 1, 0 degrees.
    r.racer->BumpToRightByPendulum(10.0f);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
    EXPECT_EQ(controlDisabled, 1);
    EXPECT_TRUE(r.body->bumpTrailOn);
    // The first turn has already happened inside the bump call, so the list starts with the
    // current roll, 9, and not with 0.
    std::vector<float> turns{r.racer->currRot};
    for (int i = 0; i < 9; ++i) {
        const float before = r.racer->currRot;
        StepFixed();
        turns.push_back(r.racer->currRot - before);
    }
    EXPECT_EQ(turns, (std::vector<float>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_FLOAT_EQ(r.racer->currRot, 45.0f);
    // The last turn was 0 degrees, yet the bump still counts as running; it takes one more step to
    // end it and return control.
    EXPECT_EQ(controlEnabled, 0);
    StepFixed();
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    EXPECT_EQ(controlEnabled, 1);
    EXPECT_FALSE(r.body->bumpTrailOn);

    // To the left the roll goes the other way; a new bump replaces the running one.
    r.racer->BumpToLeftByPendulum(10.0f);
    r.racer->BumpToLeftByPendulum(2.0f);
    // The second bump starts with 2 - 1 = 1 degree. The remaining turns of the first, 8, 7 and so
    // on, must not come any more, or the roll would pass 35.
    EXPECT_FLOAT_EQ(r.racer->currRot, 45.0f - 9.0f - 1.0f);
    StepFixed(3);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    EXPECT_FLOAT_EQ(r.racer->currRot, 35.0f);
}

TEST_F(BumpTest, ABumpEndsABoostAndOneInTheAirOnlyMarksTheRacer) {
    RacerParts r = RacerOnTheTube();
    RacerParts other = RacerOnTheTube<Controller::BotCharController>(5.0f);
    r.racer->Boost(nullptr, 5.0f, false, false);
    ASSERT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    r.racer->BumpToLeftByPendulum(5.0f);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToLeft);
    // The boost's speed change has to end together with its status.
    EXPECT_FALSE(r.racer->IsSpeedChanging());

    RacerParts flying = RacerOnTheTube(8.0f);
    flying.racer->JumpFromControl();
    // Counted after the jump, so that only a control stop caused by the bump itself would show.
    const int disabled = controlDisabled;
    flying.racer->BumpToRight(5.0f, other.racer);
    EXPECT_EQ(flying.racer->bumperChar.get(), other.racer);
    EXPECT_EQ(flying.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedToRight);
    EXPECT_EQ(controlDisabled, disabled);
    EXPECT_FALSE(flying.body->bumpTrailOn);
}

TEST_F(BumpTest, PushedOverTheRimABotFliesOffWithASidewaysImpulseAndThePlayerWithout) {
    // Has to be on before the push, as it decides where the roll stops.
    FeatureManager::Configuration().NewGamplayConfig.Config().IsReleaseToFlyEnabled = true;
    for (const bool bot : {true, false}) {
        SCOPED_TRACE(bot);
        RacerParts r = bot ? RacerOnTheTube<Controller::BotCharController>() : RacerOnTheTube();
        r.racer->_jumpController = &r.racer->gameObject().AddComponent<Controller::JumpController>();
        // With release-to-fly the roll stops at 85, beyond the rim's 84: a knock-off.
        r.racer->BumpToRightByPendulum(30.0f);
        while (r.racer->CharacterStatus() == CharacterStatus::OnTube) StepFixed();
        // Force 30 turns 29, 28 and 27 degrees, which makes 84; the next turn of 26 would lead to
        // 110 and is cut to 85.
        EXPECT_FLOAT_EQ(r.racer->currRot, 85.0f);
        EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
        // Read before the next step, so that subtracting it and one step of gravity leaves only
        // the sideways impulse.
        const Vector3 launch = r.rigidbody->velocity();
        // The impulse points diagonally, halfway between the body's right and up axes, and not
        // flat to the side.
        const Vector3 side = engine::Vec::Normalize(r.container->right() + r.container->up());
        StepFixed();
        const float dt = engine::Time::fixedDeltaTime();
        // The custom gravity pulls at 1.5 x the engine's with the hybrid meta on.
        const Vector3 pushed = r.rigidbody->velocity() - launch - engine::physics::Physics::gravity() * 1.5f * dt;
        // The distance covers all three axes, so a wrong direction fails as well as a wrong
        // strength.
        EXPECT_NEAR(engine::Vec::Distance(pushed, bot ? side * 7.5f : Vector3(0.0f)), 0.0f, 1e-3f);
        // The bump has been used up: its routine is over and control came back.
        StepFixed(2);
        EXPECT_FALSE(r.body->bumpTrailOn);
        // Takes the bot out of the world before the player's pass, so that it cannot touch the
        // next racer.
        r.racer->gameObject().SetActive(false);
    }
}

TEST_F(BumpTest, TheBumpedRacerLeavesTheOtherRacersBodyFirst) {
    RacerParts a = RacerOnTheTube<Controller::BotCharController>();
    RacerParts b = RacerOnTheTube<Controller::BotCharController>();
    b.racer->currRot = 20.0f;
    b.racer->controlDelay = 1000.0f;
    // currRot is only the wanted roll; this call puts the body there. The separation is measured
    // against b's real position, so b must be placed before a is bumped.
    b.racer->ForceUpdatePositionAndRotation();
    float feedback = 0.0f;
    a.racer->SetControlFeedback([&feedback](float rot) { feedback = rot; });
    const engine::Quaternion pivot = a.pivot->rotation();

    // With force 0 the push brings no strength of its own, which leaves the separation as the
    // reason for the new roll.
    a.racer->BumpToLeft(0.0f, b.racer);
    EXPECT_EQ(a.racer->bumperChar.get(), b.racer);
    EXPECT_FLOAT_EQ(feedback, a.racer->currRot);
    // The pivot turns there only through its normal placement.
    EXPECT_EQ(a.pivot->rotation(), pivot);
    // a was on b's left: its roll moves away from b in 0.2 degree steps until a body at that roll
    // would be 1.5 x (r1 + r2) = 1.5 from b's.
    EXPECT_LT(a.racer->currRot, 0.0f);
    const Vector3 q = b.container->position();
    const float reach = engine::Vec::Magnitude(a.racer->charVisualControlR);
    // Where a's body would hang at a given roll: roll 0 is straight below the pivot at the length
    // of charVisualControlR, other rolls swing around it. It is computed because the pivot has not
    // turned yet.
    auto wouldBe = [&](float roll) {
        return a.pivot->position() - (engine::Quat::Euler(0.0f, 0.0f, roll) * engine::Vec::up) * reach;
    };
    // These two checks enclose the stopping point: the roll reached is clear of b, while one 0.2
    // degree step back is not. The search thus stops at the first roll that is far enough.
    EXPECT_GT(engine::Vec::Distance(wouldBe(a.racer->currRot), q), 1.5f);
    EXPECT_LE(engine::Vec::Distance(wouldBe(a.racer->currRot + 0.2f), q), 1.5f);
}

TEST_F(BumpTest, BodiesThatCannotSeparateKeepTheRollAfterOneTurn) {
    RacerParts a = RacerOnTheTube<Controller::BotCharController>();
    RacerParts b = RacerOnTheTube<Controller::BotCharController>();
    // The distance to reach becomes more than 1.5 x 50 = 75, which no roll can provide, so the
    // search must give up by itself.
    a.body->sphereCollider->SetRadius(50.0f);
    a.racer->currRot = 10.0f;
    a.racer->controlDelay = 1000.0f;
    a.racer->ForceUpdatePositionAndRotation();
    a.racer->SetCollPosition(b.racer);
    // One turn is 360 / 0.2 = 1800 steps, and the tolerance takes up the rounding error of that
    // many additions.
    EXPECT_NEAR(a.racer->currRot, 10.0f, 0.05f);
}

}  // namespace
}  // namespace racers_testing
