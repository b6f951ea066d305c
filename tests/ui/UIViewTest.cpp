/*
 * Plays opens and closes of views and reads alpha, scale or position at chosen moments of the
 * transition. HiddenView makes a view, gives it a transition, counts its Opened and Closed events
 * and steps the frame that hides it; the test then opens it directly, without going through the
 * manager. The slide tests still need the manager, whose position is the centre that the views
 * slide to.
 */
#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestViews.h"
#include "ui/transitions/UIFadeTransition.h"
#include "ui/transitions/UIPopupTransition.h"
#include "ui/transitions/UISidePopUpTransition.h"
#include "ui/transitions/UISlideTransition.h"
#include "ui/transitions/UITopPopUpTransition.h"

using namespace ui_test;
using namespace Trevant::UISystem::Transitions;

class UIViewTest : public UIWorldTest {
protected:
    // Views made here share the two counters, so a test with several views, or one that loops over
    // cases, counts them together.
    template <class T>
    T& HiddenView(const std::string& label, std::shared_ptr<UITransition> transition = nullptr) {
        T& view = MakeView<T>(label);
        view.transition = std::move(transition);
        subscriptions.push_back(view.Opened.Subscribe([this] { ++opened; }));
        subscriptions.push_back(view.Closed.Subscribe([this] { ++closed; }));
        StepFrames(1);
        return view;
    }
    float Alpha(const engine::Component& view) const {
        return view.gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha();
    }
    template <class T>
    static std::shared_ptr<T> Transition(float duration) {
        auto transition = std::make_shared<T>();
        transition->Duration = duration;
        return transition;
    }

    int opened = 0;
    int closed = 0;
};

TEST_F(UIViewTest, OpenWithoutTransitionCompletesInTheCall) {
    ScreenA& view = HiddenView<ScreenA>("A", Transition<UIFadeTransition>(0.5f));
    // False bypasses the half-second fade that the view holds, so alpha and the event are settled
    // with no step.
    view.Open(false, nullptr);
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_EQ(Alpha(view), 1.0f);
    EXPECT_EQ(opened, 1);
    view.Close(false, nullptr);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_EQ(Alpha(view), 0.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(UIViewTest, OpenWithTransitionRaisesOpenedWhenTheSequenceCompletes) {
    ScreenA& view = HiddenView<ScreenA>("A", Transition<UIFadeTransition>(0.5f));
    view.Open(true, nullptr);
    EXPECT_EQ(Alpha(view), 0.0f);
    EXPECT_EQ(opened, 0);
    StepSeconds(0.25);
    EXPECT_GT(Alpha(view), 0.0f);
    EXPECT_LT(Alpha(view), 1.0f);
    EXPECT_EQ(opened, 0);
    StepSeconds(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Alpha(view), 1.0f);
}

TEST_F(UIViewTest, OpenDuringACloseCutsTheCloseOff) {
    ScreenA& view = HiddenView<ScreenA>("A", Transition<UIFadeTransition>(0.5f));
    view.Open(false, nullptr);
    view.Close(true, nullptr);
    StepSeconds(0.2);
    view.Open(true, nullptr);
    // The close had 0.3 s left and the new fade takes 0.5 s, so one second would let both finish.
    // Zero closes therefore proves that the old sequence was dropped; its end would have hidden a
    // view that is open again.
    StepSeconds(1.0);
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_EQ(Alpha(view), 1.0f);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 0);
}

TEST_F(UIViewTest, WrongParametersOpenAtOnceWithAWarning) {
    struct Case {
        std::shared_ptr<UITransition> transition;
        std::string warning;
    };
    // The first two fail on the null parameters; the last fails on the view, because ScreenA is a
    // screen and not a popup.
    const Case cases[] = {
        {Transition<UISlideTransition>(1.0f), "Wrong transition params passed to UISlideTransition"},
        {Transition<UISidePopUpTransition>(1.0f), "Wrong transition params passed to UISidePopUpTransition"},
        {Transition<UIPopupTransition>(1.0f), "View A is not a UIPopup"},
    };
    for (const Case& c : cases) {
        ScreenA& view = HiddenView<ScreenA>("A", c.transition);
        opened = 0;
        log().Clear();
        view.Open(true, nullptr);
        EXPECT_EQ(opened, 1) << c.warning;
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
    }
}

TEST_F(UIViewTest, PopupTransitionScalesThePanelFromZero) {
    PopupP& popup = HiddenView<PopupP>("P", Transition<UIPopupTransition>(0.4f));
    engine::GameObject& panel = CreateObject("panel", &popup.transform());
    popup.Popup = &panel.AddComponent<engine::ui::RectTransform>();
    popup.Open(true, nullptr);
    EXPECT_EQ(panel.transform().localScale().x, 0.0f);
    StepSeconds(0.5);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);
}

class SlideTest : public UIViewTest {
protected:
    void SetUp() override {
        UIViewTest::SetUp();
        world().Service<engine::input::InputSystem>().SetScreenSize(1000, 2000);
        // A centre of 10 tells the manager's position apart from the origin: with a 1000 wide
        // screen the side positions are 1010 and -990.
        manager->transform().SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    }
};

