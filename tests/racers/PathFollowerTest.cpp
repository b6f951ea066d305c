/*
 * Moves a bare follower over a course of joined pieces and checks that its piece, raw percent and
 * total distance agree. A follower is first placed, by piece and percent or by distance, then
 * started, and then the physics steps carry it on. Its distance is the length of the pieces behind
 * it plus its way along the current one. The piece with index 2 runs backward, so its raw percent
 * falls while the distance grows. FindTube is tested next to it because it does the same mapping
 * from a distance to a piece.
 */
#include <gtest/gtest.h>

#include "modes/EndlessModeManager.h"
#include "tests/racers/CourseFixture.h"
#include "racers/PathFollowerUtils.h"

namespace racers_testing {
namespace {

using engine::spline::Direction;
using Trevant::Common::Utils::PathFollowerUtils;

class PathFollowerTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
    }
};

TEST_F(PathFollowerTest, ExactPieceEndHandsOverWithoutUpdatingTheDistance) {
    struct Case {
        int piece;
        float rawPercent;  // the piece's end in its direction
    };
    for (const Case c : {Case{0, 1.0f}, Case{2, 0.0f}}) {
        SCOPED_TRACE(c.piece);
        PathFollower& f = AddBareFollower(10.0f);
        f.SetFollowOffsetSpline(&Piece(c.piece), c.rawPercent);
        // A marker no real distance can equal: if it survives StartFollow, the hand-over did not
        // write the distance.
        f.FollowerDistancePassed = -1.0f;
        f.StartFollow();
        EXPECT_EQ(f.FollowerDistancePassed, -1.0f);
        EXPECT_EQ(f.CurrentSpline(), &Piece(c.piece + 1));
        float endOfPiece = 0.0f;
        // The piece just ended counts as passed, so its own length belongs to the sum.
        for (int i = 0; i <= c.piece; ++i) endOfPiece += Piece(i).Length;
        EXPECT_FLOAT_EQ(f.TotalPassedTubesLength, endOfPiece);
        EXPECT_TRUE(f.IsFollowing());
    }
}

TEST_F(PathFollowerTest, DistanceGrowsAsTheRawPercentFallsOnABackwardPiece) {
    PathFollower& f = AddBareFollower(10.0f);
    const float start = Piece(0).Length + Piece(1).Length;
    f.SetFollowOffsetDistance(start + 5.0f);
    EXPECT_EQ(f.CurrentSpline(), &Piece(2));
    // Five units into a backward piece the raw percent has dropped from 1 by 5 / length.
    EXPECT_NEAR(f.SplineFollower()->percent(), 1.0 - 5.0 / Piece(2).Length, 1e-5);
    f.StartFollow();
    float previous = f.FollowerDistancePassed;
    EXPECT_NEAR(previous, start + 5.0f, 1e-3f);
    for (int i = 0; i < 10; ++i) {
        StepFixed();
        const double p = f.SplineFollower()->percent();
        EXPECT_NEAR(f.FollowerDistancePassed, start + Piece(2).Length * (1.0 - p), 1e-3);
        // Speed 10 times a step of 0.02 s is 0.2 for each step.
        EXPECT_NEAR(f.FollowerDistancePassed - previous, 0.2f, 1e-3f);
        previous = f.FollowerDistancePassed;
    }
}

TEST_F(PathFollowerTest, PassingTheLastPieceStopsAndReportsOnce) {
    PathFollower& f = AddBareFollower(10.0f);
    int lastEnds = 0;
    f.SetReachedLastTubeEndCallback([&lastEnds] { ++lastEnds; });
    // Half a unit before the end takes three steps of 0.2. The remaining steps would show a second
    // report.
    f.SetFollowOffsetDistance(CourseLength() - 0.5f);
    f.StartFollow();
    StepFixed(20);
    EXPECT_EQ(lastEnds, 1);
    EXPECT_FALSE(f.IsFollowing());
    EXPECT_EQ(f.CurrentSpline(), nullptr);
    EXPECT_FLOAT_EQ(f.TotalPassedTubesLength, CourseLength());
    // Starting again after the end must be without effect: the step counter and the stopped state
    // have to stay as they are.
    const int stepsBefore = steps;
    f.StartFollow();
    StepFixed(5);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_FALSE(f.IsFollowing());
    // The callback holds a reference to a local variable, so it is removed before that variable
    // goes out of scope.
    f.SetReachedLastTubeEndCallback(nullptr);
}

