/*
 * Builds a tab bar from its configuration and checks which tab is active, which indices are raised
 * and how the panels change over. The fixture subscribes right after building, and the first tab
 * opens only on the next frame, so its activation is recorded as well. Tests therefore step one
 * frame before they expect an active tab.
 */
#include <vector>

#include "platform/runtime/Transform.h"
#include "platform/ui/testing/UiDriver.h"
#include "tests/ui/MenuFixture.h"
#include "ui/tabs/TabBarConfiguration.h"

namespace {

using Trevant::Common::View::TabBarConfiguration;
using Trevant::Common::View::TabBarsConfiguration;
using Trevant::Common::View::TabBarView;
using Trevant::Common::View::TabView;

class TabBarViewTest : public ui_test::MenuTest {
protected:
    // The card screen's bar from the designer file.
    TabBarView& BuildCardBar() {
        const TabBarsConfiguration bars = TabBarsConfiguration::Load();
        const TabBarConfiguration* cards = bars.Find("CardScreen");
        // An ASSERT cannot be used in a function that returns a value. The check only records the
        // failure, and the empty configuration below keeps a null pointer from being dereferenced.
        EXPECT_NE(cards, nullptr);
        TabBarView& bar = Trevant::Common::View::BuildTabBar(*root, cards ? *cards : TabBarConfiguration{});
        // The record starts empty for each bar built, and assigning the subscription replaces the
        // one from an earlier bar.
        activated.clear();
        subscription = bar.OnTabActivated.Subscribe([this](int index) { activated.push_back(index); });
        return bar;
    }
    // The index goes straight into tabBarSets without a range check, unlike GetTab, which gives
    // null for a bad one.
    static engine::ui::CanvasGroup& Panel(TabBarView& bar, int index) {
        return *bar.tabBarSets[static_cast<std::size_t>(index)].Target;
    }

    std::vector<int> activated;
    engine::Subscription subscription;
};

TEST_F(TabBarViewTest, TheFirstTabOpensOnTheFirstFrameAndAnotherFadesAndPopsItsPanel) {
    TabBarView& bar = BuildCardBar();
    ASSERT_EQ(bar.tabBarSets.size(), 3u);
    // -1 stands for no active tab, which is the state until the first frame.
    EXPECT_EQ(bar.GetActiveTabIndex(), -1);
    StepFrames(1);
    EXPECT_EQ(bar.GetActiveTabIndex(), 0);
    EXPECT_EQ(activated, std::vector<int>{0});

    // Gives the first tab's own opening animation time to end before the second one is clicked.
    StepSeconds(0.5);
    TabView& second = *bar.GetTab(1);
    EXPECT_TRUE(engine::ui::UiDriver::Click(second.gameObject()));
    // Raised in the same call; the old panel is gone at once, the new one starts transparent.
    EXPECT_EQ(activated, (std::vector<int>{0, 1}));
    EXPECT_EQ(bar.GetActiveTabIndex(), 1);
    EXPECT_FALSE(Panel(bar, 0).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Panel(bar, 0).alpha(), 0.0f);
    EXPECT_TRUE(Panel(bar, 1).gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Panel(bar, 1).alpha(), 0.0f);
    EXPECT_TRUE(Panel(bar, 1).interactable());
    EXPECT_TRUE(second.selection->activeSelf());
    EXPECT_FALSE(bar.GetTab(0)->selection->activeSelf());
    // The pop starts a frame later, from 0.8.
    StepFrames(1);
    EXPECT_LT(Panel(bar, 1).transform().localScale().x, 0.85f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Panel(bar, 1).alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Panel(bar, 1).transform().localScale().x, 1.0f);
    // The selected tab's view stays enlarged at 1.1, and the one that was left is back at 1.
    EXPECT_NEAR(second.view->transform().localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(bar.GetTab(0)->view->transform().localScale().x, 1.0f, 1e-4f);

    // The active tab again raises nothing; out-of-range indices are ignored.
    bar.SetActiveTab(1);
    // Three tabs make 3 the first index past the end. The activation of tab 2 further down shows
    // that the ignored calls did not disturb the bar.
    bar.SetActiveTab(3);
    bar.SetActiveTab(-1);
    EXPECT_EQ(activated, (std::vector<int>{0, 1}));
    EXPECT_EQ(bar.GetTab(3), nullptr);
    bar.SetActiveTab(2);
    EXPECT_EQ(activated, (std::vector<int>{0, 1, 2}));
}

TEST_F(TabBarViewTest, NotificationDotsShowOnlyOnInactiveTabs) {
    TabBarView& bar = BuildCardBar();
    StepFrames(1);
    bar.SetNotificationActive(0, true);
    bar.SetNotificationActive(2, true);
    // Out of range with three tabs; the call has to pass without effect.
    bar.SetNotificationActive(9, true);
    EXPECT_FALSE(bar.GetTab(0)->notification->activeSelf());
    EXPECT_TRUE(bar.GetTab(2)->notification->activeSelf());
    bar.SetActiveTab(1);
    // The dot requested while tab 0 was active was remembered and appears once the tab is left.
    // Tab 1 never had one requested.
    EXPECT_TRUE(bar.GetTab(0)->notification->activeSelf());
    EXPECT_FALSE(bar.GetTab(1)->notification->activeSelf());
}

TEST_F(TabBarViewTest, AnEmptyBarOrAFirstToggleAlreadyOnActivatesNothing) {
    TabBarView& empty = Trevant::Common::View::BuildTabBar(*root, TabBarConfiguration{});
    StepFrames(1);
    EXPECT_EQ(empty.GetActiveTabIndex(), -1);

    TabBarView& bar = BuildCardBar();
    // The toggle is already on when the first frame comes, and it was set without a notification.
    // There is no change left to report, so no tab becomes active.
    bar.GetTab(0)->Toggle()->SetIsOnWithoutNotify(true);
    StepFrames(1);
    EXPECT_EQ(bar.GetActiveTabIndex(), -1);
    EXPECT_TRUE(activated.empty());
    // The bar is still usable in that state: choosing another tab activates it normally.
    bar.SetActiveTab(1);
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(TabBarViewTest, AMissingBarIsReported) {
    const TabBarsConfiguration bars = TabBarsConfiguration::Load();
    // A name that is not found gives null as well as an error in the log, so a caller has to check
    // the result.
    EXPECT_EQ(bars.Find("NoSuchScreen"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "TabBars: no tab bar for NoSuchScreen"));
}

}  // namespace
