#include <gtest/gtest.h>

#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "tests/racers/CourseFixture.h"
#include "racers/BotCharController.h"
#include "racers/JumpController.h"

namespace racers_testing {
namespace {

using Controller::CharacterStatus;
using engine::Mathf;
using engine::Vector3;

class RacerTest : public CourseFixture {
protected:
    static float Roll(const engine::Transform& t) { return Mathf::DeltaAngle(0.0f, t.localEulerAngles().z); }
};

TEST_F(RacerTest, RidesTheWholeCourseAtConstantSpeedOnTheTubeBottom) {
    BuildStandardCourse();
    RacerParts r = AddRacer(10.0f);
    r.racer->SetFollowOffset(0.0f);
    r.racer->StartCharacter();
    const float stepLength = 10.0f * engine::Time::fixedDeltaTime();

    std::vector<float> increments;
    float previous = r.follower->FollowerDistancePassed;
    int handOvers = 0;
    bool justHandedOver = false;
    while (r.follower->IsFollowing() && increments.size() < 1000) {
        TubeSceneController* before = r.follower->CurrentSpline();
        StepFixed();
        const float increment = r.follower->FollowerDistancePassed - previous;
        previous = r.follower->FollowerDistancePassed;
        increments.push_back(increment);
        if (!r.follower->IsFollowing()) break;
        if (r.follower->CurrentSpline() != before) {
            // The step that reaches a piece end hands over and leaves the distance as it was.
            ++handOvers;
            EXPECT_EQ(increment, 0.0f);
            justHandedOver = true;
            continue;
        }
        if (justHandedOver) {
            // The overshoot of the hand-over is added on the new piece.
            EXPECT_GE(increment, stepLength - 1e-3f);
            EXPECT_LE(increment, 3.0f * stepLength + 1e-3f);
            justHandedOver = false;
        } else {
            EXPECT_NEAR(increment, stepLength, 2e-3f);
        }
        EXPECT_TRUE(r.racer->tubeAtBottomExists);
        EXPECT_NEAR(engine::Vec::Distance(r.container->position(), r.follower->transform().position()), kRadius, 0.05f);
    }
    EXPECT_EQ(handOvers, 3);
    EXPECT_FALSE(r.follower->IsFollowing());
    EXPECT_FLOAT_EQ(r.follower->TotalPassedTubesLength, CourseLength());
    EXPECT_NEAR(engine::Vec::Distance(r.follower->transform().position(), end), 0.0f, 0.05f);
    // The end of the last tube is the finish jump.
    EXPECT_TRUE(r.racer->IsFinishJump());
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::CutTubeJumped);
}

TEST_F(RacerTest, PivotRollsTowardsTheTargetAngleAndTheBodyClimbsTheWall) {
    BuildStandardCourse();
    RacerParts r = AddRacer(10.0f);
    r.racer->controlDelay = 5.0f;  // 10% of the remaining angle per 0.02 s step
    r.racer->SetFollowOffset(1.0f);
    r.racer->StartCharacter();
    for (const float target : {60.0f, -60.0f}) {
        SCOPED_TRACE(target);
        const float start = Roll(*r.pivot);
        r.racer->ControlCharacter(target, 0.0f, 0.0f);
        for (int k = 1; k <= 20; ++k) {
            StepFixed();
            const float expected = target + (start - target) * std::pow(0.9f, static_cast<float>(k));
            ASSERT_NEAR(Roll(*r.pivot), expected, 0.05f) << "step " << k;
        }
        // The body sits on the wall below the rolled pivot.
        const Vector3 offset = r.container->position() - r.pivot->position();
        EXPECT_NEAR(engine::Vec::Magnitude(offset), kRadius, 0.1f);
        EXPECT_NEAR(engine::Vec::Angle(offset, -r.pivot->up()), 0.0f, 2.0f);
    }
    // A roll given to the pivot between steps is the one the next step starts from.
    const Vector3 e = r.pivot->localEulerAngles();
    r.pivot->SetLocalEulerAngles(Vector3(e.x, e.y, 30.0f));
    StepFixed();
    EXPECT_NEAR(Roll(*r.pivot), -60.0f + (30.0f + 60.0f) * 0.9f, 0.05f);
}

// The pivot's update is skipped while its inputs hold still, and neither the follower's pose nor
// the pivot's is read again; whatever moves the follower, the pivot or what is above them, or
// changes the roll to steer to, places it again, and the body below it.
TEST_F(RacerTest, AStillPivotIsPlacedAgainOnceItOrItsParentMoves) {
    BuildStandardCourse();
    RacerParts r = RacerOnTheTube();
    const auto expectOnFollower = [&](const char* what) {
        EXPECT_EQ(r.pivot->position(), r.follower->transform().position()) << what;
        // The body sits on the tube below the pivot as it is now, not where the casts last read it.
        const Vector3 offset = r.container->position() - r.pivot->position();
        EXPECT_NEAR(engine::Vec::Magnitude(offset), kRadius, 0.1f) << what;
        EXPECT_NEAR(engine::Vec::Angle(offset, -r.pivot->up()), 0.0f, 2.0f) << what;
    };
    r.racer->ForceUpdatePositionAndRotation();
    expectOnFollower("still");
    // The follower alone moves along the tube.
    r.follower->transform().SetPosition(r.follower->transform().position() + Vector3(0.0f, 0.0f, 2.0f));
    r.racer->ForceUpdatePositionAndRotation();
    expectOnFollower("follower moved");
    r.racer->ForceUpdatePositionAndRotation();
    expectOnFollower("still again");
    // The racer's root moves while the follower is put back where it was in the world.
    engine::Transform& root = *r.pivot->parent();
    const Vector3 followerAt = r.follower->transform().position();
    root.SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    r.follower->transform().SetPosition(followerAt);
    r.racer->ForceUpdatePositionAndRotation();
    expectOnFollower("root moved");
    // The pivot itself is moved.
    r.pivot->SetLocalPosition(r.pivot->localPosition() + Vector3(0.0f, 1.0f, 0.0f));
    r.racer->ForceUpdatePositionAndRotation();
    expectOnFollower("pivot moved");
    // A new roll to steer to turns the pivot at the next update.
    r.racer->controlDelay = 1000.0f;  // the pivot takes the roll at once
    r.racer->SetCurrentRotation(40.0f);
    r.racer->ForceUpdatePositionAndRotation();
    EXPECT_NEAR(Roll(*r.pivot), 40.0f, 0.05f);
}

// The pivot's turn, the body's tilt and its turn are kept while what they came from repeats;
// steering away and back again turns the pivot and the body each time, at any roll.
TEST_F(RacerTest, SteeringAwayAndBackTurnsThePivotAndTheBodyEachTime) {
    BuildStandardCourse();
    RacerParts r = RacerOnTheTube();
    r.racer->controlDelay = 1000.0f;  // the pivot takes the roll at once
    for (const float roll : {30.0f, 0.0f, 30.0f, -45.0f, 30.0f}) {
        SCOPED_TRACE(roll);
        r.racer->SetCurrentRotation(roll);
        // The body closes 30% of its roll's gap a placement: many placements settle it.
        for (int k = 0; k < 80; ++k) r.racer->ForceUpdatePositionAndRotation();
        EXPECT_NEAR(Roll(*r.pivot), roll, 0.05f);
        // The wall below faces the pivot: the body turns as the pivot, but for the tilt of the
        // flat facet hit (at most half of a side's 22.5 degrees); the rolls tried are 30 apart.
        EXPECT_NEAR(engine::Quat::Angle(r.container->rotation(), r.pivot->rotation()), 0.0f, 11.25f);
        const Vector3 offset = r.container->position() - r.pivot->position();
        EXPECT_NEAR(engine::Vec::Angle(offset, -r.pivot->up()), 0.0f, 2.0f);
    }
}

TEST_F(RacerTest, WaterSpeedFollowsTheRoll) {
    BuildStandardCourse();
    TubeSceneController& closed = AddStraight(end, engine::Vec::right);
    closed.Initialize(TubeType::Closed);
    RacerParts r = AddRacer();
    struct Case {
        float roll;
        bool onClosed;
        float water;
    };
    for (const Case c : {Case{0, false, 5.0f}, Case{45, false, 1.5f}, Case{90, false, -2.0f}, Case{120, false, -4.333333f},
                         Case{120, true, 0.0f}, Case{0, true, 5.0f}}) {
        SCOPED_TRACE(c.roll);
        r.racer->CleanupTubes();
        if (c.onClosed) r.racer->CharacterEnteredTube(&closed.gameObject());
        r.racer->SetCurrentRotation(c.roll);
        EXPECT_NEAR(r.racer->CurrentControlWaterSpeed, c.water, 1e-4f);
        EXPECT_FLOAT_EQ(r.racer->AbsRotation, c.roll);
    }
}

TEST_F(RacerTest, ReleaseToFlyClampsTheRollOnOpenPiecesOnly) {
    BuildStandardCourse();
    TubeSceneController& closed = AddStraight(end, engine::Vec::right);
    closed.Initialize(TubeType::Closed);
    RacerParts r = AddRacer();
    r.racer->_jumpController = &r.racer->gameObject().AddComponent<Controller::JumpController>();
    FeatureManager::Configuration().NewGamplayConfig.Config().IsReleaseToFlyEnabled = true;
    r.racer->SetFollowOffset(1.0f);
    r.racer->SetCurrentRotation(100.0f);
    EXPECT_FLOAT_EQ(r.racer->currRot, 85.0f);
    r.racer->SetFollowOffset(CourseLength() - 1.0f);
    ASSERT_EQ(r.follower->CurrentSpline(), &closed);
    r.racer->SetCurrentRotation(100.0f);
    EXPECT_FLOAT_EQ(r.racer->currRot, 100.0f);
}

TEST_F(RacerTest, RollingOverTheRimLeavesTheTubeUnlessATubeIsBelow) {
    BuildStandardCourse();
    TubeSceneController& closed = AddStraight(end, engine::Vec::right);
    closed.Initialize(TubeType::Closed);
    // Rebuild the piece's mesh all round so a ray at any roll finds it.
    auto* mesh = closed.GetComponentInChildren<engine::spline::TubeGenerator>();
    mesh->SetRevolve(360.0f);
    mesh->Rebuild();
    GameManager::GameStarted = true;

    struct Case {
        float offset;
        bool leaves;
    };
    for (const Case c : {Case{2.0f, true}, Case{CourseLength() - 10.0f, false}}) {
        SCOPED_TRACE(c.offset);
        RacerParts r = AddRacer();
        r.racer->controlDelay = 1000.0f;  // the pivot takes the roll at once
        r.racer->SetFollowOffset(c.offset);
        r.racer->StartCharacter();
        r.racer->ControlCharacter(120.0f, 0.0f, 0.0f);
        StepFixed(2);
        EXPECT_EQ(r.racer->CharacterStatus() != CharacterStatus::OnTube, c.leaves);
        EXPECT_EQ(r.follower->IsFollowing(), !c.leaves);
        EXPECT_EQ(r.racer->tubeAtBottomExists, !c.leaves);
        r.racer->gameObject().SetActive(false);
    }
}

TEST_F(RacerTest, StatusChangesRaiseOnlyWhenTheValueChanges) {
    BuildStandardCourse();
    RacerParts player = AddRacer();
    RacerParts bot = AddRacer<Controller::BotCharController>();
    std::vector<CharacterStatus> statuses;
    int interactions = 0;
    auto s1 = EventBus::OnCharacterStatusChange->Subscribe(
        [&statuses](Controller::CharController*, CharacterStatus, CharacterStatus now) { statuses.push_back(now); });
    auto s2 = EventBus::OnCharInteractionStatusChange->Subscribe(
        [&interactions](Controller::CharInteractionStatus, Controller::CharInteractionStatus) { ++interactions; });
    player.racer->CharacterStatus(CharacterStatus::OnTube);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    player.racer->CharacterStatus(CharacterStatus::ControlJumped);
    EXPECT_EQ(statuses, std::vector<CharacterStatus>{CharacterStatus::ControlJumped});
    player.racer->CharacterInteractionStatus(Controller::CharInteractionStatus::Boosting);
    player.racer->CharacterInteractionStatus(Controller::CharInteractionStatus::Boosting);
    bot.racer->CharacterInteractionStatus(Controller::CharInteractionStatus::Boosting);
    EXPECT_EQ(interactions, 1);
}

TEST_F(RacerTest, FreezeSparesKnockedOutRacersAndThePoolReportsOnce) {
    BuildStandardCourse();
    auto& race = CreateObject("Race").AddComponent<RaceManager>();
    RacerParts r = AddRacer();
    r.racer->SetFollowOffset(1.0f);
    r.racer->StartCharacter();
    r.racer->StopCharacter();
    r.racer->FreezeCharacter();
    EXPECT_TRUE(r.follower->IsFollowing());
    EXPECT_FALSE(r.body->frozen);
    r.racer->Pause(true);
    r.racer->UnFreezeCharacter();  // restarts following, alive or not
    EXPECT_TRUE(r.follower->IsFollowing());

    r.racer->PoolWaterEntered();
    r.racer->PoolWaterEntered();
    EXPECT_EQ(race.FinishedCharacters().size(), 1u);
    race.Initialize();  // a new race
    r.racer->InitCharacter();
    r.racer->PoolWaterEntered();
    EXPECT_EQ(race.FinishedCharacters().size(), 1u);
}

class CutTubeTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        cut = &AddStraight(Vector3(0.0f), engine::Vec::forward);
        cut->isCutTube = true;
        const Vector3 exit = engine::Vec::forward * kPieceLength;
        after = &AddStraight(exit + engine::Vec::forward * 40.0f + engine::Vec::down * 60.0f, engine::Vec::forward);
    }
    TubeSceneController* cut = nullptr;
    TubeSceneController* after = nullptr;
};

TEST_F(CutTubeTest, EndOfACutPieceJumpsOnceTowardsTheNextPiece) {
    for (const bool alreadyJumped : {false, true}) {
        SCOPED_TRACE(alreadyJumped);
        RacerParts r = AddRacer();
        int cutEnds = 0;
        r.follower->SetReachedCutTubeEndCallback([&cutEnds] { ++cutEnds; });
        if (alreadyJumped) r.racer->LastJumpedCutTube = after;
        r.racer->SetFollowOffset(kPieceLength - 1.0f);
        r.racer->StartCharacter();
        StepFixed(10);
        EXPECT_EQ(r.follower->CurrentSpline(), after);
        EXPECT_EQ(r.follower->IsFollowing(), alreadyJumped);
        EXPECT_EQ(cutEnds, alreadyJumped ? 0 : 1);
        EXPECT_EQ(r.racer->CharacterStatus(),
                  alreadyJumped ? CharacterStatus::OnTube : CharacterStatus::CutTubeJumped);
        EXPECT_EQ(r.racer->LastJumpedCutTube.get(), after);
        r.follower->SetReachedCutTubeEndCallback(nullptr);
        r.racer->gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace racers_testing
