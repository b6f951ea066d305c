/*
 * Feeds touches, mouse buttons, keys, screen changes and JSON scripts into InputSystem and reads
 * the outcome through the static Input and Screen calls. Scripted touches take effect when the
 * next stepped frame samples input, while direct screen setters show at once. Edges such as Began,
 * Ended, down and up last one frame, so the number of frames stepped between a call and a check is
 * part of what is tested. Events from a JSON script wait for their own frame, counted from the
 * load, and a refused script leaves nothing pending.
 */
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/runtime/testing/Mutator.h"
#include "platform/runtime/testing/WorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::input;

class InputTest : public engine::testing::WorldTest {
protected:
    // Tests write through this service and read back through the static calls, so both have to
    // reach the same world.
    InputSystem& in() { return world().Service<InputSystem>(); }
};

TEST_F(InputTest, ScriptedTouchGoesThroughItsPhasesAndDrivesTheMouse) {
    in().BeginTouch(3, {100.0f, 200.0f});
    EXPECT_EQ(Input::touchCount(), 0);  // applied when the next frame samples input
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The first finger down also acts as mouse button 0, whatever its id; here it is finger 3.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100.0f, 200.0f));

    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    in().MoveTouch(3, {130.0f, 190.0f});
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the change since the previous frame: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30.0f, -10.0f));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130.0f, 190.0f));

    in().EndTouch(3);
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);  // the end is reported for one frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // EndTouch is given no position, so the last reported one is kept for the final frame.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130.0f, 190.0f));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // One more frame is needed for the ended touch to leave the list and for the button-up edge to
    // clear.
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, SecondFingerIsATouchButNotThePointer) {
    in().BeginTouch(0, {10.0f, 10.0f});
    StepFrames(1);
    in().BeginTouch(1, {500.0f, 500.0f});
    in().MoveTouch(1, {520.0f, 500.0f});  // begun and moved in one frame: still Began
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The move is not lost when it shares a frame with the begin: the position is already 520, and
    // just the phase stays Began.
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(520.0f, 500.0f));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10.0f, 10.0f));
    in().CancelTouch(0);
    StepFrames(1);
    // A cancel is reported for one frame like an end, and it releases the button that the pointer
    // finger was holding.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // Indices are not stable. Once finger 0 leaves, finger 1 slides from index 1 to index 0, so a
    // touch has to be followed by its fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, MouseAndKeysReportPressHoldAndReleaseOnce) {
    in().PressMouse(1, {5.0f, 6.0f});
    in().PressKey(KeyCode::Space);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    in().ReleaseKey(KeyCode::Space);
    in().ReleaseMouse(1);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // ReleaseMouse carries no position, so the pointer stays where the press put it.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(5.0f, 6.0f));

    // A press and a release in the same frame: both edges, not held.
    in().PressMouse(0, {1.0f, 1.0f});
    // The down and up edges are kept apart from the held state; a tap shorter than a frame would
    // otherwise go unseen.
    in().ReleaseMouse(0);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Buttons and keys outside the table read false.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, ScreenPropertiesChangeAtOnceAndHaveDefaults) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 1920}));
    // No frame is stepped in this test, so each check below sees the setter's effect directly.
    in().SetScreenSize(1920, 1080);
    in().SetDpi(326.0f);
    in().SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_FLOAT_EQ(Screen::dpi(), 326.0f);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1920, 1080}));  // a full safe area follows
    in().SetSafeArea({0, 80, 1920, 1000});
    // The kept area is now wider (1920) than the new screen (1080): an area that was set
    // explicitly is neither refitted nor clamped when the size changes.
    in().SetScreenSize(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 80, 1920, 1000}));  // a set one stays
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // A zero width refuses the call, so the width stays 1080 and the error quotes both given
    // values.
    in().SetScreenSize(0, 10);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Screen size must be positive, got 0x10"));
}

TEST_F(InputTest, JsonScriptPlaysOverFrames) {
    // Frame n is the nth frame stepped after the load. The ScreenSize event stands last in the
    // text but belongs to frame 1, so events need not be written in frame order.
    ASSERT_TRUE(in().LoadScript(R"({"events":[
        {"frame":1,"type":"TouchBegin","finger":0,"x":10,"y":20},
        {"frame":2,"type":"TouchMove","finger":0,"x":15,"y":20},
        {"frame":2,"type":"Text","text":"hi"},
        {"frame":3,"type":"TouchEnd","finger":0},
        {"frame":3,"type":"KeyDown","key":"Escape"},
        {"frame":1,"type":"ScreenSize","width":800,"height":600}
    ]})"));
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Screen::width(), 800);
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5.0f, 0.0f));
    EXPECT_EQ(Input::inputString(), "hi");
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Typed text lasts for the frame it arrives in and is gone in the next.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(in().PendingEventCount(), 0u);
}