TEST_F(PathFollowerTest, OffsetPastTheEndKeepsPieceAndPercent) {
    PathFollower& f = AddBareFollower(10.0f);
    f.SetFollowOffsetDistance(25.0f);
    const double percent = f.SplineFollower()->percent();
    f.SetFollowOffsetDistance(CourseLength() + 10.0f);
    EXPECT_EQ(f.CurrentSpline(), &Piece(1));
    EXPECT_EQ(f.SplineFollower()->percent(), percent);
    // The passed length does move to the whole course, although the piece and the percent stay at
    // the 25 units set before.
    EXPECT_FLOAT_EQ(f.TotalPassedTubesLength, CourseLength());
}

TEST_F(PathFollowerTest, EndlessModeOffsetsEveryDistanceByTheRemovedDistance) {
    auto& endless = CreateObject("Endless").AddComponent<Trevant::Features::EndlessMode::EndlessModeManager>();
    // The course now begins at 100, so a distance of 105 lies 5 units into the first piece.
    endless.RemovedDistance = 100.0f;
    level->Mode = LevelMode::Endless;

    float checked = 0.0f;
    EXPECT_EQ(PathFollowerUtils::FindTube(105.0f, checked), &Piece(0));
    EXPECT_FLOAT_EQ(checked, 100.0f);
    EXPECT_EQ(PathFollowerUtils::FindTube(5.0f, checked), &Piece(0));  // before the kept course: its first piece
    EXPECT_FLOAT_EQ(checked, 100.0f);
    EXPECT_EQ(PathFollowerUtils::FindTube(&Piece(1), checked), &Piece(1));
    EXPECT_FLOAT_EQ(checked, 100.0f + Piece(0).Length);

    PathFollower& f = AddBareFollower(10.0f);
    f.SetFollowOffsetDistance(119.0f);
    EXPECT_FLOAT_EQ(f.TotalPassedTubesLength, 100.0f);
    f.StartFollow();
    EXPECT_NEAR(f.FollowerDistancePassed, 119.0f, 1e-3f);
    // Ten steps of 0.2 add 2 units: from 119 to about 121, past the end of the first piece.
    StepFixed(10);  // across the hand-over
    EXPECT_EQ(f.CurrentSpline(), &Piece(1));
    EXPECT_FLOAT_EQ(f.TotalPassedTubesLength, 100.0f + Piece(0).Length);
    EXPECT_GT(f.FollowerDistancePassed, 120.0f);
}

TEST_F(PathFollowerTest, FindTubeWalksTheCourseInOrder) {
    // FindTube fills this with the length of the pieces before the one it returns, or with the
    // whole course when it finds none.
    float checked = -1.0f;
    EXPECT_EQ(PathFollowerUtils::FindTube(0.0f, checked), &Piece(0));
    EXPECT_EQ(checked, 0.0f);
    EXPECT_EQ(PathFollowerUtils::FindTube(Piece(0).Length, checked), &Piece(1));  // a start belongs to its piece
    EXPECT_FLOAT_EQ(checked, Piece(0).Length);
    TubeSceneController& stray = CreateObject("Stray").AddComponent<TubeSceneController>();
    EXPECT_EQ(PathFollowerUtils::FindTube(&stray, checked), nullptr);
    EXPECT_FLOAT_EQ(checked, CourseLength());
}

// The follower steps with the physics steps, and the per-piece measurement multiplies the raw
// percent by the length of the piece where following started.
TEST_F(PathFollowerTest, MeasuresSpeedWithTheStartPieceLength) {
    PathFollower& f = AddBareFollower(10.0f);
    f.SetFollowOffsetDistance(2.0f);
    f.StartFollow();
    StepFixed(3);
    EXPECT_NEAR(f.currentSpeed, 10.0f, 1e-2f);
    EXPECT_FLOAT_EQ(f.currentSplineLength, Piece(0).Length);
    // With the three steps above that is about 20.6 units from a start at 2; the stored length
    // must still be that of the first piece.
    StepFixed(100);  // onto later pieces
    EXPECT_FLOAT_EQ(f.currentSplineLength, Piece(0).Length);
}

}  // namespace
}  // namespace racers_testing
