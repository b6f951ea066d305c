/*
 * Builds the game's navigation bar over the tab screens and drives it by pointer clicks and by
 * calls from code. Each check then reads the current screen, its position and what the tabs show.
 * BuildMenu has to run first in a test, because it creates the screens and the bar and fills the
 * fixture's pointers. Whatever the bar depends on, such as translations, platform, banner or safe
 * area, is set before that call. Positions read straight after an action show where a slide
 * starts, and positions read after stepping time show where it ends.
 */
#include <memory>
#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "collection/SkinShopScreen.h"
#include "collection/missions/MissionsScreen.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "platform/device/Application.h"
#include "platform/i18n/Localization.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/testing/UiDriver.h"
#include "powerups/PowerUpsScreen.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "screens/MainMenuScreen.h"
#include "shop/IAPShopScreen.h"
#include "tests/ui/MenuFixture.h"
#include "ui/navigation/NavigationBarConfiguration.h"
#include "ui/navigation/NavigationBarHeightAdjuster.h"

namespace {

using Trevant::Features::Cards::CardScreen;
using Trevant::Features::Missions::MissionsScreen;
using Trevant::UISystem::UIScreen;
using Trevant::UISystem::Navigation::NavigationBar;
using Trevant::UISystem::Navigation::NavigationBarConfiguration;
using Trevant::UISystem::Navigation::NavigationBarHeightAdjuster;
using Trevant::UISystem::Navigation::NavigationTab;
using engine::ui::UiDriver;

using Step = Trevant::Features::FTUE::Feature;

// The values are positions in navigationSets, from left to right, and the enum is unscoped so that
// they pass as plain int indices. The order also gives the slide direction: going from Home (2) to
// Missions (4) enters from the right, going to Shop (0) enters from the left.
enum Tab { Shop = 0, Cards = 1, Home = 2, PowerUps = 3, Missions = 4 };

// The game's navigation bar, built from its designer file over the started tab screens.
class NavigationBarTest : public ui_test::MenuTest {
protected:
    // Localization is reached through static calls and does not belong to the fixture, so a
    // language or translation set by one test is cleared here before the next one builds its
    // titles.
    void TearDown() override {
        engine::i18n::Localization::Clear();
        MenuTest::TearDown();
    }

