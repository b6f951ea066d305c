#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "race/RpmMeterStartBoostManager.h"
#include "race/StartBoostManager.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

using Controller::CharInteractionStatus;

// The start boost on the race fixture (20 ms frames): the countdown starts, the player's touch is
// held for a number of frames, "GO!" judges it.
class StartBoostTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        auto& record = configuration->StartBoost.Config();
        record.IsEnabled = true;
        record.FirstTimeAppearance = 0;
    }

    engine::input::InputSystem& input() { return *engine::input::Input::System(); }

    // The race laid out and the pre-run screen up, the countdown starting.
    void StartCountdown() {
        OpenGame();
        game->GameStartBtn();
        StepFrames(1);
        boosts = 0;
        boostSubscription = playerParts.racer->StartBoostSucceed.Subscribe([this] { ++boosts; });
        EventBus::OnCountDownStart->Raise();
    }

    // Holds the touch for `frames` frames, then lets go `releasedFor` frames before "GO!".
    void Hold(int frames, int releasedFor = 0) {
        input().BeginTouch(0, {100.0f, 100.0f});
        StepFrames(frames);
        if (releasedFor > 0) {
            input().EndTouch(0);
            StepFrames(releasedFor);
        }
    }

    // Frames the racer stays boosted after "GO!".
    int BoostedFrames() {
        int frames = 0;
        while (playerParts.racer->CharacterInteractionStatus() == CharInteractionStatus::Boosting && frames < 500) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }

    int boosts = 0;
    engine::Subscription boostSubscription;
};

struct ClassicCase {
    int heldFrames;
    int releasedFrames;
    bool boost;
    int boostFrames;  // 0 when no boost
    const char* what;
};

class ClassicStartBoostTest : public StartBoostTest, public testing::WithParamInterface<ClassicCase> {};

// Classic: the hold time at "GO!" decides; 50 frames of 20 ms are a one-second hold.
TEST_P(ClassicStartBoostTest, JudgesTheHoldTimeAtGo) {
    const ClassicCase& c = GetParam();
    SCOPED_TRACE(c.what);
    auto& manager = CreateObject("StartBoost").AddComponent<StartBoostManager>();
    StartCountdown();
    ASSERT_TRUE(manager.startInput);
    Hold(c.heldFrames, c.releasedFrames);
    Go();
    EXPECT_EQ(boosts, c.boost ? 1 : 0);
    EXPECT_EQ(manager.startBoostSucceed, c.boost);
    EXPECT_EQ(manager.burnedOut, c.heldFrames >= 100 && c.releasedFrames == 0);
    EXPECT_FALSE(manager.startInput);
    if (c.boost) {
        EXPECT_NEAR(BoostedFrames(), c.boostFrames, 2);
    }
    input().EndTouch(0);
    StepFrames(20);  // the reset 0.25 s after GO!
    EXPECT_FALSE(manager.startBoostSucceed);
    EXPECT_FALSE(manager.burnedOut);
}

INSTANTIATE_TEST_SUITE_P(Holds, ClassicStartBoostTest,
                         testing::Values(ClassicCase{40, 0, false, 0, "a hold under a second gives nothing"},
                                         ClassicCase{50, 0, false, 0, "a hold of 0.98 s gives nothing"},
                                         ClassicCase{51, 0, true, 50, "a hold of exactly 1 s boosts for 1 s"},
                                         ClassicCase{61, 0, true, 60, "a hold of 1.2 s boosts for 1.2 s"},
                                         ClassicCase{75, 5, false, 0, "a release before GO! loses the charge"},
                                         ClassicCase{120, 0, false, 0, "two seconds of holding burn out"}));

struct RpmCase {
    int heldFrames;
    bool brake;
    const char* result;
    bool boost;
    float boostSeconds;
};

class RpmStartBoostTest : public StartBoostTest, public testing::WithParamInterface<RpmCase> {};

