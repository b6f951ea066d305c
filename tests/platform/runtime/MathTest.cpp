/*
 * Pins the numeric conventions of the rotation, scalar, vector, colour and bounds helpers by
 * comparing their results with small values worked out by hand. The tests share no state and need
 * no set order, because they call plain functions on local values. Vectors that come out of a
 * rotation are compared per axis with a tolerance, since trigonometry leaves rounding error. Much
 * of the rest covers edge input: zero vectors, equal ends, NaN, half-way rounding and angles that
 * cross 360.
 */
#include "platform/runtime/Bounds.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// The tolerance applies to each axis, not to the distance, so with 1e-4 two vectors may lie about
// 1.7e-4 apart and still pass. The checks are non-fatal, so a failure reports every axis that is
// off.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Quat, EulerTurnsTheAxesOfALeftHandedYUpWorld) {
    // Positive yaw turns forward to the right, positive pitch tips it down, positive roll turns
    // up toward the left.
    ExpectVec(Quat::Euler(0, 90, 0) * Vec::forward, Vec::right);
    ExpectVec(Quat::Euler(90, 0, 0) * Vec::forward, Vec::down);
    ExpectVec(Quat::Euler(0, 0, 90) * Vec::up, Vec::left);
    // Z first, then X, then Y.
    const Quaternion combined = Quat::Euler(30, 40, 50);
    // The rightmost factor acts on a vector first, so this rolls by 50, then pitches by 30, then
    // yaws by 40. Swapping factors gives another rotation.
    const Quaternion composed = Quat::AngleAxis(40, Vec::up) * Quat::AngleAxis(30, Vec::right) * Quat::AngleAxis(50, Vec::forward);
    EXPECT_LT(Quat::Angle(combined, composed), 1e-2f);
}

TEST(Quat, ToEulerReadsBackInTheRangeZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles are in degrees and come back as their equivalent at or above 0: -10 returns as 350
    // and 370 as 10.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{90, 45, 0}, {90, 45, 0}},  // gimbal lock keeps the yaw
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quat::ToEuler(Quat::Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper end is excluded, which matters for tiny negative angles: adding 360 to one
            // in float can round to exactly 360.
            EXPECT_LT(e[i], 360.0f);
        }
        // Different Euler triples can describe one rotation, so the rotations are compared before
        // the angles. If only the next check fails, the rotation is right but was read back as
        // another triple.
        EXPECT_LT(Quat::Angle(Quat::Euler(e), Quat::Euler(c.out)), 0.05f) << c.in.x << "," << c.in.y << "," << c.in.z;
        ExpectVec(e, c.out, 0.05f);
    }
}

TEST(Quat, LookRotationFromToAndAngle) {
    // A zero vector gives no heading, so the result has to be the identity and not NaN.
    EXPECT_EQ(Quat::LookRotation(Vec::zero), Quat::identity);
    ExpectVec(Quat::LookRotation(Vec::right) * Vec::forward, Vec::right);
    ExpectVec(Quat::LookRotation(Vector3(0, 0, 1), Vec::up) * Vec::up, Vec::up);
    ExpectVec(Quat::FromToRotation(Vec::up, Vec::forward) * Vec::up, Vec::forward);
    // Opposite vectors have a zero cross product, so the turning axis must be chosen some other
    // way. Any axis perpendicular to up satisfies this check.
    ExpectVec(Quat::FromToRotation(Vec::up, Vec::down) * Vec::up, Vec::down);
    EXPECT_NEAR(Quat::Angle(Quat::identity, Quat::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // Half of this angle is about 8.7e-8 radians, and its cosine rounds to 1 in float, so the
    // angle reads as exactly 0.
    EXPECT_EQ(Quat::Angle(Quat::identity, Quat::Euler(0, 0.00001f, 0)), 0.0f);
    const Quaternion half = Quat::Slerp(Quat::identity, Quat::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quat::ToEuler(half).y, 45.0f, 1e-3f);
    const Quaternion step = Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 30.0f);
    EXPECT_NEAR(Quat::Angle(Quat::identity, step), 30.0f, 1e-2f);
    // Only 90 degrees remain, so a step of 200 must stop at the target.
    EXPECT_LT(Quat::Angle(Quat::RotateTowards(Quat::identity, Quat::Euler(0, 90, 0), 200.0f), Quat::Euler(0, 90, 0)), 1e-3f);
}

}  // namespace

namespace {

TEST(Mathf, ScalarRules) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Equal ends would divide by zero; the rule is to return 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625.
    EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-7f);
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    // The value runs up to 2 and back down over a period of 4, so 3.5 gives 4 - 3.5 = 0.5.
    EXPECT_NEAR(Mathf::PingPong(3.5f, 2.0f), 0.5f, 1e-6f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 5), 1.0f);  // never overshoots
    EXPECT_EQ(Mathf::MoveTowards(0, -1, 0.25f), -0.25f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // half to even
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // This is the smallest positive denormal float, not the much larger gap after 1 that
    // FLT_EPSILON names.
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_EQ(Mathf::MaxValue, 3.4028235e38f);
}

