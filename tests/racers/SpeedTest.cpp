/*
 * Checks how a racer's speed is put together and how short boosts, brakes and pushes change it
 * over time. The fixture gives the level a boost curve and the interactions a brake and a push
 * curve, all falling in a straight line, so the expected change at a given moment can be worked
 * out by hand. A test sets speed parts or starts an interaction on the racer, steps the simulated
 * clock, then compares deltaIteractionSpeed, the interaction status and the speed that reached the
 * spline follower. The last two tests cover SpeedController, which settles its limits by its first
 * frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/features/FeatureManager.h"
#include "course/ICollectable.h"
#include "racers/CharsIteractionManager.h"
#include "tests/racers/CourseFixture.h"
#include "racers/SpeedController.h"

namespace racers_testing {
namespace {

using Controller::CharInteractionStatus;
using engine::anim::AnimationCurve;

class SpeedTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
        // Boost: +10 falling linearly to 0 over one second.
        course.setting.AccelerationCurve = AnimationCurve::Linear(0, 1, 1, 0);
        course.setting.MaxAcceleration = 10.0f;
        course.setting.AccelerationDuration = 1.0f;
        tuning = &CreateObject("Interactions").AddComponent<CharsIteractionManager>();
        // Both interaction curves start at 1, so the full peak applies at once; halfway through
        // the half second, -4 is down to -2. The peaks 10, -4 and 6 differ, so a value taken from
        // the wrong curve shows up.
        tuning->BrakingCurve = AnimationCurve::Linear(0, 1, 1, 0);
        tuning->MaxBraking = -4.0f;
        tuning->BrakingDuration = 0.5f;
        tuning->AccelerationCurve = AnimationCurve::Linear(0, 1, 1, 0);
        tuning->MaxAcceleration = 6.0f;
        tuning->AccelerationDuration = 0.5f;
        // A base speed of 10 lies above the floor of 5, so a boost adds to a known number: 10 + 10
        // = 20 at its start.
        r = AddRacer(10.0f);
        r.racer->SetFollowOffset(1.0f);
    }

    // Reads the speed last pushed to the follower, not a freshly computed total, so a missing push
    // is visible.
    float FollowerSpeed() const { return r.splineFollower->followSpeed(); }

    CharsIteractionManager* tuning = nullptr;
    RacerParts r;
};

TEST_F(SpeedTest, ComposesThePartsWithAFloorOfFive) {
    struct Case {
        float follow, water, race, multiplier;
        bool shark;
        float expected;
    };
    // The sum of follow, water and race is raised to at least 5 before the factors apply. In the
    // last case 2 - 4 = -2 becomes 5, then 5 * 2 * 1.2 = 12; a floor applied after the factors
    // would give 5.
    for (const Case c : {Case{0, 0, 0, 1, false, 5.0f}, Case{0, -2, 0, 1, false, 5.0f}, Case{10, -2, 0, 1, false, 8.0f},
                         Case{10, 5, 3, 1, false, 18.0f}, Case{0, 0, 0, 2, false, 10.0f}, Case{10, 0, 0, 1, true, 12.0f},
                         Case{2, -4, 0, 2, true, 12.0f}}) {
        r.racer->followSpeed = c.follow;
        r.racer->CurrentControlWaterSpeed = c.water;
        r.racer->raceSpeed = c.race;
        r.racer->speedMultiplier = c.multiplier;
        r.racer->SharkModeEnabled = c.shark;  // default shark factor 1.2
        EXPECT_FLOAT_EQ(r.racer->GetCurrentTotalSpeed(), c.expected);
    }
}

TEST_F(SpeedTest, SettersPushTheTotalOnlyOnChange) {
    r.racer->SetRaceSpeed(4.0f);
    EXPECT_FLOAT_EQ(FollowerSpeed(), 14.0f);
    // A marker value that bypasses the racer: it survives only if repeating SetRaceSpeed(4) pushes
    // nothing.
    r.splineFollower->SetFollowSpeed(123.0f);
    r.racer->SetRaceSpeed(4.0f);
    EXPECT_FLOAT_EQ(FollowerSpeed(), 123.0f);
    r.racer->SetDifficultySpeed(3.0f);  // stored, not pushed
    EXPECT_FLOAT_EQ(FollowerSpeed(), 123.0f);
    // This push also carries the stored difficulty speed: 10 + 4 + 3 + 1 = 18.
    r.racer->SetDefaultSpeed(1.0f);
    EXPECT_FLOAT_EQ(FollowerSpeed(), 18.0f);
}

TEST_F(SpeedTest, BoostFollowsTheLevelCurveThenEnds) {
    struct Collectable : ICollectable {
        int collected = 0;
        void Collect() override { ++collected; }
    } booster;
    r.racer->Boost(&booster, -1.0f, true, false);
    EXPECT_EQ(booster.collected, 1);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    EXPECT_FLOAT_EQ(r.racer->deltaIteractionSpeed, 10.0f);
    const double start = engine::Time::timeAsDouble();
    // Samples the curve while the boost still runs; at t = 0.25 it expects 10 * 0.75 = 7.5 on top
    // of the base 10.
    while (engine::Time::timeAsDouble() - start < 0.95) {
        StepFrames();
        const float t = static_cast<float>(engine::Time::timeAsDouble() - start);
        ASSERT_NEAR(r.racer->deltaIteractionSpeed, 10.0f * (1.0f - t), 1e-3f) << t;
        ASSERT_FLOAT_EQ(FollowerSpeed(), 10.0f + r.racer->deltaIteractionSpeed);
    }
    // Takes the clock past one second, where the change must be exactly 0 with no small remainder.
    StepSeconds(0.1);
    EXPECT_EQ(r.racer->deltaIteractionSpeed, 0.0f);
    EXPECT_FLOAT_EQ(FollowerSpeed(), 10.0f);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
}

TEST_F(SpeedTest, BoostIsRefusedInTheAirAndWhenKnockedOut) {
    struct Collectable : ICollectable {
        int collected = 0;
        void Collect() override { ++collected; }
    } booster;
    r.racer->CharacterStatus(Controller::CharacterStatus::ControlJumped);
    r.racer->Boost(&booster, -1.0f, true, false);
    // Back on the tube, so the second refusal has to come from StopCharacter and not from the
    // jump.
    r.racer->CharacterStatus(Controller::CharacterStatus::OnTube);
    r.racer->StopCharacter();
    r.racer->Boost(&booster, -1.0f, true, false);
    // One booster serves both attempts, so a count of 0 covers both.
    EXPECT_EQ(booster.collected, 0);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
}

TEST_F(SpeedTest, BoosterPieceBoostsUntilADownwardEndStopsIt) {
    TubeSceneController& booster = Piece(1);
    booster.isBooster = true;
    TubeSceneController& downwardEnd = Piece(2);
    downwardEnd.isDownwardStartOrEnd = true;
    r.racer->CharacterEnteredTube(&booster.gameObject());
    EXPECT_TRUE(r.racer->lockSpeed);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    // The racer enters the next piece before it leaves the last one, so the lock has to survive
    // the exit from the booster.
    r.racer->CharacterEnteredTube(&downwardEnd.gameObject());
    r.racer->CharacterExitedTube(&booster.gameObject());  // leaving the booster keeps the boost
    // Far past the one-second AccelerationDuration; the full 10 that remains shows that the locked
    // boost holds its peak instead of following the curve.
    StepSeconds(5.0);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Boosting);
    EXPECT_NEAR(r.racer->deltaIteractionSpeed, 10.0f, 1e-3f);
    // Moving from the downward end to piece 3 drops the lock and the boost at once: no frame is
    // stepped before the checks.
    r.racer->CharacterEnteredTube(&Piece(3).gameObject());
    r.racer->CharacterExitedTube(&downwardEnd.gameObject());
    EXPECT_FALSE(r.racer->lockSpeed);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    EXPECT_EQ(r.racer->deltaIteractionSpeed, 0.0f);
    EXPECT_FALSE(r.racer->IsSpeedChanging());
}

TEST_F(SpeedTest, RealBrakeSlowsBlocksControlAndRecovers) {
    struct Case {
        bool locked;
        float strength;
    };
    // A locked piece makes the brake 20 times stronger, -4 * 20 = -80, but recovery takes the same
    // half second.
    for (const Case c : {Case{false, -4.0f}, Case{true, -80.0f}}) {
        SCOPED_TRACE(c.locked);
        r.racer->lockSpeed = c.locked;
        controlDisabled = controlEnabled = 0;
        r.racer->Brake(true, 1.0f, 1.0f);
        EXPECT_EQ(controlDisabled, 1);
        EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedBackward);
        EXPECT_FLOAT_EQ(r.racer->deltaIteractionSpeed, c.strength);
        // Half of the 0.5 s has passed, so half the strength is left, -2 or -40; the 5 percent
        // margin leaves room for the frame steps.
        StepSeconds(0.25);
        EXPECT_NEAR(r.racer->deltaIteractionSpeed, c.strength * 0.5f, std::fabs(c.strength) * 0.05f);
        EXPECT_EQ(controlEnabled, 0);
        StepSeconds(0.1);
        EXPECT_EQ(controlEnabled, 1);  // after 0.3 s
        StepSeconds(0.2);
        EXPECT_EQ(r.racer->deltaIteractionSpeed, 0.0f);
        EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
    }
}

TEST_F(SpeedTest, PushFromBehindSpeedsUpExceptOnALockedPiece) {
    RacerParts bumper = AddRacer();
    // The lock removes only the speed gain; the status and the trail run their half second either
    // way.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        r.racer->lockSpeed = locked;
        r.racer->Accelerate(bumper.racer);
        EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::BumpedForward);
        EXPECT_TRUE(r.body->bumpTrailOn);
        EXPECT_FLOAT_EQ(r.racer->deltaIteractionSpeed, locked ? 0.0f : 6.0f);
        StepSeconds(0.6);
        EXPECT_EQ(r.racer->CharacterInteractionStatus(), CharInteractionStatus::Normal);
        EXPECT_FALSE(r.body->bumpTrailOn);
        EXPECT_EQ(r.racer->deltaIteractionSpeed, 0.0f);
    }
}

// The minimum is lowered to the maximum first, then the initial speed is limited to the range 1 to
// 1, which turns 5 into 1.
TEST_F(SpeedTest, SlopeModelFixesMinAboveMax) {
    auto& slope = r.racer->gameObject().AddComponent<SpeedController>();
    slope.charController = r.racer;
    slope.minSpeed = 2.0f;
    slope.maxSpeed = 1.0f;
    slope.initialSpeed = 5.0f;
    StepFrames();
    EXPECT_TRUE(log().Contains("SpeedController: minSpeed is greater than maxSpeed. Adjusting minSpeed to be equal to maxSpeed."));
    EXPECT_FLOAT_EQ(slope.minSpeed, 1.0f);
    EXPECT_FLOAT_EQ(slope.CurrentSpeed(), 1.0f);
}

TEST_F(SpeedTest, SlopeModelWithoutARacerDisablesItself) {
    // charController stays unset and the object carries no racer, so the component has nothing to
    // drive.
    auto& slope = CreateObject("Slope").AddComponent<SpeedController>();
    StepFrames();
    EXPECT_FALSE(slope.enabled());
}

}  // namespace
}  // namespace racers_testing
