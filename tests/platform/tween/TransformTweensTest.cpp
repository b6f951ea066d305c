/*
 * Runs tweens on the transforms of real objects and compares the resulting positions, rotations
 * and scales with values worked out by hand. A test builds its tweens, steps a set number of
 * frames and reads the transform back, so durations and frame counts have to be changed together.
 * With quarter-second frames a 0.5 s tween is over after three frames and a 1 s tween after five.
 * The punch test sets shorter frames to sample its swings closely.
 */
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/tween/TweenPath.h"
#include "TweenTestSupport.h"

namespace {

using namespace engine;
using tween::Ease;
using tween::LoopType;
using tween::RotateMode;
using tweentest::TweenTest;

class TransformTweensTest : public TweenTest {
protected:
    // Gives a new object on each call, at the origin, unrotated and with unit scale; the expected
    // values count on that start.
    Transform& MakeTransform() { return CreateObject("moved").transform(); }
};

// Compares axis by axis, so a failure names the axis. Where the result must be exact, the tests
// use EXPECT_EQ instead.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweensTest, OneAxisMovesLeaveTheOtherAxesFree) {
    Transform& t = MakeTransform();
    tween::LocalMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    tween::LocalMoveY(t, -4.0f, 1.0f).SetEase(Ease::Linear);
    StepFrames(3);
    ExpectVec(t.localPosition(), Vector3(5.0f, -2.0f, 0.0f));
    // Built while both axis tweens still have 0.5 s to run on the same position. They end in frame
    // 5 and Move in frame 6, so the last write is Move's own.
    tween::Move(t, Vector3(1, 2, 3), 0.5f);
    StepFrames(3);
    ExpectVec(t.position(), Vector3(1, 2, 3));
}

