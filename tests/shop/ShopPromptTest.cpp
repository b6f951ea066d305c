/*
 * Follows the shop prompt, which copies a row of bundles into a popup on the main menu, at most
 * once per time window. The tests prepare the rows, the level, the stored time and the current
 * screen, and start the manager when its start should see them. A fixed device clock is advanced
 * to move through the window, while stepped seconds drive the delay of a purchase. A tap on the
 * copy is followed through to the store's list of requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/time/RealDateTime.h"
#include "platform/system/DeviceClock.h"
#include "screens/MainMenuScreen.h"
#include "shop/BundleView.h"
#include "shop/BundlesManager.h"
#include "shop/IAPShopManager.h"
#include "shop/ShopPromptManager.h"
#include "shop/ShopPromptPopup.h"
#include "tests/ui/MenuFixture.h"
#include "tests/ui/UITestViews.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;
using Trevant::UISystem::Building::UiObject;

// Bundles on with their rows of one bundle each, the shop prompt's popup, a main menu and another
// screen; the player at `level`.
class ShopPromptTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A fixed moment makes the age of a window depend on what the test adds to the clock, not
        // on when it runs.
        DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 10, 0, 0));
        FeatureManager::Initialize([] { return 1; });
        configuration->Bundles.Config().IsEnabled = true;
        menu = &AddView<MainMenuScreen>("MainMenu", false);
        elsewhere = &AddView<ui_test::ScreenA>("Elsewhere", false);
        popup = &AddView<ShopPromptPopup>("ShopPromptPopup", false);
        popup->contentContainer = UiObject("Content", &popup->gameObject()).GetComponent<engine::ui::RectTransform>();
        popup->titleText = &UiObject("Title", &popup->gameObject()).AddComponent<engine::ui::TextLabel>();
        CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        KelmorTarvo::Kit().GetStore().ReportReady();
        bundles = &CreateObject("BundlesManager").AddComponent<BundlesManager>();
        StepFrames(1);
    }
    void TearDown() override {
        // The clock is set through static calls and outlives the fixture, so it is handed back
        // before other tests use it.
        DeviceClock::UseSystemClock();
        MenuTest::TearDown();
    }

    // Every row holds the same two bundles in the same order, and its titles carry the row's index
    // counted from 0. The title is therefore what tells which row a copy came from.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& row = UiObject("Row" + std::to_string(i), root);
            for (const char* id : {"starterbundle", "mediumbundle"}) {
                engine::GameObject& object = UiObject(id, &row);
                auto& view = object.AddComponent<SmallBundleView>();
                view._id = id;
                view.titleText = &UiObject("Title", &object).AddComponent<engine::ui::TextLabel>();
                view.titleText->SetText("Row " + std::to_string(i));
                object.AddComponent<engine::ui::Button>();
            }
            bundles->rows.emplace_back(&row);
        }
    }

    // Race numbers are stored one lower than levels: level 8 is written as RaceNum 7.
    void SetLevel(int level) {
        RaceSettings record = DataManager::GetRaceSettings();
        record.RaceNum = level - 1;
        DataManager::SetRaceSettings(record);
    }

    // Separate from SetUp so that a test can first store a window, add rows or open a screen that
    // the manager must find when it starts.
    void StartManager() {
        manager = &CreateObject("ShopPromptManager").AddComponent<ShopPromptManager>();
        StepFrames(1);
    }

    bool Shown() const { return ui->CurrentPopup() == popup; }

    void Dismiss() {
        ui->ClosePopup(popup);
        StepFrames(1);
    }

    MainMenuScreen* menu = nullptr;
    Trevant::UISystem::UIScreen* elsewhere = nullptr;
    ShopPromptPopup* popup = nullptr;
    BundlesManager* bundles = nullptr;
    ShopPromptManager* manager = nullptr;
};

TEST_F(ShopPromptTest, FromTheFirstLevelOnTheMenuShowsACopyOfTheSecondRowOncePerWindow) {
    AddRows(3);
    SetLevel(7);
    StartManager();
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    EXPECT_FALSE(Shown()) << "level 7";
    SetLevel(8);
    // Raised after the new level is stored, so whoever reads the record on this event finds level
    // 8.
    EventBus::OnReadyToRace->Raise();
    ui->OpenScreen<ui_test::ScreenA>();
    StepFrames(1);
    EXPECT_FALSE(Shown()) << "only on the main menu";
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    ASSERT_TRUE(Shown());
    // "Row 1" is the second row, as the titles count from 0.
    EXPECT_EQ(popup->titleText->text(), "Row 1");
    EXPECT_EQ(popup->contentContainer->transform().childCount(), 1);
    Dismiss();
    // Away and back within the window: nothing; after it: the prompt again.
    const struct {
        // The minutes add up: the visits fall 5 and then 9 minutes after the prompt was shown,
        // both inside the window.
        int minutes;
        bool shown;
    } visits[] = {{5, false}, {4, false}};
    for (const auto& v : visits) {
        DeviceClock::Advance(TimeSpan::FromMinutes(v.minutes));
        ui->OpenScreen<ui_test::ScreenA>();
        ui->OpenScreen<MainMenuScreen>();
        StepFrames(1);
        EXPECT_EQ(Shown(), v.shown) << v.minutes;
    }
    // Staying on the menu: shown again right when the window ends.
    DeviceClock::Advance(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(1));
    // 10 minutes and 1 second have now passed since the prompt. No screen is opened this time, so
    // the running countdown has to bring it back by itself.
    StepFrames(1);
    EXPECT_TRUE(Shown());
}

TEST_F(ShopPromptTest, AWindowStoredBeforeARestartIsJudgedByItsAge) {
    const struct {
        int minutesAgo;
        bool shown;
    } cases[] = {{65, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        ResetWorld();
        // The framework calls SetUp once per test, so each further case clears the world and
        // builds it again by hand.
        SetUp();
        AddRows(2);
        SetLevel(9);
        // Written before the manager exists, as an earlier run would have left it. The age is
        // taken from the same local time the stored value uses, so the fixed clock keeps it exact.
        PlayerPrefsVars::PlayerPrefsDateTime(std::string(ShopPromptManager::SHOP_PROMPT_DATE_TIME_KEY), DateTime::MinValue())
            .SetValue(RealDateTime::LocalNow().AddMinutes(-c.minutesAgo));
        ui->OpenScreen<MainMenuScreen>();
        StepFrames(1);
        // The menu is already open, so no opening event is left to help: the manager must judge
        // the stored window as it starts.
        StartManager();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(manager->countdownStarted) << "a running window is watched, a new one too";
    }
}

TEST_F(ShopPromptTest, WithFewerThanTwoRowsNothingShows) {
    for (const int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        ResetWorld();
        SetUp();
        // The prompt copies the second row, so one row is as little use as none.
        AddRows(rows);
        SetLevel(8);
        ui->OpenScreen<MainMenuScreen>();
        StepFrames(1);
        StartManager();
        EXPECT_FALSE(Shown());
        // No window may start either, otherwise a prompt that was never seen would use one up.
        EXPECT_FALSE(manager->countdownStarted);
    }
}

TEST_F(ShopPromptTest, TappingACopiedBundleClosesThePromptAndBuysTheOriginalAfterASecond) {
    AddRows(2);
    SetLevel(8);
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    StartManager();
    ASSERT_TRUE(Shown());
    // The container's only child is the copied row, and its two children are the copies of that
    // row's bundles.
    engine::Transform& copy = *popup->contentContainer->transform().GetChild(0);
    ASSERT_EQ(copy.childCount(), 2);
    // Child 1 is "mediumbundle", since AddRows creates "starterbundle" first. Choosing the second
    // shows that the tap is matched to its bundle and not just to the first in the row.
    copy.GetChild(1)->gameObject().GetComponent<engine::ui::Button>()->onClick.Raise();
    StepFrames(1);
    EXPECT_FALSE(Shown());
    // The two steps enclose the one-second delay: nothing is requested at about 0.9 s, and the
    // request is there at about 1.1 s.
    StepSeconds(0.9f);
    EXPECT_TRUE(KelmorTarvo::Kit().GetStore().PurchaseRequests().empty());
    StepSeconds(0.2f);
    // ASSERT on the size, because the next line reads the first element.
    ASSERT_EQ(KelmorTarvo::Kit().GetStore().PurchaseRequests().size(), 1u);
    EXPECT_EQ(KelmorTarvo::Kit().GetStore().PurchaseRequests()[0], "mediumbundle") << "the tapped bundle, bought in the shop";
}

}  // namespace
