/*
 * Checks number rounding, date truncation and direction snapping as plain calls with known
 * results, then the helpers that need a running world. The plain groups share no state. The world
 * group puts a host component in the world, schedules callbacks on it and moves time forward by
 * hand, so a delayed callback can fire only during a step the test takes.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/utils/Utilities.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using engine::Vector3;
using engine::system::DateTime;
using engine::system::TimeSpan;

TEST(UtilitiesNumbers, RoundingAndCounting) {
    struct Case {
        float value, step, expected;
    };
    // Two ties show the rounding mode: 1.25 / 0.5 = 2.5 goes to the even 2 and gives 1.0, while
    // 1.75 / 0.5 = 3.5 goes to 4 and gives 2.0. A step of 0 does not divide by zero but rounds to
    // a whole number.
    for (const Case& c : {Case{1.25f, 0.5f, 1.0f}, Case{1.75f, 0.5f, 2.0f}, Case{7.0f, 5.0f, 5.0f}, Case{2.5f, 0.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(Utilities::RoundToNearest(c.value, c.step), c.expected) << c.value << " to " << c.step;
    }
    EXPECT_FLOAT_EQ(Utilities::RoundWithPrecision(1.25f, 1), 1.2f);
    EXPECT_EQ(Utilities::CheckPowerAmount(999, 1000), 0);
    EXPECT_EQ(Utilities::CheckPowerAmount(1500, 1000), 0);
    EXPECT_EQ(Utilities::CheckPowerAmount(1000000, 1000), 1);
    EXPECT_EQ(Utilities::CheckPowerAmount(1.5e6, 1000), 1);
    EXPECT_EQ(Utilities::CheckPowerAmount(5000, 1), 0) << "a divider that cannot reduce the value stops";
    EXPECT_EQ(Utilities::GetDigitAmount(0), 0);
    EXPECT_EQ(Utilities::GetDigitAmount(100), 3);
    EXPECT_EQ(Utilities::GetDigitAmount(-5), 0);
    // Digits are counted without sign or point: 1234.5 has five and -0.25 has three, the leading
    // zero included. The zeros of 1e20 do not count, which leaves 1.
    EXPECT_EQ(Utilities::GetFloatLength(1234.5f), 5);
    EXPECT_EQ(Utilities::GetFloatLength(-0.25f), 3);
    EXPECT_EQ(Utilities::GetFloatLength(1e20f), 1);
    EXPECT_FALSE(Utilities::IsWithinRange(5, 5, 10));
    EXPECT_TRUE(Utilities::IsWithinRange(5, 5, 10, true));
    EXPECT_TRUE(Utilities::IsWithinRange(7.5f, 5.0f, 10.0f));
    EXPECT_EQ(Utilities::Lerp(0, 5, 0.5f), 2) << "2.5 rounds half to even";
    EXPECT_EQ(Utilities::Lerp(0, 10, 2.0f), 10) << "t is clamped";
    EXPECT_THROW(Utilities::Remap(engine::system::Decimal(1), 2, 2, 0, 1), engine::system::ArgumentError);
}

TEST(UtilitiesDates, TruncateToWholeSpans) {
    const DateTime time(2024, 3, 5);
    const DateTime at = time + TimeSpan(10, 47, 31);
    EXPECT_EQ(Utilities::Truncate(at, TimeSpan::FromMinutes(15)), time + TimeSpan(10, 45, 0));
    EXPECT_EQ(Utilities::Truncate(at, TimeSpan::Zero()), at);
    EXPECT_EQ(Utilities::Truncate(DateTime::MaxValue(), TimeSpan::FromHours(1)), DateTime::MaxValue());
    // Five arguments are days, hours, minutes, seconds and milliseconds, while the three-argument
    // form above starts at hours.
    EXPECT_EQ(Utilities::StripMilliseconds(TimeSpan(1, 2, 3, 4, 567)), TimeSpan(1, 2, 3, 4));
}

TEST(UtilitiesGeometry, AnglesAndSnapping) {
    EXPECT_FLOAT_EQ(Utilities::GetAngleFromPosition(Vector3(0, 0, -1)), 270.0f);
    const auto near = [](Vector3 a, Vector3 b) { return engine::Vec::Distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(Utilities::SnapDirection(Vector3(1, 0, 2), 90), Vector3(0, 0, 1)));
    EXPECT_TRUE(near(Utilities::SnapDirection(Vector3(2, 0, -1), 90), Vector3(1, 0, 0)));
    // The angle from +Z is about 63.4 degrees and snaps to 90. It is then applied about the
    // vertical axis, so the result lies along +X although the input has no x part.
    EXPECT_TRUE(near(Utilities::SnapDirection(Vector3(0, 2, 1), 90), Vector3(1, 0, 0)))
        << "an upward tilt counts as a turn";
    const engine::Vector2 turned = Utilities::RotateBy(engine::Vector2(1, 0), 90);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

class UtilitiesWorldTest : public engine::testing::WorldTest {
protected:
    class Host : public engine::Component {};
};

TEST_F(UtilitiesWorldTest, CenterPointIncludesTheOrigin) {
    engine::Transform& far = CreateObject("Far").transform();
    far.SetPosition(Vector3(10, 0, 0));
    EXPECT_EQ(Utilities::CalculateCenterPoint(std::vector<engine::Transform*>{&far}), Vector3(5, 0, 0));
    EXPECT_EQ(Utilities::CalculateCenterPoint(std::list<engine::Transform*>{}), Vector3(0, 0, 0));
}

TEST_F(UtilitiesWorldTest, CallsAfterFramesAndConditions) {
    Host& host = CreateObject("Host").AddComponent<Host>();
    // The callbacks hold these locals by reference, so they must stay in scope until the last
    // step.
    int afterFrame = 0, immediate = 0, conditional = 0;
    bool ready = false;
    Utilities::InvokeAfterFrame(host, [&] { ++afterFrame; });
    Utilities::InvokeAfterFrame(host, [&] { ++immediate; }, 0);
    Utilities::Invoke(host, [&] { ++conditional; }, [&] { return ready; });
    EXPECT_EQ(immediate, 1) << "0 frames to wait calls at once";
    EXPECT_EQ(afterFrame, 0);
    StepFrames(1);
    EXPECT_EQ(afterFrame, 1);
    ready = true;
    StepFrames(2);
    EXPECT_EQ(conditional, 1);

    int delayed = 0;
    Utilities::Invoke(host, [&] { ++delayed; }, 0.5f);
    host.SetEnabled(false);
    // One second is twice the 0.5 s delay, so a call that was still pending would have run by now.
    StepSeconds(1.0);
    EXPECT_EQ(delayed, 0) << "a disabled host drops its pending call";
}

TEST_F(UtilitiesWorldTest, LerpCycleWithoutRampsJumpsThereAndBack) {
    SetFrameTime(0.1f);
    Host& host = CreateObject("Host").AddComponent<Host>();
    std::vector<int> values;
    // With both ramps at 0 s, 10 arrives during the call itself and the 0.25 s hold begins. At 0.1
    // s a frame, two frames reach 0.2 s and change nothing; the third reaches 0.3 s and delivers
    // 0.
    Utilities::LerpCycle<int>(host, [&](int v) { values.push_back(v); }, 0, 10, 0.0f, 0.0f, 0.25f);
    EXPECT_EQ(values, std::vector<int>{10});
    StepFrames(2);
    EXPECT_EQ(values, std::vector<int>{10});
    StepFrames(1);
    EXPECT_EQ(values, (std::vector<int>{10, 0}));
}

}  // namespace