TEST_F(TransformTweensTest, RotationGoesTheShortestWayPerAxis) {
    Transform& t = MakeTransform();
    // Resting at 10 degrees, swung from -20 to 40 and back.
    t.SetLocalEulerAngles(Vector3(0, 0, -20));
    tween::LocalRotate(t, Vector3(0, 0, 40), 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    StepFrames(3);
    EXPECT_NEAR(t.localEulerAngles().z, 10.0f, 1e-3f);
    StepFrames(2);
    EXPECT_NEAR(t.localEulerAngles().z, 40.0f, 1e-3f);
    // Frame 9 is 2 s, the end of the backward loop: the angle is -20 again, which reads back as
    // 340.
    StepFrames(4);
    EXPECT_NEAR(t.localEulerAngles().z, 340.0f, 1e-3f);
}

TEST_F(TransformTweensTest, RelativeAndAddedRotationsTurnPast360) {
    Transform& a = MakeTransform();
    // FastBeyond360 keeps the full 720 degrees, where the shortest way would be no turn at all. A
    // quarter of it is 180, and the end is two whole turns, so the identity again.
    tween::LocalRotate(a, Vector3(0, 0, 720), 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Transform& b = MakeTransform();
    b.SetLocalEulerAngles(Vector3(0, 30, 0));
    // LocalAxisAdd takes the vector as an amount to add: 30 + 450 = 480, which reads back as 120.
    tween::LocalRotate(b, Vector3(0, 450, 0), 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    StepFrames(2);  // a quarter of the way
    EXPECT_NEAR(a.localEulerAngles().z, 180.0f, 1e-2f);
    EXPECT_NEAR(b.localEulerAngles().y, 30.0f + 112.5f, 1e-2f);
    StepFrames(3);
    EXPECT_LT(Quat::Angle(a.localRotation(), Quat::identity), 0.01f);
    EXPECT_NEAR(b.localEulerAngles().y, 120.0f, 1e-2f);
}

TEST_F(TransformTweensTest, LookAtTurnsTheForwardDirectionTowardsAPoint) {
    Transform& t = MakeTransform();
    tween::LookAt(t, Vector3(10, 0, 0), 0.5f);
    StepFrames(3);
    ExpectVec(t.forward(), Vector3(1, 0, 0), 1e-4f);

    Transform& y = MakeTransform();
    y.SetEulerAngles(Vector3(20, 0, 0));
    // The point lies behind the object and above it. With the Y constraint its height has no
    // effect, so the pitch of 20 survives while the yaw goes to 180.
    tween::LookAt(y, Vector3(0, 5, -10), 0.5f, tween::AxisConstraint::Y);
    StepFrames(3);
    EXPECT_NEAR(y.eulerAngles().x, 20.0f, 1e-3f);  // only the yaw turned
    EXPECT_NEAR(y.eulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(TransformTweensTest, PathsRunThroughThePointsAtConstantSpeed) {
    const std::vector<Vector3> points{Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(10, 0, 10), Vector3(10, 5, 20)};
    tween::TweenPath path(points, tween::PathType::CatmullRom, 10);
    ExpectVec(path.PointAt(0.0f), points.front());
    ExpectVec(path.PointAt(1.0f), points.back());
    std::vector<float> steps;
    // Forty equal steps of the parameter must cover nearly equal distances, with the longest at
    // most 5 percent above the shortest, although the points are unevenly spaced.
    for (int i = 0; i < 40; ++i) steps.push_back(Vec::Distance(path.PointAt(i / 40.0f), path.PointAt((i + 1) / 40.0f)));
    const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*hi / *lo, 1.05f);

    tween::TweenPath straight(points, tween::PathType::Linear);
    EXPECT_NEAR(straight.length(), 10.0f + 10.0f + std::sqrt(125.0f), 1e-4f);
    // PointAt takes a fraction of the whole length, not of the point count: 10 / 31.18 is about
    // 0.32 and lands on the second point.
    ExpectVec(straight.PointAt(10.0f / straight.length()), Vector3(0, 0, 10));

    // The tween starts at the transform and follows the same path.
    Transform& t = MakeTransform();
    // points[0] is left out because the transform already stands there, and the path begins at the
    // transform.
    tween::Path(t, {points[1], points[2], points[3]}, 2.0f).SetEase(Ease::Linear);
    StepFrames(5);  // half way
    ExpectVec(t.position(), path.PointAt(0.5f), 1e-3f);
    StepFrames(4);
    ExpectVec(t.position(), points.back());
}

TEST_F(TransformTweensTest, PunchSwingsAroundTheStartAndEndsExactlyThere) {
    SetFrameTime(0.01f);
    Transform& t = MakeTransform();
    t.SetLocalPosition(Vector3(1, 1, 1));
    Transform& stiff = MakeTransform();
    tween::PunchPosition(t, Vector3(0, 2, 0), 1.0f).SetEase(Ease::Linear);
    tween::PunchPosition(stiff, Vector3(0, 2, 0), 1.0f, 10, 0.0f).SetEase(Ease::Linear);
    float highest = -1e9f, lowest = 1e9f, stiffLowest = 1e9f;
    // The 110 frames reach 1.09 s, so both punches are over before the loop ends.
    for (int i = 0; i < 110; ++i) {
        StepFrames(1);
        highest = std::max(highest, t.localPosition().y);
        lowest = std::min(lowest, t.localPosition().y);
        stiffLowest = std::min(stiffLowest, stiff.localPosition().y);
        EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
    }
    EXPECT_NEAR(highest, 3.0f, 0.01f);  // the first swing reaches the full punch
    EXPECT_LT(lowest, 0.0f);            // elasticity 1 swings back past the start
    EXPECT_NEAR(stiffLowest, 0.0f, 1e-5f);  // elasticity 0 never goes below it
    // Exact on purpose: a punch must leave no rounding error behind, or repeated punches would
    // make the object drift.
    EXPECT_EQ(t.localPosition(), Vector3(1, 1, 1));

    t.SetLocalEulerAngles(Vector3(0, 0, 15));
    const Quaternion start = t.localRotation();
    tween::PunchRotation(t, Vector3(0, 0, 18), 0.3f);
    StepFrames(10);
    EXPECT_GT(Quat::Angle(t.localRotation(), start), 1.0f);
    StepFrames(30);
    EXPECT_EQ(t.localRotation(), start);
}

TEST_F(TransformTweensTest, ShakesAreSeededStayWithinStrengthAndEndAtTheStart) {
    // Seeding comes before the tween is built, so its random draws depend on the seed alone. Six
    // frames reach 1.25 s, past the end of the 1 s shake.
    auto run = [this](int seed) {
        Random::InitState(seed);
        Transform& t = MakeTransform();
        t.SetLocalPosition(Vector3(5, 0, 0));
        tween::ShakePosition(t, 1.0f, Vector3(1, 2, 0)).SetEase(Ease::Linear);
        std::vector<Vector3> offsets;
        for (int i = 0; i < 6; ++i) {
            StepFrames(1);
            offsets.push_back(t.localPosition() - Vector3(5, 0, 0));
        }
        EXPECT_EQ(t.localPosition(), Vector3(5, 0, 0));
        return offsets;
    };
    const auto first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
    for (const Vector3& o : first) {
        EXPECT_LE(std::fabs(o.x), 1.0f + 1e-5f);
        EXPECT_LE(std::fabs(o.y), 2.0f + 1e-5f);
        EXPECT_FLOAT_EQ(o.z, 0.0f);
    }
    // Index 0 is the pass that starts the tween at time 0, so movement is looked for from index 1.
    EXPECT_GT(Vec::Magnitude(first[1]), 0.0f);

    Transform& r = MakeTransform();
    const Quaternion start = r.localRotation();
    tween::ShakeRotation(r, 0.5f, 90.0f);
    StepFrames(2);
    EXPECT_GT(Quat::Angle(r.localRotation(), start), 0.1f);
    StepFrames(2);
    EXPECT_EQ(r.localRotation(), start);
}

TEST_F(TransformTweensTest, BlendableMovesAddUp) {
    Transform& t = MakeTransform();
    // Both tweens drive the same position and neither overrides the other. At 0.25 s the first has
    // added 2.5 and the second, half done, 2.5 and 1.5.
    tween::BlendableLocalMoveBy(t, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    tween::BlendableLocalMoveBy(t, Vector3(5, 3, 0), 0.5f).SetEase(Ease::Linear);
    StepFrames(2);
    ExpectVec(t.localPosition(), Vector3(2.5f + 2.5f, 1.5f, 0));
    StepFrames(3);
    ExpectVec(t.localPosition(), Vector3(15, 3, 0));
}

TEST_F(TransformTweensTest, ScaleUniformAndByAxis) {
    Transform& t = MakeTransform();
    tween::Scale(t, 3.0f, 0.5f).SetEase(Ease::Linear);
    StepFrames(2);
    ExpectVec(t.localScale(), Vector3(2.0f));
    StepFrames(1);
    tween::ScaleY(t, 1.0f, 0.25f);
    StepFrames(2);
    ExpectVec(t.localScale(), Vector3(3, 1, 3));
    // Both scale tweens have finished and removed themselves, so there is nothing left to kill.
    EXPECT_TRUE(tween::Kill(t) == 0);
}

}  // namespace