TEST(Mathf, AnglesWrapIntoMinus180To180) {
    struct Case {
        float a, b, delta;
    };
    // From 0 to 190 is more than half a turn, so 190 - 360 = -170. A half turn reads as +180 from
    // either side, so -180 itself is not a result.
    const Case cases[] = {{0, 190, -170}, {0, 180, 180}, {0, -180, 180}, {350, 10, 20}, {10, 350, -20}, {0, 720, 0}};
    for (const Case& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;
    // The result is not wrapped: 350 plus half of the 20-degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // Only 20 degrees remain, less than the step of 30, so the target comes back as it was passed
    // in, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithAFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero the tolerance must stay below 1e-40, which is itself a denormal float.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

TEST(Mathf, SmoothDampFollowsTheSpringAndNeverOvershoots) {
    float velocity = 0.0f;
    // One step by hand: T = 1, dt = 0.1 -> w = 2, x = 0.2.
    const float k = 1.0f / (1.0f + 0.2f + 0.48f * 0.04f + 0.235f * 0.008f);
    // The first -10 is current minus target, so tmp = (0 + 2 * -10) * 0.1 = -2. With k near 0.819
    // the new position is 10 - 12k, about 0.173, and the velocity is 4k, about 3.28.
    const float tmp = (0.0f + 2.0f * -10.0f) * 0.1f;
    const float expected = 10.0f + (-10.0f + tmp) * k;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, 10, velocity, 1.0f, 0.1f), expected);
    EXPECT_FLOAT_EQ(velocity, (0.0f - 2.0f * tmp) * k);
    float v = 100.0f;  // a velocity that would carry it past the target
    // Here w = 20 and x = 10, so the raw step would reach 1 + 39/294, about 1.13. Passing the
    // target snaps to it and clears the velocity.
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, v, 0.1f, 0.5f), 1.0f);
    EXPECT_EQ(v, 0.0f);
    float va = 0.0f;
    const float angle = Mathf::SmoothDampAngle(350, 10, va, 0.5f, 0.1f);
    EXPECT_GT(angle, 350.0f);  // the short way, through 360
}

TEST(Vec, VectorRules) {
    // Below some small length the direction is treated as noise, and zero comes back in place of a
    // unit vector.
    EXPECT_EQ(Vec::Normalize(Vector3(1e-6f, 0, 0)), Vec::zero);
    EXPECT_EQ(Vec::Normalize(Vector3(0, 3, 4)), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vec::Angle(Vec::zero, Vec::up), 0.0f);
    EXPECT_NEAR(Vec::Angle(Vec::up, Vec::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::Angle(Vec::up, Vec::down), 180.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vec::forward, Vec::right, Vec::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vec::forward, Vec::left, Vec::up), -90.0f, 1e-4f);
    EXPECT_EQ(Vec::Project(Vector3(1, 1, 0), Vec::zero), Vec::zero);
    // The length of the second vector cancels out: 6 / 4 * 2 = 3.
    EXPECT_EQ(Vec::Project(Vector3(3, 4, 0), Vector3(2, 0, 0)), Vector3(3, 0, 0));
    EXPECT_EQ(Vec::ProjectOnPlane(Vector3(3, 4, 0), Vec::up), Vector3(3, 0, 0));
    EXPECT_EQ(Vec::Reflect(Vector3(1, -1, 0), Vec::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vec::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vec::MoveTowards(Vec::zero, Vector3(0, 0, 1), 5), Vector3(0, 0, 1));
    EXPECT_EQ(Vec::MoveTowards(Vec::zero, Vector3(0, 0, 4), 1), Vector3(0, 0, 1));
    EXPECT_EQ(Vec::Lerp(Vec::zero, Vec::one, 2.0f), Vec::one);
    EXPECT_TRUE(Vec::Equals(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(Vec::Equals(Vector3(1, 2, 3), Vector3(1, 2, 3.001f)));
    EXPECT_EQ(Vec::Cross(Vec::up, Vec::forward), Vec::right);  // left-handed reading
    // The length is blended apart from the direction, (2 + 4) / 2 = 3. A straight blend would give
    // (1, 0, 2), which is only about 2.24 long.
    EXPECT_NEAR(Vec::Magnitude(Vec::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f)), 3.0f, 1e-4f);
}

TEST(Colors, EightBitConversionClampsAndRoundsHalfToEven) {
    const Color32 c = Color(0.5f, 1.5f, -1.0f, 0.503921568f);  // 127.5 -> 128, 128.5 -> 128
    EXPECT_EQ(c, Color32(128, 255, 0, 128));
    // NaN fails every ordered comparison and converting it to an integer is undefined, so it needs
    // its own path to 0.
    EXPECT_EQ(Color32(Color(std::numeric_limits<float>::quiet_NaN(), 1, 1, 1)), Color32(0, 255, 255, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
}

TEST(BoundsTest, CentreExtentsAndQueries) {
    // The second argument is the full size, so the box reaches 1 from its centre on each axis and
    // y runs from 0 to 2.
    Bounds b(Vector3(0, 1, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.min(), Vector3(-1, 0, -1));
    EXPECT_EQ(b.max(), Vector3(1, 2, 1));
    EXPECT_EQ(b.top(), 2.0f);
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 1)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // The other box spans x from 1 to 3 and shares only the face at x = 1; touching counts as
    // intersecting.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 1, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.5f, 1, 0), Vector3(2, 2, 2))));
    // Only the upper x face moves, from 1 to 5. The x span becomes -1 to 5, so the centre shifts
    // to 2 and the size grows to 6.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.max(), Vector3(5, 2, 1));
    EXPECT_EQ(b.center, Vector3(2, 1, 0));
    EXPECT_EQ(b.size(), Vector3(6, 2, 2));
}

}  // namespace