    // The home tab locks the tabs whose first-time-flow step has not come; by default the player
    // is past the steps of every tab.
    void BuildMenu(bool skinShop = true, Step unlocked = Step::Shop | Step::Cards | Step::PowerUps | Step::Cups |
                                                         Step::Missions) {
        // The feature flag is set before the bar is built, since it decides whether the second tab
        // leads to the skin shop or to the card screen.
        configuration->SkinShop.Config().IsEnabled = skinShop;
        FeatureManager::Initialize([] { return 1; });  // the first race
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        // A single entry at level 0 carries the whole mask of steps, so the tabs to be unlocked
        // are chosen by the argument alone.
        flow->FlowLevels = {{0, unlocked}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        shop = &AddView<IAPShopScreen>("Shop");
        cards = &AddView<CardScreen>("Cards");
        skins = &AddView<SkinShopScreen>("Skins");
        home = &AddView<MainMenuScreen>("Home");
        // Both power-up screens exist in the menu, but only the second one's pointer is kept,
        // because that is the screen the tests expect to see.
        AddView<PowerUpsScreen>("PowerUps");
        powerUps = &AddView<PowerUpsUIV2Screen>("PowerUpsV2");
        missions = &AddView<MissionsScreen>("Missions");
        // The bar comes after the flow controller and the screens, so what it refers to is already
        // in the world when it is built.
        bar = &Trevant::UISystem::Navigation::BuildNavigationBar(*root, NavigationBarConfiguration::Load());
        // One frame lets the start tab open. The tests rely on the home screen being current as
        // soon as BuildMenu returns.
        StepFrames(1);
    }

    // The index is not range checked: a negative value turns into a huge size_t. Pass only 0 to 4,
    // and leave bad indices to the bar's own methods.
    NavigationTab& TabAt(int index) { return *bar->navigationSets[static_cast<std::size_t>(index)].tab; }
    bool Click(int index) { return UiDriver::Click(TabAt(index).gameObject()); }
    // Marker, tabs and screens are compared by world position, so it does not matter that they may
    // hang under different parents.
    float MarkerX() const { return bar->selection->transform().position().x; }
    float TabX(int index) { return TabAt(index).transform().position().x; }
    float CentreX() const { return ui->transform().position().x; }
    bool ArrowShown(bool left) const {
        return (left ? bar->selection->LeftArrow : bar->selection->RightArrow)->activeSelf();
    }
    // Returns the tab ids in the order they were reported. Comparing the whole list catches a
    // missing or doubled event as well as a wrong id.
    std::vector<std::string> TabEvents() {
        std::vector<std::string> ids;
        for (const auto* event : kit().GetAnalytics().CustomEvents("tab_opened"))
            ids.push_back(event->line["context"]["tab_id"].get<std::string>());
        return ids;
    }

    // These pointers are null until BuildMenu runs. After ResetWorld they must not be used until
    // BuildMenu has filled them again.
    IAPShopScreen* shop = nullptr;
    CardScreen* cards = nullptr;
    SkinShopScreen* skins = nullptr;
    MainMenuScreen* home = nullptr;
    PowerUpsUIV2Screen* powerUps = nullptr;
    MissionsScreen* missions = nullptr;
    NavigationBar* bar = nullptr;
};

TEST_F(NavigationBarTest, ClickingThroughTheTabsSlidesTheirScreensAndMovesTheMarker) {
    BuildMenu();
    ASSERT_EQ(bar->navigationSets.size(), 5u);
    // The start tab is shown at once, without a slide; the marker follows a frame later.
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(ui->CurrentScreen(), home);
    EXPECT_EQ(ui->StackSize(), 1u);
    EXPECT_FLOAT_EQ(home->transform().position().x, CentreX());
    EXPECT_TRUE(TabAt(Home).isActive());
    // Long enough for the marker to settle, after which it is compared with the tab to within
    // 0.01.
    StepSeconds(0.4);
    EXPECT_NEAR(MarkerX(), TabX(Home), 0.01f);
    EXPECT_TRUE(ArrowShown(true));
    EXPECT_TRUE(ArrowShown(false));

    // To the last tab: its screen enters from the right, the right arrow goes.
    EXPECT_TRUE(Click(Missions));
    EXPECT_EQ(ui->CurrentScreen(), missions);
    EXPECT_EQ(ui->StackSize(), 1u);
    // No frame has passed since the click, so this is the slide's starting point: one width of
    // 1080 to the right of the centre.
    EXPECT_FLOAT_EQ(missions->transform().position().x, CentreX() + 1080.0f);
    EXPECT_FALSE(TabAt(Home).isActive());
    EXPECT_TRUE(TabAt(Missions).isActive());
    StepFrames(1);
    EXPECT_NEAR(MarkerX(), TabX(Home), 0.01f) << "the marker starts from where it was";
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(missions->transform().position().x, CentreX());
    // The screen that was left is switched off by the time the slide is over, not merely moved out
    // of view.
    EXPECT_FALSE(home->gameObject().activeSelf());
    EXPECT_NEAR(MarkerX(), TabX(Missions), 0.01f);
    EXPECT_TRUE(ArrowShown(true));
    EXPECT_FALSE(ArrowShown(false));

    // Back to the first tab: it enters from the left, the left arrow goes.
    EXPECT_TRUE(Click(Shop));
    EXPECT_EQ(ui->CurrentScreen(), shop);
    EXPECT_FLOAT_EQ(shop->transform().position().x, CentreX() - 1080.0f);
    StepSeconds(0.4);
    EXPECT_NEAR(MarkerX(), TabX(Shop), 0.01f);
    EXPECT_FALSE(ArrowShown(true));
    EXPECT_TRUE(ArrowShown(false));
    // The start tab counts as opened too, so two clicks give three events.
    EXPECT_EQ(TabEvents(), (std::vector<std::string>{"TabHome", "TabMissions", "TabShop"}));

    // The active tab again: nothing reopens and nothing is reported.
    int opened = 0;
    engine::Subscription count = ui->OnScreenOpened.Subscribe([&opened](UIScreen*) { ++opened; });
    // Both ways of opening a tab are tried, the pointer and the call by screen type. The event
    // count must stay at the three reported before.
    Click(Shop);
    bar->OpenTab<IAPShopScreen>();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(TabEvents().size(), 3u);
}

TEST_F(NavigationBarTest, FeaturesReplaceTheCardAndPowerUpScreens) {
    for (const bool skinShop : {true, false}) {
        // The framework has already run SetUp once for this test. Each pass throws that world away
        // and sets up afresh, so the first flag value leaves nothing behind for the second.
        ResetWorld();
        SetUp();
        BuildMenu(skinShop);
        Click(Cards);
        // The two branches are pointers to different screen classes. Casting one to UIScreen*
        // gives the conditional a common type that the other converts to.
        EXPECT_EQ(ui->CurrentScreen(), skinShop ? static_cast<UIScreen*>(skins) : cards) << skinShop;
        EXPECT_EQ(TabAt(Cards).title->text(), skinShop ? "Skins" : "Cards");
        // With the override in place no tab opens the card screen any more.
        Click(Home);
        bar->OpenTab<CardScreen>();
        // With the skin shop on, the request for the card screen finds no tab and home stays
        // current. With it off, the same call opens the cards.
        EXPECT_EQ(ui->CurrentScreen(), skinShop ? static_cast<UIScreen*>(home) : cards) << skinShop;
        // The second power-up system is the record's default: its screen replaces the first.
        bar->OpenTab<PowerUpsUIV2Screen>();
        EXPECT_EQ(ui->CurrentScreen(), powerUps);
        EXPECT_EQ(TabAt(PowerUps).title->text(), "PowerUps");
    }
}

TEST_F(NavigationBarTest, ATabOpenedFromCodeLeavesTheOthersClickable) {
    BuildMenu();
    Click(Missions);
    // This opens home by its type, without a pointer press on any toggle, which is what sets it
    // apart from a click on the home tab.
    bar->OpenTab<MainMenuScreen>();
    EXPECT_EQ(ui->CurrentScreen(), home);
    EXPECT_FALSE(TabAt(Missions).isActive());
    // The missions toggle was left behind by the code: pressing it selects the tab again.
    Click(Missions);
    EXPECT_EQ(ui->CurrentScreen(), missions);
    EXPECT_TRUE(TabAt(Missions).isActive());
}

TEST_F(NavigationBarTest, ACleanHideForgetsTheTabSoTheNextOneDoesNotSlide) {
    BuildMenu();
    Click(Shop);
    // Lets the slide to the shop finish, so that the hide starts from a bar at rest.
    StepSeconds(0.5);
    bar->Hide(true);
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(bar->ActiveTab().has_value());
    EXPECT_FLOAT_EQ(bar->canvasGroup->alpha(), 0.0f);
    // Opening a tab also brings the hidden bar back, as the next check shows; no separate call to
    // show it is made.
    bar->OpenTab<MissionsScreen>();
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(ui->CurrentScreen(), missions);
    // Read without stepping a frame: a slide would have placed the screen 1080 to one side at this
    // moment, so being at the centre means that none began.
    EXPECT_FLOAT_EQ(missions->transform().position().x, CentreX());
    ASSERT_TRUE(bar->ActiveTab().has_value());
    EXPECT_EQ(*bar->ActiveTab(), engine::TypeKey::Of<MissionsScreen>());
    // A plain hide keeps it: the next tab slides from it.
    bar->Hide(false);
    bar->OpenTab<IAPShopScreen>();
    // Missions (4) is still remembered as the tab being left, so Shop (0) lies to its left and
    // starts one width of 1080 on that side.
    EXPECT_FLOAT_EQ(shop->transform().position().x, CentreX() - 1080.0f);
}

TEST_F(NavigationBarTest, NotificationDotsLocksAndInteractability) {
    BuildMenu();
    // On the active tab the dot waits until the tab is left.
    bar->SetNotificationActive<MainMenuScreen>(true);
    EXPECT_FALSE(TabAt(Home).notification->gameObject().activeSelf());
    bar->SetNotificationActive<IAPShopScreen>(true);
    EXPECT_TRUE(TabAt(Shop).notification->gameObject().activeSelf());
    // One click changes both dots: the shop becomes active and hides its own, and home is left and
    // shows the one requested earlier.
    Click(Shop);
    EXPECT_FALSE(TabAt(Shop).notification->gameObject().activeSelf());
    EXPECT_TRUE(TabAt(Home).notification->gameObject().activeSelf());

    // A locked tab shows its lock and stays locked through SetInteractable.
    bar->SetUnlockedState<MissionsScreen>(false);
    EXPECT_TRUE(TabAt(Missions).lockedState->activeSelf());
    EXPECT_FALSE(TabAt(Missions).unlockedState->activeSelf());
    bar->SetInteractable(false);
    EXPECT_FALSE(UiDriver::State(TabAt(Home).gameObject()).interactable);
    bar->SetInteractable(true);
    EXPECT_TRUE(UiDriver::State(TabAt(Home).gameObject()).interactable);
    EXPECT_FALSE(UiDriver::State(TabAt(Missions).gameObject()).interactable);
    // The click lands on a tab that is still locked, so the shop opened above has to remain
    // current.
    Click(Missions);
    EXPECT_EQ(ui->CurrentScreen(), shop);

    // Index forms report a bad index and change nothing.
    log().Clear();
    // With five tabs the valid indices are 0 to 4, so 5 is the first one past the end; -1 and 7
    // cover a negative index and one further out.
    bar->OpenTab(5);
    bar->SetNotificationActive(-1, true);
    bar->SetUnlockedState(7, true);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Tab index 5 is out of range"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Tab index -1 is out of range"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Tab index 7 is out of range"));
    // The valid index forms work after the rejected calls: the tab is unlocked by index and can
    // then be opened by index.
    bar->SetUnlockedState(Missions, true);
    bar->OpenTab(Missions);
    EXPECT_EQ(ui->CurrentScreen(), missions);
}

TEST_F(NavigationBarTest, TheHomeTabLocksTheTabsWhoseFlowStepHasNotCome) {
    BuildMenu(false, Step::Shop);
    EXPECT_FALSE(TabAt(Shop).lockedState->activeSelf());
    // Home is left out of the list because it is the start tab and the screen that must stay
    // current after each refused click.
    for (const int tab : {Cards, PowerUps, Missions}) {
        EXPECT_TRUE(TabAt(tab).lockedState->activeSelf()) << tab;
        Click(tab);
        EXPECT_EQ(ui->CurrentScreen(), home) << tab;
    }
    EXPECT_TRUE(Click(Shop));
    EXPECT_EQ(ui->CurrentScreen(), shop);
}

TEST_F(NavigationBarTest, TitlesAreTranslatedFromTheUpperCasedName) {
    // Language and translations are in place before BuildMenu, so the bar already finds them when
    // its titles are filled in.
    engine::i18n::Localization::AddLanguage({"English", "en", true});
    engine::i18n::Localization::SetLanguage("English");
    engine::i18n::Localization::SetTranslation("HOME", "English", "Home sweet home");
    engine::i18n::Localization::SetTranslation("SHOP", "English", "  ");
    BuildMenu();
    EXPECT_EQ(TabAt(Home).title->text(), "Home sweet home");
    EXPECT_EQ(TabAt(Shop).title->text(), "Shop") << "a blank translation falls back to the name as written";
    // The title shows only on the active tab.
    EXPECT_TRUE(TabAt(Home).title->gameObject().activeSelf());
    EXPECT_FALSE(TabAt(Shop).title->gameObject().activeSelf());
}

TEST_F(NavigationBarTest, HeightLeavesRoomForTheBannerOrGoesIntoTheSafeArea) {
    struct Case {
        bool banner;
        bool bannerInRacesOnly;
        bool notch;
        bool android;
        float offset;
    };
    // With a banner the bar is moved up by 170, unless banners are kept to races; on Android with
    // a notch it then goes to -10. The last two rows have no banner and stay at 0, one with a
    // notch off Android, the other on Android without a notch.
    const Case cases[] = {
        {true, false, true, true, 170.0f},
        {true, true, true, true, -10.0f},
        {false, false, true, false, 0.0f},
        {false, false, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        ResetWorld();
        SetUp();
        // Banner, platform, feature flag and safe area are set between SetUp and BuildMenu: after
        // the reset, which would undo them, and before the bar takes its height.
        kit().GetAds().SetBannerAvailable(c.banner);
        world().Service<engine::device::Application>().SetPlatform(c.android ? engine::device::RuntimePlatform::Android
                                                                             : engine::device::RuntimePlatform::Desktop);
        configuration->BannerGamePlayOnly.Config().IsEnabled = c.bannerInRacesOnly;
        if (c.notch) world().Service<engine::input::InputSystem>().SetSafeArea({0, 0, 1080, 1850});
        BuildMenu();
        const auto* rect = bar->GetComponent<engine::ui::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.offset) << c.banner << c.bannerInRacesOnly << c.notch;
        // With banners kept to races the main menu hides the banner.
        EventBus::OnMainMenu->Raise();
        int hides = 0;
        // The comparison is evaluated before the addition, and its bool adds 1 for a hide and 0
        // for any other ad call.
        for (const auto& call : kit().GetAds().Calls()) hides += call.kind == engine::kit::AdCall::Kind::BannerHide;
        EXPECT_EQ(hides, c.bannerInRacesOnly ? 1 : 0);
    }
}

}  // namespace
