/*
 * Feeds simulated touches to the classes that turn them into game input: press, drag and release
 * events, an on-screen stick, swipes, and a movement vector. BeginTouch, MoveTouch and EndTouch
 * change the input system, and the components see the change when StepFrames runs, so most
 * expectations follow a step. The stick can also be driven directly through its Simulate calls,
 * which need no frame. Positions are in pixels; the PlayerInput test thinks in inches and converts
 * them with the DPI it sets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/input/Input.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "race/GameManager.h"
#include "racers/input/PlayerInput.h"
#include "racers/input/SwipeDetector.h"
#include "racers/TouchManager.h"
#include "racers/input/VirtualJoystick.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class TouchInputTest : public engine::testing::WorldTest {
protected:
    engine::input::InputSystem& input() { return *engine::input::Input::System(); }
};

TEST_F(TouchInputTest, TouchManagerReportsPressDragAndReleaseOnlyWhileActive) {
    auto& game = CreateObject("GameManager").AddComponent<GameManager>();
    auto& touch = CreateObject("TouchManager").AddComponent<Managers::TouchManager>();
    std::vector<std::pair<char, Vector2>> calls;
    auto down = touch.OnTouchDown.Subscribe([&](Vector2 v) { calls.emplace_back('d', v); });
    auto drag = touch.OnTouchDrag.Subscribe([&](Vector2 v) { calls.emplace_back('m', v); });
    auto up = touch.OnTouchUp.Subscribe([&](Vector2 v) { calls.emplace_back('u', v); });

    // Off until the game is initialised and touch is switched on.
    input().BeginTouch(0, {100.0f, 100.0f});
    // The finger goes down before the game is initialised. The next step has the game initialised
    // but touch still off, so neither condition alone lets the press through.
    StepFrames(1);
    game.GameInitialized = true;
    StepFrames(1);
    EXPECT_TRUE(calls.empty());
    // Lifts the old finger and lets a frame see it, so the press below counts as a new one.
    input().EndTouch(0);
    StepFrames(1);

    touch.TouchActive = true;
    input().BeginTouch(0, {100.0f, 200.0f});
    StepFrames(1);
    ASSERT_EQ(calls.size(), 2u);  // the press, then a zero drag in the same frame
    EXPECT_EQ(calls[0], std::make_pair('d', Vector2(0.0f)));
    EXPECT_EQ(calls[1], std::make_pair('m', Vector2(0.0f)));
    input().MoveTouch(0, {130.0f, 190.0f});
    StepFrames(1);
    // The drag carries an offset, not a position: (130, 190) - (100, 200) = (30, -10).
    EXPECT_EQ(calls.back(), std::make_pair('m', Vector2(30.0f, -10.0f)));
    input().EndTouch(0);
    StepFrames(1);
    // The release carries zero, not the last drag offset.
    EXPECT_EQ(calls.back(), std::make_pair('u', Vector2(0.0f)));

    // A separate switch: it silences the manager although the game is initialised and TouchActive
    // is still on.
    touch.isInputEnabled = false;
    const std::size_t before = calls.size();
    input().BeginTouch(0, {100.0f, 200.0f});
    StepFrames(1);
    EXPECT_EQ(calls.size(), before);
}

// Builds a stick with its canvas, base and handle wired by hand, and leaves it hidden as it is
// after its first frame.
class JoystickTest : public TouchInputTest {
protected:
    void SetUp() override {
        engine::GameObject& canvasGo = CreateObject("Canvas");
        auto& canvas = canvasGo.AddComponent<engine::ui::Canvas>();
        engine::GameObject& stickGo = CreateObject("Joystick");
        // Kept inactive until the references are set, because a stick that runs its first frame
        // without a canvas switches itself off.
        stickGo.SetActive(false);
        base = &CreateObject("Base", &stickGo.transform()).AddComponent<engine::ui::RectTransform>();
        handle = &CreateObject("Handle", &stickGo.transform()).AddComponent<engine::ui::RectTransform>();
        stick = &stickGo.AddComponent<Managers::VirtualJoystick>();
        stick->_canvas = &canvas;
        stick->_joystickBaseRect = base;
        stick->_joystickHandleRect = handle;
        stickGo.SetActive(true);
        StepFrames(1);  // its first frame hides it
    }

    engine::ui::RectTransform* base = nullptr;
    engine::ui::RectTransform* handle = nullptr;
    Managers::VirtualJoystick* stick = nullptr;
};

TEST_F(JoystickTest, TheKnobOffsetGivesTheDirectionWithItsDeadZoneAndRange) {
    EXPECT_FALSE(stick->gameObject().activeSelf());
    struct Case {
        float knob;
        float length;
        float baseShift;
    };
    // The direction is the knob's offset divided by the range of 75: 30 / 75 = 0.4, with no
    // rescaling for the dead zone. An offset of 7 would give about 0.09 and counts as zero. At 150
    // the length stays 1 and the base moves 150 - 75 = 75 after the finger.
    for (const Case c : {Case{7.0f, 0.0f, 0.0f}, Case{30.0f, 0.4f, 0.0f}, Case{75.0f, 1.0f, 0.0f},
                         Case{150.0f, 1.0f, 75.0f}}) {
        SCOPED_TRACE(c.knob);
        const Vector2 start(400.0f, 500.0f);
        stick->ActivateJoystick();
        stick->SimulateTouchStart(start);
        EXPECT_EQ(stick->ActiveFingerId(), Managers::VirtualJoystick::kSimulatedFinger);
        EXPECT_TRUE(base->gameObject().activeSelf());
        stick->SimulateTouchMove(start + Vector2(c.knob, 0.0f));
        EXPECT_NEAR(engine::Vec::Magnitude(stick->InputDirection()), c.length, 1e-5f);
        EXPECT_EQ(stick->HasInput(), c.length > 0.0f);
        EXPECT_NEAR(base->transform().position().x, start.x + c.baseShift, 1e-3f);
        // The handle follows the finger even inside the dead zone, at 7, where the direction is
        // zero. At 150 it sits at 75 + 75 = 150, again under the finger.
        EXPECT_NEAR(handle->transform().position().x, start.x + std::min(c.knob, 75.0f) + c.baseShift, 1e-3f);
        // Clears the direction, so the next case starts from rest.
        stick->DeactivateJoystick();
        EXPECT_FALSE(stick->HasInput());
    }
}

TEST_F(JoystickTest, TheFirstFingerOwnsTheStickUntilItLifts) {
    input().BeginTouch(0, {300.0f, 300.0f});
    StepFrames(1);
    stick->ActivateJoystick();  // shown under the finger already down
    EXPECT_EQ(stick->ActiveFingerId(), 0);
    // The second finger lands in the same frame in which the first one moves; only the first may
    // steer. Its 45 pixels upwards give 45 / 75 = 0.6.
    input().BeginTouch(1, {900.0f, 900.0f});
    input().MoveTouch(0, {300.0f, 345.0f});
    StepFrames(1);
    EXPECT_EQ(stick->ActiveFingerId(), 0);
    EXPECT_NEAR(stick->InputDirection().y, 0.6f, 1e-5f);
    EXPECT_NEAR(stick->InputDirection().x, 0.0f, 1e-5f);
    // Finger 1 is still down here, yet the stick does not pass to it: it lets go and hides.
    input().EndTouch(0);
    StepFrames(1);
    EXPECT_EQ(stick->ActiveFingerId(), Managers::VirtualJoystick::kNoFinger);
    EXPECT_FALSE(stick->HasInput());
    EXPECT_FALSE(base->gameObject().activeSelf());
}

// Uses the plain fixture, which creates no canvas, so the first frame has to log the error and
// disable the component.
TEST_F(TouchInputTest, JoystickWithoutCanvasSaysSoAndSwitchesItselfOff) {
    auto& stick = CreateObject("Joystick").AddComponent<Managers::VirtualJoystick>();
    StepFrames(1);
    EXPECT_FALSE(stick.enabled());
    EXPECT_EQ(log().Lines().back().text, "VirtualJoystick requires a Canvas in parent hierarchy!");
}

TEST_F(TouchInputTest, SwipesShorterThanTheTimeAndLongerThanTheDistanceAreReported) {
    auto& swipes = CreateObject("Swipes").AddComponent<SwipeDetector>();
    std::vector<SwipeData> seen;
    auto subscription = swipes.OnSwipe.Subscribe([&](const SwipeData& d) { seen.push_back(d); });
    struct Case {
        Vector2 delta;
        double seconds;
        SwipeDirection expected;  // None: not reported
    };
    // The whole-second case runs first, while the clock's values are exact.
    for (const Case c : {Case{{200.0f, 0.0f}, 1.0, SwipeDirection::None}, Case{{0.0f, 50.0f}, 0.2, SwipeDirection::None},
                         Case{{0.0f, 51.0f}, 0.2, SwipeDirection::Up}, Case{{-80.0f, 30.0f}, 0.2, SwipeDirection::Left},
                         Case{{20.0f, -90.0f}, 0.5, SwipeDirection::Down}}) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y << " in " << c.seconds);
        seen.clear();
        const Vector2 from(500.0f, 500.0f);
        // Frames of a quarter second at most, each exact in binary.
        const int frames = static_cast<int>(std::ceil(c.seconds / 0.25));
        SetFrameTime(static_cast<float>(c.seconds / frames));
        input().BeginTouch(0, from);
        // The press is seen in this frame and the release exactly `frames` steps later. For one
        // second that is 4 steps of 0.25 s: three below and the one after EndTouch.
        StepFrames(1);
        StepFrames(frames - 1);
        input().EndTouch(0, from + c.delta);
        StepFrames(1);
        // Back to the usual frame length, so the next case does not inherit this one's.
        SetFrameTime(1.0f / 60.0f);
        if (c.expected == SwipeDirection::None) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Direction, c.expected);
        EXPECT_NEAR(engine::Vec::Magnitude(seen[0].RawDirectionVector), 1.0f, 1e-5f);
        EXPECT_EQ(log().Lines().back().text, "Swipe detected: " + seen[0].ToString());
    }
    // Delta is printed as a length, 5 for (3, 4), and the direction as stored: Right, although (3,
    // 4) leans upwards.
    EXPECT_EQ((SwipeData{SwipeDirection::Right, {0.0f, 0.0f}, {3.0f, 4.0f}, {0.6f, 0.8f}}).ToString(),
              "Direction: Right, Delta: 5");
}

TEST_F(TouchInputTest, PlayerInputGrowsBetweenTheRadiiAndItsOriginTrailsTheFinger) {
    auto& player = CreateObject("Input").AddComponent<PlayerInput>();
    const float dpi = 400.0f;
    input().SetDpi(dpi);
    const Vector2 origin(500.0f, 500.0f);
    input().BeginTouch(0, origin);
    StepFrames(1);
    // The press frame only records the origin, so the input is still zero.
    EXPECT_EQ(player.GetCurrentInput(), Vector3(0.0f));  // no travel yet
    EXPECT_EQ(Vector2(player.startInput), origin);
    struct Case {
        Vector2 inches;
        Vector3 expected;
    };
    // Strength grows in a straight line from 0 at 0.1 inch to 1 at 0.3 inch: 0.2 inch gives (0.2 -
    // 0.1) / 0.2 = 0.5. Upward travel on the screen becomes z in the result.
    for (const Case c : {Case{{0.1f, 0.0f}, {0.0f, 0.0f, 0.0f}}, Case{{0.2f, 0.0f}, {0.5f, 0.0f, 0.0f}},
                         Case{{0.0f, 0.3f}, {0.0f, 0.0f, 1.0f}}, Case{{-0.3f, 0.0f}, {-1.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.inches.x << "," << c.inches.y);
        input().MoveTouch(0, origin + c.inches * dpi);
        StepFrames(1);
        const Vector3 got = player.GetCurrentInput();
        EXPECT_NEAR(engine::Vec::Distance(got, c.expected), 0.0f, 1e-5f);
    }
    // Past the follow radius the origin is pulled to 0.4 inch behind the finger.
    input().MoveTouch(0, origin + Vector2(1.0f, 0.0f) * dpi);
    StepFrames(1);
    EXPECT_NEAR(engine::Vec::Distance(player.GetCurrentInput(), Vector3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
    // At 400 dots per inch the finger is 400 pixels out and the origin moves 1.0 - 0.4 = 0.6 inch,
    // 240 pixels, to x = 740.
    EXPECT_NEAR(player.startInput.x, origin.x + 0.6f * dpi, 1e-3f);
    // Keys add to the drag; the sum is cut to length 1.
    input().PressKey(engine::input::KeyCode::W);
    StepFrames(1);
    EXPECT_NEAR(engine::Vec::Magnitude(player.GetCurrentInput()), 1.0f, 1e-5f);
    // The finger and the key are both still down; the switch alone brings the result to zero,
    // without a frame step.
    player.isInputEnabled = false;
    EXPECT_EQ(player.GetCurrentInput(), Vector3(0.0f));
}

}  // namespace
