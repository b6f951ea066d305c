#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::tween::Ease;
using engine::tween::EaseValue;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, ValuesAtChosenPoints) {
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        // Back dips below 0 before rising: with overshoot s, t^2((s+1)t - s).
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t, 1.0f), c.expected, 1e-5f) << engine::tween::EaseName(c.ease) << " at " << c.t;
        // The same ease over a longer duration at the same fraction.
        EXPECT_NEAR(EaseValue(c.ease, c.t * 4.0f, 4.0f), c.expected, 1e-5f) << engine::tween::EaseName(c.ease);
    }
}

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::Flash); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0.0f, 2.0f), 0.0f, 1e-5f) << engine::tween::EaseName(e);
        EXPECT_NEAR(EaseValue(e, 2.0f, 2.0f), 1.0f, 1e-5f) << engine::tween::EaseName(e);
    }
}

TEST(EaseTest, OvershootingEasesLeaveTheRange) {
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 1.0f), 1.0f);
    // A larger overshoot goes further.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 1.0f, 3.0f), EaseValue(Ease::OutBack, 0.7f, 1.0f, 1.2f));
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.15f, 1.0f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InElastic, 0.85f, 1.0f), 0.0f);
}

// -a 2^(10(t-1)) sin((t-1-s) 2pi/p), s = p/(2pi) asin(1/a); with the default amplitude 1.70158
// it is not the mirror of OutElastic, which gives -0.66 at 0.94.
TEST(EaseTest, InElasticFollowsTheStandardEquation) {
    const std::vector<EaseCase> cases = {
        {Ease::InElastic, 0.5f, -0.0528837f},
        {Ease::InElastic, 0.8f, -0.4230699f},
        {Ease::InElastic, 0.94f, 1.0677202f},
        {Ease::InOutElastic, 0.3f, -0.0037156f},  // the first half is In at twice the pace (p = 0.45)
        {Ease::InOutElastic, 0.47f, 0.5582302f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t, 1.0f), c.expected, 1e-4f) << engine::tween::EaseName(c.ease) << " at " << c.t;
        EXPECT_NEAR(EaseValue(c.ease, c.t * 2.0f, 2.0f), c.expected, 1e-4f) << engine::tween::EaseName(c.ease);
    }
    // An amplitude below 1 counts as 1, where In is the mirror of Out.
    EXPECT_NEAR(EaseValue(Ease::InElastic, 0.94f, 1.0f, 0.5f), 1.0f - EaseValue(Ease::OutElastic, 0.06f, 1.0f, 0.5f),
                1e-5f);
}

TEST(EaseTest, ElasticPeriodIsInSecondsAndZeroMeansThreeTenthsOfTheDuration) {
    // Period 0 on a 2 s tween behaves as 0.6 s.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 2.0f, 1.0f, 0.0f), EaseValue(Ease::OutElastic, 0.5f, 2.0f, 1.0f, 0.6f),
                1e-6f);
    EXPECT_NE(EaseValue(Ease::OutElastic, 0.5f, 2.0f, 1.0f, 0.0f), EaseValue(Ease::OutElastic, 0.5f, 2.0f, 1.0f, 0.2f));
}

TEST(EaseTest, FlashEndsOnStartForEvenCountsAndOnEndForOdd) {
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_NEAR(EaseValue(e, 1.0f, 1.0f, 2.0f, 0.0f), 0.0f, 1e-6f) << engine::tween::EaseName(e);
        EXPECT_NEAR(EaseValue(e, 1.0f, 1.0f, 3.0f, 0.0f), 1.0f, 1e-6f) << engine::tween::EaseName(e);
        EXPECT_NEAR(EaseValue(e, 0.0f, 1.0f, 3.0f, 0.0f), 0.0f, 1e-6f) << engine::tween::EaseName(e);
    }
    // Two flashes, period 0: at full strength at the middle, back to 0 at the end.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, 1.0f, 2.0f, 0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.25f, 1.0f, 2.0f, 0.0f), 0.5f, 1e-6f);
    // Four flashes with period 0 reach 1 at each peak; a positive period fades the later peaks.
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.75f, 1.0f, 4.0f, 0.0f), 1.0f, 1e-6f);
    EXPECT_LT(EaseValue(Ease::Flash, 0.75f, 1.0f, 4.0f, 1.0f), EaseValue(Ease::Flash, 0.25f, 1.0f, 4.0f, 1.0f));
    // A negative period grows them instead.
    EXPECT_GT(EaseValue(Ease::Flash, 0.75f, 1.0f, 4.0f, -1.0f), EaseValue(Ease::Flash, 0.25f, 1.0f, 4.0f, -1.0f));
}

}  // namespace