TEST_F(SlideTest, TheFirstTabIsPlacedAtTheCentreAndOpensAfterTheDuration) {
    ScreenA& view = HiddenView<ScreenA>("A", Transition<UISlideTransition>(0.5f));
    view.transform().SetPosition(engine::Vector3(-700.0f, 0.0f, 0.0f));
    // A previous index of -1 means there was no earlier tab, so the view jumps from -700 to the
    // centre instead of sliding in. Opened still waits out the 0.5 s, as the checks at 0.4 and 0.6
    // s show.
    view.Open(true, std::make_shared<UISlideTransitionParams>(-1, 2));
    EXPECT_EQ(view.transform().position().x, 10.0f);
    StepSeconds(0.4);
    EXPECT_EQ(opened, 0);
    StepSeconds(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view.transform().position().x, 10.0f);
}

TEST_F(SlideTest, TheNewScreenComesFromTheHigherIndexSideAndTheOldLeavesToTheOther) {
    struct Case {
        int prev, next;
        float inStart, outEnd;
    };
    // Going from 0 to 1, the new screen starts at 10 + 1000 = 1010 and the old one ends at 10 -
    // 1000 = -990. From 2 to 1 the sides swap, and with equal indices neither moves.
    const Case cases[] = {{0, 1, 1010.0f, -990.0f}, {2, 1, -990.0f, 1010.0f}, {1, 1, 10.0f, 10.0f}};
    for (const Case& c : cases) {
        ScreenA& in = HiddenView<ScreenA>("in", Transition<UISlideTransition>(0.5f));
        ScreenB& out = HiddenView<ScreenB>("out", Transition<UISlideTransition>(0.5f));
        out.Open(false, nullptr);
        out.transform().SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        auto params = std::make_shared<UISlideTransitionParams>(c.prev, c.next);
        // Close comes before Open with the same parameters, the order the manager uses.
        out.Close(true, params);
        in.Open(true, params);
        EXPECT_EQ(in.transform().position().x, c.inStart);
        StepSeconds(0.6);
        EXPECT_FLOAT_EQ(in.transform().position().x, 10.0f);
        EXPECT_FLOAT_EQ(out.transform().position().x, c.outEnd);
    }
}

class PositionedTest : public UIViewTest {
protected:
    engine::ui::RectTransform& Marker(const char* name, float x, float y) {
        engine::GameObject& object = CreateObject(name);
        object.transform().SetPosition(engine::Vector3(x, y, 0.0f));
        return object.AddComponent<engine::ui::RectTransform>();
    }
};

TEST_F(PositionedTest, SidePopUpCountsAsOpenedOnlyAfterItSlidBackOut) {
    auto transition = Transition<UISidePopUpTransition>(0.2f);  // ShowDuration 2.5, StartDelay 0.5
    ScreenA& view = HiddenView<ScreenA>("A", transition);
    auto params = std::make_shared<UISidePopUpTransitionParams>(&Marker("in", 0, 0), &Marker("out", 300, 0));
    // The phases end at 0.5 s (delay), 0.7 (in), 3.2 (shown) and 3.4 (out). The checks fall at
    // 0.45, 0.85, 3.35 and 3.55 s.
    view.Open(true, params);
    EXPECT_EQ(view.transform().position().x, 300.0f);
    StepSeconds(0.45);
    EXPECT_EQ(view.transform().position().x, 300.0f);  // still in its start delay
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(view.transform().position().x, 0.0f);
    StepSeconds(2.5);
    EXPECT_EQ(opened, 0);
    StepSeconds(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(view.transform().position().x, 300.0f);

    // Without a show time it slides in and stays.
    transition->ShowDuration = 0.0f;
    // The view holds the same transition object, so the new ShowDuration applies to this open.
    // Delay and slide take 0.7 s, just under the 0.75 s stepped.
    view.Open(true, params);
    StepSeconds(0.75);
    EXPECT_EQ(opened, 2);
    EXPECT_FLOAT_EQ(view.transform().position().x, 0.0f);
}

TEST_F(PositionedTest, TopPopUpBuiltAtTimeScaleZeroMovesInNoTime) {
    ScreenA& view = HiddenView<ScreenA>("A", Transition<UITopPopUpTransition>(0.5f));
    int callbacks = 0;
    auto params = std::make_shared<UITopPopUpTransitionParams>(&Marker("in", 0, 100), &Marker("out", 0, 400), 1.0f,
                                                               [&callbacks] { ++callbacks; });
    // The scale is zero only while Open builds the sequence, which fixes the moves at no length.
    // Delay and show time remain, so it ends at 0.5 + 1 = 1.5 s, at the out marker.
    SetTimeScale(0.0f);
    view.Open(true, params);
    SetTimeScale(1.0f);
    // Start delay 0.5 and show time 1: with moves of 0.5 s each it would take 2.5 s.
    StepSeconds(1.6);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FLOAT_EQ(view.transform().position().y, 400.0f);
}
