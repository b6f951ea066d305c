/*
 * Checks how a jump meter charges, drains, shapes a jump and decides whether one may happen.
 * Meter() builds a racer with a wired meter and runs its first frame; a test then works the meter
 * through the touch manager's drag and release events, through swipes or just by letting frames
 * pass, and reads the fill and the racer's status. Feature flags have to be set before Meter() is
 * called, because that first frame already runs with them.
 */
#include <gtest/gtest.h>

#include "core/features/FeatureManager.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/JumpController.h"
#include "racers/TouchManager.h"
#include "racers/input/SwipeDetector.h"
#include "tests/racers/CourseFixture.h"

namespace {

using Controller::CharacterStatus;
using Controller::JumpController;
using engine::Vector2;
using racers_testing::CourseFixture;
using racers_testing::RacerParts;

class JumpMeterTest : public CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        BuildStandardCourse();
        GameManager::GameStarted = true;
        // A test that needs the feature off overwrites this before it builds its meter.
        gameplay().IsReleaseToFlyEnabled = true;
        touch = &CreateObject("TouchManager").AddComponent<Managers::TouchManager>();
    }
    // Returns a reference into the live configuration, so assigning to a field changes the setting
    // itself.
    static NewGameplayConfig& gameplay() { return FeatureManager::Configuration().NewGamplayConfig.Config(); }

    // A racer on the tube with its meter, after the meter's first frame.
    template <class T = Controller::PlayerCharController>
    JumpController& Meter(RacerParts& r, bool swipes = false) {
        r = AddRacer<T>();
        r.racer->SetFollowOffset(2.0f);
        r.racer->ForceUpdatePositionAndRotation();
        auto& meter = r.racer->gameObject().AddComponent<JumpController>();
        // The racer, threshold and fill object are assigned before StepFrames(1), so the meter's
        // first frame finds them in place.
        meter._characterController = r.racer;
        meter.jumpThreshold = 50.0f;
        meter._rectFillObject = &CreateObject("Meter", &r.racer->transform());
        if (swipes) meter._swipeDetector = &r.racer->gameObject().AddComponent<SwipeDetector>();
        // Racer and body hold pointers to the same meter, so both have to be set.
        r.racer->_jumpController = &meter;
        r.body->_jumpController = &meter;
        StepFrames(1);
        return meter;
    }
    // Raises the events back to back with no frame between them, which keeps per-frame charging
    // and draining out of the result. On a player's meter without auto charge one event adds 0.01,
    // so 100 of them make 1.0.
    void Drag(int times) {
        for (int i = 0; i < times; ++i) touch->OnTouchDrag.Raise(Vector2(0.0f, 5.0f));
    }

    Managers::TouchManager* touch = nullptr;
};

TEST_F(JumpMeterTest, HoldingChargesByStepsAndLettingGoDrainsFrameByFrame) {
    RacerParts r;
    JumpController& meter = Meter(r);
    Drag(100);
    EXPECT_NEAR(meter.currJumpMeterFill, 1.0f, 1e-4f);
    // Held: no draining.
    StepFrames(10);
    EXPECT_NEAR(meter.currJumpMeterFill, 1.0f, 1e-4f);
    // Released below the threshold: no jump, and the meter drains 0.005 a frame down to 0.
    touch->OnTouchUp.Raise(Vector2(0.0f));
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    StepFrames(10);
    EXPECT_NEAR(meter.currJumpMeterFill, 0.95f, 1e-4f);
    // From 0.95 the meter is empty after 0.95 / 0.005 = 190 frames; the rest show that it stops at
    // 0 and does not go negative.
    StepFrames(300);
    EXPECT_FLOAT_EQ(meter.currJumpMeterFill, 0.0f);

    // The threshold allows half a point of tolerance.
    meter.currJumpMeterFill = 49.5f;
    EXPECT_TRUE(meter.CanJump());
    meter.currJumpMeterFill = 49.4f;
    EXPECT_FALSE(meter.CanJump());
    // The meter's ceiling.
    meter.currJumpMeterFill = 99.995f;
    // Two steps of 0.01 would reach 100.015 without the ceiling.
    Drag(2);
    EXPECT_FLOAT_EQ(meter.currJumpMeterFill, 100.0f);
}

