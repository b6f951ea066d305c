/*
 * Builds small keyframe curves in code or from JSON and compares their values with results worked
 * out by hand. Each test owns its curves, so the tests share no state and can run in any order.
 * The checks go from the empty curve through presets and tangents to wrapping, key editing and the
 * JSON round trip.
 */
#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/json/Json.h"

namespace {

using engine::anim::AnimationCurve;
using engine::anim::Keyframe;
using engine::anim::WrapMode;

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    AnimationCurve one({Keyframe(2.0f, 7.0f)});
    EXPECT_FLOAT_EQ(one.Evaluate(-5.0f), 7.0f);
    EXPECT_FLOAT_EQ(one.Evaluate(9.0f), 7.0f);
}

TEST(AnimationCurveTest, PresetsBetweenTwoPoints) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 5.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case {
        float t, line, ease;
    };
    // The line climbs from 1 to 5 over two seconds, a slope of 2, so t = 0.5 gives 1 + 2 * 0.5 =
    // 2.
    for (const Case& c : std::vector<Case>{{0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 0.5f}, {1.0f, 3.0f, 1.0f}}) {
        EXPECT_NEAR(line.Evaluate(c.t), c.line, 1e-5f) << c.t;
        EXPECT_NEAR(ease.Evaluate(c.t), c.ease, 1e-5f) << c.t;
    }
    // Flat tangents: slow at both ends (smooth step 3t^2 - 2t^3).
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-5f);
}

TEST(AnimationCurveTest, HermiteUsesTheTangents) {
    // Slope 2 out of the first key and into the second: the curve is the straight line 2t.
    AnimationCurve c({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 2.0f, 2.0f, 0.0f)});
    EXPECT_NEAR(c.Evaluate(0.3f), 0.6f, 1e-5f);
    // An infinite tangent holds the left value until the next key.
    AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()), Keyframe(1.0f, 4.0f)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 4.0f);
}

TEST(AnimationCurveTest, WrapModesBeforeAndAfterTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);  // value = t - 1 on [1, 3]
    struct Case {
        WrapMode mode;
        float t;
        float expected;
    };
    // The keys span 2. Looping takes 3.5 back to 1.5 (value 0.5) and 0.5 forward to 2.5 (value
    // 1.5). Ping-pong mirrors 3.5 at the last key to 2.5; 5.5 lies 4.5 past the first key, one
    // round trip of 4 plus 0.5, hence value 0.5.
    const std::vector<Case> cases = {
        {WrapMode::Clamp, 0.0f, 0.0f},    {WrapMode::Clamp, 5.0f, 2.0f},   {WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Loop, 0.5f, 1.5f},     {WrapMode::PingPong, 3.5f, 1.5f}, {WrapMode::PingPong, 5.5f, 0.5f},
        {WrapMode::PingPong, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        c.SetPreWrapMode(k.mode);
        c.SetPostWrapMode(k.mode);
        EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-5f) << static_cast<int>(k.mode) << " at " << k.t;
    }
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(1.0f, 99.0f), -1);
    EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
    // The key at 0.5 leaves slot 1 and lands behind the key at 1, so an index taken before a move
    // may not fit after it.
    EXPECT_EQ(c.MoveKey(1, Keyframe(2.0f, 20.0f)), 2);
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c[2].value, 20.0f);
    c.RemoveKey(0);
    EXPECT_FLOAT_EQ(c[0].time, 1.0f);
}

TEST(AnimationCurveTest, ReadsAndWritesDesignerData) {
    AnimationCurve c = AnimationCurve::EaseInOut(0.0f, 1.0f, 2.0f, 3.0f);
    c.SetPostWrapMode(WrapMode::PingPong);
    const nlohmann::json j = c;
    EXPECT_EQ(j.get<AnimationCurve>(), c);
    // No wrap mode has the number 9; reading falls back to Clamp instead of failing.
    const auto parsed = nlohmann::json::parse(R"({"keys":[{"time":0,"value":2}],"postWrapMode":9})").get<AnimationCurve>();
    EXPECT_FLOAT_EQ(parsed.Evaluate(4.0f), 2.0f);
    EXPECT_EQ(parsed.postWrapMode(), WrapMode::Clamp);
}

}  // namespace
