/*
 * Lands racers on one straight tube piece and checks what becomes of a body in the air: it follows
 * the tube at a chosen roll, stays in the air, finishes the race or bounces away. The tests of the
 * roll put the racer in the jumped state, place its body by ray cast at a known angle and call the
 * landing directly, so the expected roll is known beforehand. The forced landing and the glide
 * also need physics steps to run. Racers of one test share the tube and the controlEnabled
 * counter, so loops deactivate each racer when its case ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/features/FeatureManager.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "race/RaceManager.h"
#include "racers/BotCharController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Vector3;

class LandingTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        // One straight piece along +Z, centre line at height 0.
        AddStraight(Vector3(0.0f), engine::Vec::forward);
    }

    // Puts a racer in the air with its body just inside the tube wall at `roll` degrees around
    // the centre line, `z` along the piece.
    void PlaceInTheAir(const RacerParts& r, float roll, float z = 8.0f) {
        // The state is set by hand and the body jumps with zeros, so the racer counts as airborne
        // but gets no push away from the spot chosen below.
        r.racer->CharacterStatus(CharacterStatus::ControlJumped);
        r.body->Jump(0.0f, 0.0f, 0.0f);
        const Vector3 centre(0.0f, 0.0f, z);
        // Roll 0 points straight down from the centre line; other rolls turn that direction around
        // +Z, the axis of the piece.
        const Vector3 down = -(engine::Quat::Euler(0.0f, 0.0f, roll) * engine::Vec::up);
        engine::physics::RaycastHit wall;
        // The cast starts on the centre line, so it meets the wall from inside the tube. A miss is
        // a fatal failure that ends this helper only: the caller runs on with the body not moved.
        ASSERT_TRUE(engine::physics::Physics::Raycast(centre, down, wall, 10.0f, 1 << kTubeLayer));
        // One hundredth of a unit back along the ray keeps the body on the inner side of the wall.
        r.rigidbody->SetPosition(wall.point - down * 0.01f);
    }
};

TEST_F(LandingTest, TheRollSearchPicksTheRollOfTheLandingPoint) {
    struct Case {
        float at;
        float roll;
    };
    // Tried rolls run from -75 to 74: a body beyond them gets the nearest end.
    for (const Case c : {Case{0, 0}, Case{12, 12}, Case{-33, -33}, Case{47, 47}, Case{-68, -68}, Case{74, 74},
                         Case{-75, -75}, Case{85, 74}, Case{-85, -75}}) {
        SCOPED_TRACE(c.at);
        RacerParts r = AddRacer<Controller::BotCharController>();
        PlaceInTheAir(r, c.at);
        r.racer->CharacterLanded();
        // The body's place comes from a ray hit, yet the roll matches as an exact float: the
        // landing stores one of the rolls it tried, not an angle measured from the body.
        EXPECT_FLOAT_EQ(r.racer->currRot, c.roll);
        // Back on the tube, following from the point nearest to the body.
        EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
        EXPECT_TRUE(r.follower->IsFollowing());
        EXPECT_TRUE(r.rigidbody->isKinematic());
        // The piece starts at z = 0 and the body was placed at z = 8, so the distance along the
        // course is about 8.
        EXPECT_NEAR(r.follower->FollowerDistancePassed, 8.0f, 1.0f);
        // The final cast was made from the chosen roll: the pivot holds it.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, r.pivot->localEulerAngles().z), c.roll, 0.5f);
        r.racer->gameObject().SetActive(false);
    }
}

TEST_F(LandingTest, WithoutATubeUnderAnyRayTheRollIsZeroAndTheRacerStaysInTheAir) {
    RacerParts r = AddRacer<Controller::BotCharController>();
    PlaceInTheAir(r, 30.0f);
    // Cleared after the placement, which casts with its own mask. From here on the racer's own
    // rays can hit nothing, and the 30 degrees of the body must not show up in the roll.
    r.racer->layerMask = 0;
    r.racer->CharacterLanded();
    EXPECT_FLOAT_EQ(r.racer->currRot, 0.0f);
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
    EXPECT_FALSE(r.follower->IsFollowing());
    EXPECT_EQ(controlEnabled, 0);
}

TEST_F(LandingTest, ThePlayersLandingIsPerfectInsideTheWindow) {
    struct Case {
        bool wide;
        float at;
        bool perfect;
    };
    // One glue object and one subscription serve all the cases. They are made with the first
    // racer, because the glue needs one; subscribing in each pass would count a landing more than
    // once.
    PlayerController* glue = nullptr;
    int perfect = 0;
    engine::Subscription counting;
    // The limit itself is outside the window: 19 is perfect and 20 is not on the normal tube, 29
    // is perfect and 30 is not on the wide one. Both signs are tried on the normal tube.
    for (const Case c : {Case{false, 19, true}, Case{false, -19, true}, Case{false, 20, false}, Case{false, -20, false},
                         Case{true, 29, true}, Case{true, 30, false}}) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << c.at);
        // Set before the racer is added, so the same width holds for its creation and for its
        // landing.
        FeatureManager::Configuration().WideTube.Config().IsEnabled = c.wide;
        RacerParts r = AddRacer();
        if (!glue) {
            glue = &AddPlayerGlue(r);
            counting = glue->OnPerfectLanding.Subscribe([&perfect] { ++perfect; });
        }
        // Only the first racer passes through AddPlayerGlue; the later ones have to be handed to
        // the glue here.
        glue->characterController = static_cast<Controller::PlayerCharController*>(r.racer);
        perfect = 0;
        PlaceInTheAir(r, c.at);
        r.racer->CharacterLanded();
        // The case tests the window only if the landing really chose this roll, so another roll
        // ends the test.
        ASSERT_FLOAT_EQ(r.racer->currRot, c.at);
        // The player's results are read one frame after the landing, while the bot's test below
        // reads its own at once.
        StepFrames(1);
        EXPECT_EQ(perfect, c.perfect ? 1 : 0);
        EXPECT_EQ(r.visualController->hitReactions, c.perfect ? 0 : 1);
        r.racer->gameObject().SetActive(false);
    }
}

TEST_F(LandingTest, ABotIsNeverPerfectAndPlaysTheHitReaction) {
    RacerParts r = AddRacer<Controller::BotCharController>();
    // Roll 0 is the middle of the player's window, so being a bot is all that can deny the perfect
    // landing.
    PlaceInTheAir(r, 0.0f);
    r.racer->CharacterLanded();
    EXPECT_EQ(r.visualController->hitReactions, 1);
    EXPECT_EQ(r.visualController->forcedLandings, 1);
}

TEST_F(LandingTest, ALandingFarFromTheCourseFinishesTheRacer) {
    // The race manager has to exist before the landing, which enters the racer in its list of
    // finished characters.
    auto& race = CreateObject("Race").AddComponent<RaceManager>();
    RacerParts r = AddRacer<Controller::BotCharController>();
    r.racer->CharacterStatus(CharacterStatus::ControlJumped);
    r.body->Jump(0.0f, 0.0f, 0.0f);
    // 500 units below the centre line, far from the only piece of the course.
    r.rigidbody->SetPosition(Vector3(0.0f, -500.0f, 0.0f));
    r.racer->CharacterLanded();
    EXPECT_TRUE(r.racer->IsFinishJump());
    EXPECT_EQ(race.FinishedCharacters().size(), 1u);
}

TEST_F(LandingTest, BouncingOffTheOuterSideReflectsAtASpeedBetweenOneAndFive) {
    RacerParts r = AddRacer();
    struct Case {
        Vector3 velocity;
        Vector3 expected;
    };
    const Vector3 n(0.0f, 1.0f, 0.0f);
    // The reflected speed fits a fifth of the incoming one, held between 1 and 5: 2 gives 0.4 and
    // is raised to 1, 50 gives 10 and is cut to 5, and (6, -8) with speed 10 leaves as (1.2, 1.6)
    // with speed 2. A body at rest has no direction and stays at rest.
    for (const Case c : {Case{Vector3(0, -2, 0), Vector3(0, 1, 0)}, Case{Vector3(0, -50, 0), Vector3(0, 5, 0)},
                         Case{Vector3(6, -8, 0), Vector3(1.2f, 1.6f, 0)}, Case{Vector3(0, 0, 0), Vector3(0, 0, 0)}}) {
        SCOPED_TRACE(c.velocity.y);
        r.racer->CharacterStatus(CharacterStatus::ControlJumped);
        r.racer->TubeCollisionCheckingEnabled = true;
        r.body->Jump(c.velocity);
        // Some spin to begin with, so the check below proves that the bounce clears it.
        r.rigidbody->SetAngularVelocity(Vector3(1.0f));
        engine::physics::Collision collision;
        collision.contacts.push_back(engine::physics::ContactPoint{Vector3(0.0f), n, 0.0f, nullptr, nullptr});
        r.racer->BounceOffTubeOuterSide(collision);
        EXPECT_NEAR(engine::Vec::Distance(r.rigidbody->velocity(), c.expected), 0.0f, 1e-4f);
        EXPECT_EQ(r.rigidbody->angularVelocity(), Vector3(0.0f));
        EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
    }
    // Without contact points the body stops; on the tube, or while tube contacts are off, nothing.
    r.body->Jump(Vector3(3.0f, 4.0f, 0.0f));
    r.racer->BounceOffTubeOuterSide(engine::physics::Collision{});
    EXPECT_EQ(r.rigidbody->velocity(), Vector3(0.0f));
    r.body->Jump(Vector3(3.0f, 4.0f, 0.0f));
    r.racer->TubeCollisionCheckingEnabled = false;
    r.racer->BounceOffTubeOuterSide(engine::physics::Collision{});
    EXPECT_EQ(r.rigidbody->velocity(), Vector3(3.0f, 4.0f, 0.0f));
    // Switched on again first, so that the OnTube state alone has to stop the bounce.
    r.racer->TubeCollisionCheckingEnabled = true;
    r.racer->CharacterStatus(CharacterStatus::OnTube);
    r.racer->BounceOffTubeOuterSide(engine::physics::Collision{});
    EXPECT_EQ(r.rigidbody->velocity(), Vector3(3.0f, 4.0f, 0.0f));
}

TEST_F(LandingTest, AForcedLandingPutsTheRacerOnTheTubeBelowAtOnce) {
    for (const bool tubeBelow : {true, false}) {
        SCOPED_TRACE(tubeBelow);
        RacerParts r = AddRacer<Controller::BotCharController>();
        int landed = 0;
        r.racer->SetLandedCallback([&landed] { ++landed; });
        r.racer->SetFollowOffset(6.0f);
        r.racer->JumpFromControl();
        StepFixed(5);
        // The mask is cleared after the jump, so only the landing goes without a tube. The racer
        // still becomes OnTube and reports once, but it does not follow, its body stays dynamic
        // and control is not given back.
        if (!tubeBelow) r.racer->layerMask = 0;
        // The counter runs on across both passes, so only its growth during ForceLand is compared.
        const int enabled = controlEnabled;
        r.racer->ForceLand();
        EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
        EXPECT_FLOAT_EQ(r.racer->currRot, 0.0f);
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(r.follower->IsFollowing(), tubeBelow);
        EXPECT_EQ(r.rigidbody->isKinematic(), tubeBelow);
        EXPECT_EQ(controlEnabled - enabled, tubeBelow ? 1 : 0);
        r.racer->gameObject().SetActive(false);
    }
}

TEST_F(LandingTest, ABotDroppedAheadGlidesDownForOneSecond) {
    RacerParts r = AddRacer<Controller::BotCharController>();
    int jumped = 0;
    r.racer->SetJumpedCallback([&jumped](bool, Controller::CharController*, bool, bool) { ++jumped; });
    r.racer->SetLandAheadPosition(10.0f);
    const Vector3 follower = r.follower->transform().position();
    const Vector3 start = r.container->position();
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
    EXPECT_EQ(jumped, 1);
    EXPECT_NEAR(start.y - follower.y, 10.0f, 1e-4f);
    // The drop may start on either side of the follower, hence the absolute value.
    EXPECT_NEAR(std::fabs(start.x - follower.x), 20.0f, 1e-4f);
    EXPECT_NEAR(start.z, follower.z, 1e-4f);
    // The glide ends on the tube floor, one radius below the follower.
    const Vector3 bottom = follower - Vector3(0.0f, kRadius, 0.0f);
    StepFixed(25);
    // Steps last 0.02 s, so 25 of them are half of the second, and a glide at constant speed is
    // then halfway between start and floor.
    EXPECT_NEAR(engine::Vec::Distance(r.container->position(), (start + bottom) * 0.5f), 0.0f, 0.1f);
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
    // One second of steps, then the forced landing in the step after.
    StepFixed(28);
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    EXPECT_TRUE(r.follower->IsFollowing());
    EXPECT_NEAR(r.container->position().y, bottom.y, 0.1f);
}

}  // namespace
}  // namespace racers_testing