TEST_F(JumpMeterTest, TheFillSetsHeightAndForwardSpeed) {
    RacerParts r;
    JumpController& meter = Meter(r);
    struct Case {
        float fill;
        float height;
        float forward;
    };
    // Below a full meter the factor is 0.5 + fill / 200, so a fill of 50 gives 0.75: height 10 x
    // 0.75 = 7.5 and forward speed 1 + 0.75 = 1.75. A full meter jumps to a factor of 1.5, which
    // is why 99 and 100 lie so far apart.
    for (const Case c : {Case{0.0f, 5.0f, 1.5f}, Case{50.0f, 7.5f, 1.75f}, Case{99.0f, 9.95f, 1.995f},
                         Case{100.0f, 15.0f, 2.5f}}) {
        SCOPED_TRACE(c.fill);
        meter.currJumpMeterFill = c.fill;
        meter.CalculateJumpParameters(1.0f, 10.0f);
        EXPECT_NEAR(meter.JumpHeight, c.height, 1e-4f);
        EXPECT_NEAR(meter.ForwardSpeed, c.forward, 1e-4f);
    }
    // The fill is still 100 from the last case and would give 15 and 2.5; the simplified path
    // ignores it and passes both inputs through.
    meter._simplifyParameteresCalculations = true;
    meter.CalculateJumpParameters(1.0f, 10.0f);
    EXPECT_FLOAT_EQ(meter.JumpHeight, 10.0f);
    EXPECT_FLOAT_EQ(meter.ForwardSpeed, 1.0f);
}

TEST_F(JumpMeterTest, ReleasingAFullEnoughMeterJumpsWithItsHeight) {
    RacerParts r;
    JumpController& meter = Meter(r);
    meter.currJumpMeterFill = 50.0f;
    touch->OnTouchUp.Raise(Vector2(0.0f));
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
    // The fill sits right on the threshold of 50, and its factor of 0.75 turns a base height of 10
    // into 7.5. The fill has to be read before the jump resets it.
    EXPECT_NEAR(r.racer->_jumpHeight, 7.5f, 1e-4f);
    // The jump empties the meter and hides it until the landing.
    EXPECT_FLOAT_EQ(meter.currJumpMeterFill, 0.0f);
    EXPECT_TRUE(meter._isJumping);
    EXPECT_FALSE(meter._isSliderShown);
    Drag(10);
    EXPECT_FLOAT_EQ(meter.currJumpMeterFill, 0.0f);
    // Called by hand, as no flight is simulated here.
    meter.OnLand();
    EXPECT_FALSE(meter._isJumping);
    EXPECT_TRUE(meter._isSliderShown);
}

TEST_F(JumpMeterTest, WithAutoChargeOnlyAnUpwardSwipeJumps) {
    gameplay().AutoChargeJump = true;
    RacerParts r;
    JumpController& meter = Meter(r, true);
    ASSERT_TRUE(meter.AutoChargeJump());
    const float before = meter.currJumpMeterFill;
    // If drags still charged the meter, these would add 0.5.
    Drag(50);
    touch->OnTouchUp.Raise(Vector2(0.0f));
    // One frame of charging, none from the drags.
    EXPECT_NEAR(meter.currJumpMeterFill - before, 0.0f, 1e-5f);
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    StepFrames(10);
    EXPECT_NEAR(meter.currJumpMeterFill - before, 10 * (0.01f - 0.005f), 1e-4f);
    // Above the threshold of 50, so only the direction of the swipe can be what refuses the left
    // one.
    meter.currJumpMeterFill = 60.0f;
    meter._swipeDetector->OnSwipe.Raise(SwipeData{SwipeDirection::Left});
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    meter._swipeDetector->OnSwipe.Raise(SwipeData{SwipeDirection::Up});
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::ControlJumped);
}

TEST_F(JumpMeterTest, ABotsMeterChargesEveryFrameAndNeverDrains) {
    RacerParts r;
    JumpController& meter = Meter<Controller::BotCharController>(r);
    const float before = meter.currJumpMeterFill;
    StepFrames(100);
    // 100 frames at 0.01 each; a drain of 0.005 a frame would have left only 0.5.
    EXPECT_NEAR(meter.currJumpMeterFill - before, 1.0f, 1e-3f);
    // Player input never reaches a bot.
    Drag(10);
    // Ten drags would have added 0.1, a hundred times the tolerance.
    EXPECT_NEAR(meter.currJumpMeterFill - before, 1.0f, 1e-3f);
    EXPECT_FALSE(r.racer->CanJump());
}

TEST_F(JumpMeterTest, WithoutReleaseToFlyTheMeterIsHiddenAndRefuses) {
    gameplay().IsReleaseToFlyEnabled = false;
    RacerParts r;
    JumpController& meter = Meter(r);
    EXPECT_FALSE(meter._rectFillObject->activeSelf());
    Drag(10);
    // Well over the threshold, so the refusal comes from the switched-off feature and not from a
    // low fill.
    meter.currJumpMeterFill = 80.0f;
    meter.Jump();
    EXPECT_EQ(r.racer->CharacterStatus(), CharacterStatus::OnTube);
    StepFrames(5);
    // Neither charged nor drained: the value set by hand stays as it was.
    EXPECT_FLOAT_EQ(meter.currJumpMeterFill, 80.0f);
}

}  // namespace
