/*
 * Tests a loading cover that closes over the screen, runs an action, waits for a condition and
 * opens again. The static Show acts on the cover built in SetUp, which has a circular wipe and a
 * 0.5 s transition. Its third argument animates the closing and its fourth the opening, as the
 * timings in the cases show. Each finished opening raises Closed, counted in uncovered.
 */
#include <memory>

#include "tests/ui/UITestViews.h"
#include "ui/loading/LoadingView.h"
#include "ui/transitions/CircularTransition.h"
#include "ui/transitions/UILoadingTransition.h"

using namespace ui_test;
using Trevant::Common::View::LoadingView;
using namespace Trevant::UISystem::Transitions;

class LoadingViewTest : public UIWorldTest {
protected:
    void SetUp() override {
        UIWorldTest::SetUp();
        engine::GameObject& object = CreateObject("LoadingView");
        object.AddComponent<engine::ui::CanvasGroup>();
        object.AddComponent<engine::ui::Image>();
        wipe = &object.AddComponent<CircularTransition>();
        cover = &object.AddComponent<LoadingView>();
        cover->_transition = wipe;
        auto transition = std::make_shared<UILoadingTransition>();
        transition->Duration = 0.5f;
        cover->transition = transition;
        subscriptions.push_back(cover->Closed.Subscribe([this] { ++uncovered; }));
        // One frame passes before a test calls Show, so the new components get to start.
        StepFrames(1);
    }
    bool Covering() const { return cover->gameObject().activeSelf(); }

    CircularTransition* wipe = nullptr;
    LoadingView* cover = nullptr;
    int uncovered = 0;
};

TEST_F(LoadingViewTest, CoversRunsTheActionOnceAndLiftsWithoutACondition) {
    int runs = 0;
    LoadingView::Show([&runs] { ++runs; }, nullptr, true, true);
    EXPECT_TRUE(Covering());
    EXPECT_EQ(wipe->Value, 1.0f);
    StepSeconds(0.25);
    EXPECT_EQ(runs, 0);
    EXPECT_GT(wipe->Value, 0.0f);
    StepSeconds(0.3);
    EXPECT_EQ(runs, 1);
    // Uncovering: 0.1 s closed, then the wipe opens over 0.5 s.
    StepSeconds(0.65);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FALSE(Covering());
    EXPECT_EQ(runs, 1);
}

TEST_F(LoadingViewTest, WaitsForTheConditionWithoutAnimation) {
    int runs = 0;
    bool ready = false;
    LoadingView::Show([&runs] { ++runs; }, [&ready] { return ready; }, false, false);
    StepFrames(2);
    EXPECT_EQ(runs, 1);
    StepSeconds(2.0);
    EXPECT_TRUE(Covering());
    EXPECT_EQ(uncovered, 0);
    ready = true;
    // One frame to notice the condition, then the 0.1 s closed pause; with no animated opening the
    // cover is gone right after it.
    StepFrames(1);
    StepSeconds(0.12);
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(runs, 1);
}

// The second Show comes 0.2 s into a 0.5 s close. Its action joins the first, but its condition
// replaces the first one, which stays false and would otherwise hold the cover forever.
TEST_F(LoadingViewTest, ASecondShowBeforeCoveredRunsBothActionsAndWaitsForTheSecondCondition) {
    std::vector<std::string> order;
    bool secondReady = false;
    LoadingView::Show([&order] { order.push_back("a"); }, [] { return false; }, true, false);
    StepSeconds(0.2);
    LoadingView::Show([&order] { order.push_back("b"); }, [&secondReady] { return secondReady; }, true, false);
    StepSeconds(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Covering());
    secondReady = true;
    StepSeconds(0.2);
    EXPECT_EQ(uncovered, 1);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(LoadingViewTest, LeavesTheCurrentPopupAlone) {
    MakeView<PopupP>("P");
    StepFrames(1);
    PopupP* popup = manager->OpenPopup<PopupP>();
    LoadingView::Show(nullptr, nullptr, false, false);
    StepSeconds(0.5);
    EXPECT_EQ(manager->CurrentPopup(), popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

// 1.7 is stored as 1 and -1 as 0. The material ends with the last pair's 0.25, which shows that
// SetValue also passes its value on to the shader property.
TEST(CircularTransitionTest, ValuesAreClampedToTheUnitRange) {
    engine::testing::WorldFixture fixture;
    auto& wipe = fixture.CreateObject("wipe").AddComponent<CircularTransition>();
    const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}};
    for (auto [given, stored] : cases) {
        wipe.SetValue(given);
        wipe.SetSmoothness(given);
        EXPECT_EQ(wipe.Value, stored);
        EXPECT_EQ(wipe.Smoothness, stored);
    }
    ASSERT_TRUE(wipe.material());
    EXPECT_EQ(wipe.material()->GetFloat("_Value"), 0.25f);
}