TEST_F(InputTest, BadScriptsAreRejectedWholeWithAMessage) {
    // Messages name an event by its zero-based index. The depth message counts every open bracket:
    // the text before the 600 brackets is 33 bytes long and opens 3 levels, so 509 more fit and
    // level 513 opens at byte 33 + 509 = 542.
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"frames":[]})", "expected an object with an \"events\" array"},
        {R"({"events":[{"type":"TouchBegin","x":1,"y":1},{"type":"Jump"}]})", "event 1 has an unknown type \"Jump\""},
        {R"({"events":[{"type":"KeyDown","key":"F13"}]})", "event 0 has an unknown key \"F13\""},
        {R"({"events":[{"type":"MouseMove"}]})", "event 0 needs a position (x, y)"},
        {R"({"events":[{"type":"MouseMove","x":"a","y":1}]})", "event 0 has a field that is not a number"},
        {R"({"events":[{"type":"MouseMove","x":1,"y":1,"frame":0}]})", "event 0 has a frame below 1"},
        {R"({"events":[{"type":"MouseMove","x":1,"y":1},{"type":"MouseMove","x":1,"y":1,"frame":3e9}]})",
         "event 1 has a number out of range in \"frame\""},
        {R"({"events":[{"type":"MouseMove","x":1,"y":1,"frame":2147483647}]})",
         "event 0 has a number out of range in \"frame\""},  // now + frame would pass the int range
        {R"({"events":[{"type":"MouseDown","x":1,"y":1,"button":-2147483649}]})",
         "event 0 has a number out of range in \"button\""},
        {R"({"events":[{"type":"TouchBegin","finger":1e300,"x":1,"y":1}]})",
         "event 0 has a number out of range in \"finger\""},
        {R"({"events":[{"type":"MouseMove","x":1e39,"y":1}]})", "event 0 has a number out of range in \"x\""},
        {R"({"events":[{"type":"Dpi","value":-1e300}]})", "event 0 has a number out of range in \"value\""},
        {R"({"events":[{"type":"ScreenSize","width":2147483647,"height":10}]})",
         "event 0 has a number out of range in \"width\""},  // set as an int, it would overflow
        {R"({"events":[{"type":"Text","text":)" + std::string(600, '[') + "]}]}",
         "JSON nested deeper than 512 levels at byte 542"},
    };
    StepFrames(1);  // frames count from now, so the last frame that fits is one lower
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(in().LoadScript(c.json, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(log().Contains(LogLevel::Error, std::string("Input script: ") + c.message));
    }
    // Two cases begin with a valid event before the bad one, so a count of zero also shows that
    // the good events of a refused script are dropped.
    EXPECT_EQ(in().PendingEventCount(), 0u);
}

// Damaged and hostile scripts: each is taken whole or refused whole with a message, and what is
// taken plays without fault.
TEST_F(InputTest, MutatedScriptsAreTakenWholeOrRefusedWhole) {
    // The first text is a valid script with many event types; the others carry out-of-range
    // numbers or nesting that is too deep. Damage therefore starts from accepted and from refused
    // scripts alike.
    engine::testing::Mutator mutator(
        17, {R"({"events":[{"frame":1,"type":"TouchBegin","finger":0,"x":10,"y":20},)"
             R"({"frame":2,"type":"TouchMove","finger":0,"x":15,"y":20},{"frame":2,"type":"Text","text":"hi"},)"
             R"({"frame":3,"type":"TouchEnd","finger":0},{"frame":1,"type":"KeyDown","key":"Escape"},)"
             R"({"frame":1,"type":"MouseDown","button":1,"x":1,"y":2},{"frame":2,"type":"MouseScroll","x":0,"y":-3},)"
             R"({"frame":1,"type":"ScreenSize","width":800,"height":600},{"type":"Dpi","value":326},)"
             R"({"type":"SafeArea","x":0,"y":80,"width":800,"height":500},{"type":"Orientation","orientation":"LandscapeLeft"}]})",
             R"({"events":[{"type":"MouseMove","x":1,"y":1,"frame":3e9}]})",
             R"({"events":[{"type":"ScreenSize","width":2147483647,"height":1e39}]})",
             R"({"events":[{"type":"TouchBegin","finger":-2147483649,"x":1e39,"y":1}]})",
             R"({"events":[{"type":"Text","text":)" + std::string(600, '[') + "]}]}"});
    const int rounds = engine::testing::Mutator::Rounds(200, 500);
    for (int i = 0; i < rounds; ++i) {
        const std::string text = mutator.Next();
        SCOPED_TRACE(text.substr(0, 200));
        // Taken anew in each round, because events accepted earlier for a later frame may still be
        // waiting.
        const std::size_t before = in().PendingEventCount();
        std::string error;
        if (in().LoadScript(text, &error)) {
            // Not strictly greater, so an accepted script that adds no event passes too.
            EXPECT_GE(in().PendingEventCount(), before);
        } else {
            EXPECT_EQ(in().PendingEventCount(), before);
            EXPECT_FALSE(error.empty());
        }
        // Plays whatever is due, on top of the touch and screen state left by earlier rounds.
        StepFrames(1);
    }
}

TEST_F(InputTest, QuickSecondTapCountsAsDoubleTap) {
    in().BeginTouch(0, {1.0f, 1.0f});
    StepFrames(1);
    in().EndTouch(0);
    // The end is applied in the first of these frames; the others leave a short gap before the
    // second tap at the same position.
    StepFrames(3);
    in().BeginTouch(0, {1.0f, 1.0f});
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    in().EndTouch(0);
    // A pause of a second breaks the run of taps, so the next touch counts from 1 again.
    StepSeconds(1.0);
    in().BeginTouch(0, {1.0f, 1.0f});
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

// A plain TEST without the world fixture: the static reads have to answer defaults when there is
// no InputSystem behind them.
TEST(InputWithoutWorld, ReadsAreEmpty) {
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Screen::width(), 1080);
}

}  // namespace