// The RPM meter: the touch revs it frame by frame; the zone at "GO!" decides.
TEST_P(RpmStartBoostTest, JudgesTheZoneAtGo) {
    const RpmCase& c = GetParam();
    SCOPED_TRACE(c.result + std::string(c.brake ? " with brake" : ""));
    configuration->StartBoost.Config().RpmMeterIsEnabled = true;
    configuration->StartBoost.Config().UseBurnOutBrake = c.brake;
    auto& meter = CreateObject("RpmMeter").AddComponent<RpmMeterStartBoostManager>();
    StartCountdown();
    ASSERT_TRUE(meter.StartInput());
    Hold(c.heldFrames);
    Go();
    EXPECT_EQ(meter.GetRpmTrackingResult(), c.result);
    EXPECT_EQ(boosts, c.boost ? 1 : 0);
    EXPECT_EQ(meter.StartBoostSucceed(), c.boost);
    if (c.boost) {
        EXPECT_NEAR(static_cast<float>(BoostedFrames()) * 0.02f, c.boostSeconds, 0.05f);
    }
    input().EndTouch(0);
    StepFrames(20);
    // The meter keeps its GO! value for the race-end report.
    EXPECT_EQ(meter.GetRpmTrackingResult(), c.result);
}

// The meter after n held frames from rest: 34 -> 48.75, 35 -> 50.9, 43 -> 71.83, 47 -> 85.33.
INSTANTIATE_TEST_SUITE_P(Holds, RpmStartBoostTest,
                         testing::Values(RpmCase{34, false, "normal", false, 0.0f},
                                         RpmCase{35, false, "booster", true, 0.509f * 2.0f},
                                         RpmCase{43, false, "super_booster", true, 0.7183f * 2.0f * 1.5f},
                                         RpmCase{47, false, "normal", false, 0.0f},
                                         RpmCase{47, true, "slowdown", false, 0.0f}));

// Zone edges: exactly 50 and 69.44 are boost, exactly 79.44 is perfect, just above is burn-out.
TEST_F(StartBoostTest, RpmZoneEdges) {
    configuration->StartBoost.Config().RpmMeterIsEnabled = true;
    auto& meter = CreateObject("RpmMeter").AddComponent<RpmMeterStartBoostManager>();
    const std::pair<float, const char*> rows[] = {{49.9f, "normal"},        {50.0f, "booster"}, {69.44f, "booster"},
                                                  {69.45f, "super_booster"}, {79.44f, "super_booster"},
                                                  {79.45f, "normal"}};
    for (const auto& [v, result] : rows) {
        meter.SpeedometerValue = v;
        EXPECT_EQ(meter.GetRpmTrackingResult(), result) << v;
    }
}

// The meter rises at 66 per second at least while held, stays on the frame of the release, then
// falls at 45 per second at least; from rest a second of holding tops it out.
TEST_F(StartBoostTest, RpmMeterRevsHoldsBrieflyAndDrains) {
    configuration->StartBoost.Config().RpmMeterIsEnabled = true;
    auto& meter = CreateObject("RpmMeter").AddComponent<RpmMeterStartBoostManager>();
    StartCountdown();
    Hold(5);
    EXPECT_NEAR(meter.SpeedometerValue, 6.6f, 1e-3f);
    input().EndTouch(0);
    StepFrames(1);  // the release frame, within 0.1 s of the last held one
    EXPECT_NEAR(meter.SpeedometerValue, 6.6f, 1e-3f);
    StepFrames(1);
    EXPECT_NEAR(meter.SpeedometerValue, 6.6f - 0.9f, 1e-3f);
    StepFrames(10);
    EXPECT_EQ(meter.SpeedometerValue, 0.0f);
    Hold(51);
    EXPECT_EQ(meter.SpeedometerValue, 100.0f);
}

// With the feature off no handler runs and no boost is possible.
TEST_F(StartBoostTest, FeatureOffGivesNoBoost) {
    configuration->StartBoost.Config().IsEnabled = false;
    auto& classic = CreateObject("StartBoost").AddComponent<StartBoostManager>();
    auto& meter = CreateObject("RpmMeter").AddComponent<RpmMeterStartBoostManager>();
    StartCountdown();
    Hold(61);
    Go();
    EXPECT_FALSE(classic.startInput);
    EXPECT_FALSE(meter.StartInput());
    EXPECT_EQ(meter.SpeedometerValue, 0.0f);
    EXPECT_EQ(boosts, 0);
}

}  // namespace
}  // namespace race_testing
