/*
 * Pins down the numeric rules of Math, Mathf and Decimal with values worked out by hand. The
 * rounding and Mathf tests cover ties, out-of-range conversions, angle wrapping and damping,
 * mostly by exact comparison. The Decimal tests cover arithmetic, conversion and the parsing of
 * extreme exponents, and many compare the printed text because equality ignores trailing zeros.
 * The tests share no state, so each can be read and run alone.
 */
#include "platform/system/CultureInfo.h"
#include "platform/system/Decimal.h"
#include "platform/system/Errors.h"
#include "platform/system/Math.h"
#include "platform/system/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine::system;

namespace {

TEST(Rounding, HalfToEvenAndAwayFromZero) {
    struct Case {
        double v;
        double even;
        double away;
    } cases[] = {{2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -3}, {0.5, 0, 1}, {1.49, 1, 1}, {-0.5, -0.0, -1}, {2.51, 3, 3}};
    // The float overloads must agree with the double ones, which works because the ties in the
    // table are exact in both types.
    for (const auto& c : cases) {
        EXPECT_EQ(Math::Round(c.v), c.even) << c.v;
        EXPECT_EQ(Math::RoundAwayFromZero(c.v), c.away) << c.v;
        EXPECT_EQ(Mathf::Round(static_cast<float>(c.v)), static_cast<float>(c.even)) << c.v;
        EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(c.v)), static_cast<int>(c.even)) << c.v;
    }
    EXPECT_EQ(Math::Round(2.345, 2), 2.35);  // 234.49999... * ... rounds on the scaled double
    EXPECT_EQ(Math::Round(0.125, 2), 0.12);
    EXPECT_EQ(Math::RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(Math::Truncate(-2.7), -2);
    EXPECT_EQ(Mathf::FloorToInt(-2.5f), -3);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_EQ(Mathf::TruncateToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MIN);  // defined, as the processor answers
    // Out-of-range input differs by width: the 32-bit form above answers a large positive float
    // with the minimum, whereas this one stops at the maximum.
    EXPECT_EQ(Math::RoundToInt64(1e30), INT64_MAX);
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Lerp clamps its fraction, so 2 counts as 1 and gives the end value; LerpUnclamped goes on to
    // 20.
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    // An empty range would divide by zero, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, -1), 0.0f);
    // Repeat floors instead of truncating: -1 - floor(-1/3) * 3 = 2, which keeps results in the
    // range from 0 up to the length.
    EXPECT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_EQ(Mathf::Repeat(7, 3), 1.0f);
    EXPECT_EQ(Mathf::PingPong(3, 2), 1.0f);
    // The path has a period of twice the length: 5 wraps to 1 within 4, on the rising half, while
    // 3 above is on the falling half and also gives 1.
    EXPECT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);  // never overshoots
    EXPECT_EQ(Mathf::Remap(5, 0, 10, 100, 200), 150.0f);
    // The raw difference of 340 is more than half a turn, so the short way round is 340 - 360 =
    // -20.
    EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);  // (-180, 180]
    EXPECT_EQ(Mathf::DeltaAngle(0, -180), 180.0f);
    EXPECT_EQ(Mathf::DeltaAngle(0, 540), 180.0f);
    // The result is not wrapped: the short way from 350 to 10 is +20, and half of it leads to 360,
    // not 0.
    EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // Once the remaining 20 degrees are within the step, the target itself is returned, so the
    // answer is 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
    EXPECT_EQ(Mathf::NextPowerOfTwo(17), 32);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
}

TEST(Mathf, ApproximatelyUsesRelativeAndAbsoluteTolerance) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    // Near zero a relative tolerance shrinks to nothing, so a tiny absolute one takes over; it
    // accepts the smallest denormal but not 1e-40.
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

// The velocity is passed by reference and carries the motion from one call to the next, so a
// caller must keep it between steps.
TEST(Mathf, SmoothDampFollowsTheFormulaAndStopsAtTheTarget) {
    float velocity = 0;
    const float r = Mathf::SmoothDamp(0, 10, velocity, 1, 0.1f);
    // w = 2, x = 0.2, k = 1 / (1 + 0.2 + 0.0192 + 0.00188), c = -10, tmp = -2.
    const float k = 1.0f / (1.0f + 0.2f + 0.48f * 0.2f * 0.2f + 0.235f * 0.2f * 0.2f * 0.2f);
    EXPECT_FLOAT_EQ(r, 10.0f + (-10.0f - 2.0f) * k);
    EXPECT_FLOAT_EQ(velocity, (0.0f + 2.0f * 2.0f) * k);
    // A large step overshoots, so it lands on the target with zero velocity.
    velocity = 100;
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10, velocity, 0.1f, 1), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
    velocity = 0;
    // The target 10 is first moved to 370, the nearest turn, so the distance is 20 and not -340.
    // With k about 0.819 the result is 370 - 24k, roughly 350.35.
    EXPECT_NEAR(Mathf::SmoothDampAngle(350, 10, velocity, 1, 0.1f), 350 + (20 - (20 + 2 * 20 * 0.1f) * k), 1e-3f);
}

TEST(Mathf, SinglePrecisionFunctionsGoThroughDouble) {
    EXPECT_EQ(Mathf::Pow(2, 0.5f), static_cast<float>(std::pow(2.0, 0.5)));
    EXPECT_EQ(Mathf::Sqrt(2), static_cast<float>(std::sqrt(2.0)));
    EXPECT_EQ(Mathf::Exp(1.1f), static_cast<float>(std::exp(static_cast<double>(1.1f))));
    EXPECT_EQ(Mathf::Log(3), static_cast<float>(std::log(3.0)));
}

TEST(Decimal, ArithmeticRoundsHalfToEven) {
    EXPECT_EQ((Decimal(1) / Decimal(3)).ToString(&CultureInfo::Invariant()), "0.3333333333333333333333333333");
    EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(&CultureInfo::Invariant()), "0.6666666666666666666666666667");
    EXPECT_EQ((Decimal(1) / Decimal(4)).ToString(&CultureInfo::Invariant()), "0.25");
    EXPECT_EQ((Decimal(10) / Decimal(2)).ToString(&CultureInfo::Invariant()), "5");
    // A sum keeps the larger number of decimals, here two, and a product adds them up, so 1.5 *
    // 2.0 prints 3.00.
    EXPECT_EQ((Decimal::Parse("1.10") + Decimal(1)).ToString(&CultureInfo::Invariant()), "2.10");
    EXPECT_EQ((Decimal::Parse("1.5") * Decimal::Parse("2.0")).ToString(&CultureInfo::Invariant()), "3.00");
    EXPECT_EQ((Decimal::Parse("0.1") - Decimal::Parse("0.3")).ToString(&CultureInfo::Invariant()), "-0.2");
    // 28 decimals of a tie: ...25 at the 29th place rounds to the even neighbour.
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000025").ToString(&CultureInfo::Invariant()),
              "0.0000000000000000000000000002");
    EXPECT_EQ(Decimal::Parse("0.00000000000000000000000000035").ToString(&CultureInfo::Invariant()),
              "0.0000000000000000000000000004");
    // Equality goes by value, not by stored decimals, which is why other checks compare text.
    EXPECT_EQ(Decimal::Parse("1.5"), Decimal::Parse("1.50"));
    EXPECT_LT(Decimal::Parse("-2"), Decimal(1));
    EXPECT_THROW(Decimal(1) / Decimal(0), ArgumentError);
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), OverflowError);
    EXPECT_THROW(Decimal(1e30), OverflowError);
}

TEST(Decimal, Conversions) {
    EXPECT_EQ(Decimal(0.1).ToString(&CultureInfo::Invariant()), "0.1");
    // A double is taken at 15 significant digits, which hides its binary error and lets 0.1 arrive
    // as exactly 0.1.
    EXPECT_EQ(Decimal(1.0 / 3.0).ToString(&CultureInfo::Invariant()), "0.333333333333333");  // 15 digits
    EXPECT_EQ(Decimal(-1234.5).ToString(CultureInfo::Find("de-DE")), "-1234,5");
    EXPECT_EQ(Decimal::Parse("12.75").ToDouble(), 12.75);
    // Conversion to an integer cuts towards zero; flooring would give -13.
    EXPECT_EQ(Decimal::Parse("-12.75").ToInt64(), -12);
    EXPECT_EQ(Decimal::MaxValue().ToString(&CultureInfo::Invariant()), "79228162514264337593543950335");
    Decimal d;
    EXPECT_FALSE(Decimal::TryParse("1..2", d));
    // This is MaxValue plus one, the smallest whole number that must be refused.
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336", d));
    EXPECT_TRUE(Decimal::TryParse("1.5e2", d));
    EXPECT_EQ(d, Decimal(150));
}

// An exponent of any length is answered at once: past the range it overflows or rounds to zero,
// and it never wraps an int.
TEST(Decimal, HugeExponentsAreClampedAndAnsweredAtOnce) {
    // The value column is read just for accepted rows. 1e28 still fits below the maximum of about
    // 7.9e28 and 1e29 does not, while 2147483648 is one more than an int can hold.
    const struct {
        const char* text;
        bool ok;
        const char* value;
    } cases[] = {
        {"1e-999999999", true, "0"},
        {"-5e-2147483648", true, "0"},
        {"1234.5e-99999999999999999999", true, "0"},
        {"0e999999999", true, "0"},
        {"0.000001e6", true, "1"},
        {"1e-28", true, "0.0000000000000000000000000001"},
        {"1e28", true, "10000000000000000000000000000"},
        {"1e29", false, ""},
        {"1e999999999", false, ""},
        {"1e2147483648", false, ""},
        {"1e99999999999999999999", false, ""},
        {"1e", false, ""},
        {"1e+", false, ""},
    };
    for (const auto& c : cases) {
        // Starting from 7 shows that an accepted zero was really written by the parser.
        Decimal d(7);
        EXPECT_EQ(Decimal::TryParse(c.text, d), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(d, Decimal::Parse(c.value)) << c.text;
        // Equality might let a negative zero pass, so the sign is checked on its own; it matters
        // for the row starting with -5, which shrinks to nothing.
        EXPECT_FALSE(d.IsNegative()) << c.text;
    }
}

}  // namespace
