/*
 * Checks the currency bar that sits above the menu screens: which layout it takes for each screen
 * and popup, which buttons it offers, and how its amounts follow the wallet. The fixture builds
 * the wallet first, then the views, then the bar, and each test opens views or changes balances
 * and reads the bar's widgets. Bar and button scaling and the counting amounts take time, so
 * checks on finished states come after a step of the clock. Tests that loop over cases rebuild the
 * whole world for each one.
 */
#include <memory>
#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "collection/SkinShopScreen.h"
#include "core/ftue/FlowController.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesWidgetController.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tweens.h"
#include "screens/MainMenuScreen.h"
#include "screens/ReviveScreen.h"
#include "screens/SettingsPopup.h"
#include "shop/IAPShopScreen.h"
#include "shop/ShopPromptPopup.h"
#include "tests/ui/MenuFixture.h"
#include "ui/navigation/NavigationBarConfiguration.h"

namespace {

using Trevant::Features::ShopCurrency::CurrencyHUD;
using Trevant::Features::ShopCurrency::CurrencyHUDWidget;
using Tracking::TransactionPlacement;
using Step = Trevant::Features::FTUE::Feature;

// Gets the same layout as the main menu it derives from.
class SeasonMainMenuScreen : public MainMenuScreen {};
// The bar is hidden for this one although CardScreen shows it, so being derived from a listed
// screen is not enough here.
class SaleCardScreen : public Trevant::Features::Cards::CardScreen {};
class CreditsScreen : public Trevant::UISystem::UIScreen {
public:
    // Gives the screen a type key of its own, one the bar has no layout for.
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CreditsScreen>(); }
};

class CurrencyHUDTest : public ui_test::MenuTest {
protected:
    // The base builds the menu world that the wallet is added to, so it goes first. Tests that
    // reset the world call this again by hand.
    void SetUp() override {
        MenuTest::SetUp();
        wallet = &AddWallet();
    }

    // The flow reaches `steps` from the first race on; the player is in the first race.
    void SetFlow(Step steps) {
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        // A single entry starting at level 0 makes the steps count from the very beginning.
        flow->FlowLevels = {{0, steps}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    }
    void SetScreen(int width, float topInset) {
        auto& input = world().Service<engine::input::InputSystem>();
        input.SetScreenSize(width, 1920);
        // The area starts at the bottom edge, so shortening it cuts only the top: an inset of 60
        // leaves 1860 of 1920 pixels.
        input.SetSafeArea({0.0f, 0.0f, static_cast<float>(width), 1920.0f - topInset});
    }
    // The bar and every view the cases open. The card screen exists only with the skin shop off,
    // the skin shop screen only with it on.
    void BuildMenu(bool skinShop = false) {
        // Set before the views are added, because it decides which of the two screens can exist.
        FeatureManager::Configuration().SkinShop.Config().IsEnabled = skinShop;
        mainMenu = &AddView<MainMenuScreen>("MainMenu", false);
        // The order must match the View enum in EachScreenGetsItsLayout, which indexes this list;
        // the popup test also takes the card screen as entry 2.
        views = {mainMenu,
                 &AddView<SeasonMainMenuScreen>("SeasonMainMenu", false),
                 &AddView<Trevant::Features::Cards::CardScreen>("Cards", false),
                 &AddView<SkinShopScreen>("SkinShop", false),
                 &AddView<Trevant::Features::Leagues::LeaguesScreen>("Leagues", false),
                 &AddView<ReviveScreen>("Revive", false),
                 &AddView<CreditsScreen>("Credits", false),
                 &AddView<SaleCardScreen>("SaleCards", false)};
        AddView<ShopPromptPopup>("ShopPrompt", false);
        AddView<SettingsPopup>("Settings", false);
        // The bar comes after the views, and one frame lets it settle before a test reads it.
        hud = &AddCurrencyBar();
        StepFrames(1);
    }
    float Height() const { return hud->CanvasRectTransform()->size().y; }
    // The scale must be exactly 1, so a button that is active but still scaling does not count as
    // shown. Step past the animation before asking.
    bool ButtonShown(const engine::GameObject& button) const {
        return button.activeSelf() && button.transform().localScale().x == 1.0f;
    }
    // True only if every widget shows its button, so a false result means at least one is hidden,
    // not all of them.
    bool AddButtonsShown() const {
        for (const auto& widget : hud->widgets)
            if (!widget->addButtonObject->activeSelf()) return false;
        return true;
    }
    // Relies on the widget order: coins first, gems second.
    CurrencyHUDWidget& Coins() const { return *hud->widgets[0]; }
    const std::string& CoinsText() const { return Coins().quantityText->text(); }

    CurrencyManager* wallet = nullptr;
    CurrencyHUD* hud = nullptr;
    MainMenuScreen* mainMenu = nullptr;
    std::vector<Trevant::UISystem::UIScreen*> views;
};

TEST_F(CurrencyHUDTest, EachScreenGetsItsLayout) {
    // Values are positions in views, so a new screen must be added at the same place in both.
    enum View { Main = 0, SeasonMain, Cards, SkinShop, Leagues, Revive, Credits, SaleCards };
    struct Case {
        View view;
        int width;
        float topInset;
        bool shown;
        float height;
        bool buttons;
        bool addButtons;
    };
    // On a narrow screen the main menu's bar is 290 high less the top inset, so an inset of 60
    // gives 230. From a width of 1300 it is 160 whatever the inset. The height of a hidden row is
    // not checked.
    const Case cases[] = {
        {Main, 1080, 0.0f, true, 290.0f, true, true},
        {Main, 1080, 60.0f, true, 230.0f, true, true},
        {SeasonMain, 1080, 0.0f, true, 290.0f, true, true},
        {Main, 1300, 0.0f, true, 160.0f, true, true},
        {Main, 1400, 60.0f, true, 160.0f, true, true},
        {Cards, 1080, 60.0f, true, 160.0f, false, true},
        {SkinShop, 1400, 0.0f, true, 160.0f, false, true},
        {Leagues, 1080, 60.0f, true, 230.0f, false, false},
        {Leagues, 1400, 0.0f, true, 160.0f, false, false},
        {Revive, 1080, 0.0f, true, 160.0f, false, false},
        {Credits, 1080, 0.0f, false, 160.0f, false, false},
        {SaleCards, 1080, 0.0f, false, 160.0f, false, false},
    };
    for (const Case& c : cases) {
        // Screen size, flow and feature switches must be in place before the bar is built, so each
        // case starts from an empty world.
        ResetWorld();
        SetUp();
        SetScreen(c.width, c.topInset);
        // Reaching the shop step is what allows the add buttons, so a row without them is due to
        // its screen.
        SetFlow(Step::Shop);
        BuildMenu(c.view == SkinShop);
        ui->OpenScreen(views[c.view], nullptr);
        StepSeconds(0.3);
        const std::string at = std::to_string(c.view) + " at " + std::to_string(c.width);
        EXPECT_EQ(hud->Canvas()->enabled(), c.shown) << at;
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(Height(), c.height) << at;
        EXPECT_EQ(ButtonShown(*hud->settingsButtonObject), c.buttons) << at;
        EXPECT_EQ(ButtonShown(*hud->noAdsButtonObject), c.buttons) << at;
        EXPECT_EQ(AddButtonsShown(), c.addButtons) << at;
        // Only screens wider than 1300 pixels put the two buttons in the bar's corners.
        const auto* settings = hud->settingsButtonObject->GetComponent<engine::ui::RectTransform>();
        const auto* noAds = hud->noAdsButtonObject->GetComponent<engine::ui::RectTransform>();
        // At exactly 1300 the bar already has its low height, but the buttons are still anchored
        // at the centre; the corners need a wider screen.
        const bool corners = c.width > 1300;
        EXPECT_EQ(settings->anchorMin(), corners ? engine::Vector2(0.0f) : engine::Vector2(0.5f)) << at;
        EXPECT_EQ(noAds->anchorMin(), corners ? engine::Vector2(1.0f, 0.0f) : engine::Vector2(0.5f)) << at;
        if (corners) {
            EXPECT_EQ(settings->anchoredPosition(), engine::Vector2(120.0f, 80.0f)) << at;
            // Mirrored from the settings button: the anchor is the right edge, so the offset is
            // negative.
            EXPECT_EQ(noAds->anchoredPosition(), engine::Vector2(-120.0f, 80.0f)) << at;
        }
    }
}

TEST_F(CurrencyHUDTest, PopupsChangeTheLayoutUntilTheyClose) {
    SetFlow(Step::Shop);
    BuildMenu();
    ui->OpenScreen(mainMenu, nullptr);
    StepSeconds(0.3);
    // This popup is one the bar has a layout for: the bar stays visible but drops to its low form
    // without buttons.
    ui->OpenPopup<ShopPromptPopup>();
    StepSeconds(0.3);
    EXPECT_TRUE(hud->Canvas()->enabled());
    EXPECT_FLOAT_EQ(Height(), 160.0f);
    EXPECT_FALSE(AddButtonsShown());
    EXPECT_FALSE(ButtonShown(*hud->settingsButtonObject));
    // Nothing reopens the screen; closing the popup alone brings back the layout of the main menu
    // below.
    ui->ClosePopup(ui->CurrentPopup());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Height(), 290.0f);
    EXPECT_TRUE(AddButtonsShown());
    EXPECT_TRUE(ButtonShown(*hud->settingsButtonObject));

    // An unlisted popup hides the bar, also when a screen opens beneath it.
    hud->OnSettingsButtonClicked();
    EXPECT_NE(ui->GetPopup<SettingsPopup>(), nullptr);
    EXPECT_EQ(ui->CurrentPopup(), ui->GetPopup<SettingsPopup>());
    EXPECT_FALSE(hud->Canvas()->enabled());
    // Entry 2 is the card screen, which would show the bar by itself, but the popup on top still
    // decides.
    ui->OpenScreen(views[2], nullptr);
    EXPECT_FALSE(hud->Canvas()->enabled());
    ui->ClosePopup(ui->CurrentPopup());
    EXPECT_TRUE(hud->Canvas()->enabled());
}

TEST_F(CurrencyHUDTest, AddAndNoAdsButtonsFollowTheFlowTheFeatureAndTheEdition) {
    struct Case {
        Step flow;
        bool noAdsOffer;
        bool china;
        bool addButtons;
        bool noAds;
    };
    // The first case is the baseline with both kinds of button. Each of the others changes one
    // thing: a flow without the shop step removes the add buttons, while the separate offer or the
    // China edition removes the no-ads button.
    for (const Case c : {Case{Step::Shop, false, false, true, true}, Case{Step::Cards, false, false, false, true},
                         Case{Step::Shop, true, false, true, false}, Case{Step::Shop, false, true, true, false}}) {
        ResetWorld();
        SetUp();
        SetFlow(c.flow);
        configuration->NoAdsOffer.Config().IsEnabled = c.noAdsOffer;
        // Zero keeps the offer from waiting for a later race, so enabling it takes effect for a
        // player in the first one.
        configuration->NoAdsOffer.Config().FirstTimeAppearance = 0;
        kit().Settings().chinaApp = c.china;
        BuildMenu();
        // Shown directly, without opening a screen and without animation, so the buttons can be
        // read at once.
        hud->Show(CurrencyHUD::Layout::MainMenu, true, false);
        EXPECT_EQ(AddButtonsShown(), c.addButtons);
        EXPECT_EQ(hud->noAdsButtonObject->activeSelf(), c.noAds);
    }
}

TEST_F(CurrencyHUDTest, AnAnimatedShowScalesTheBarInOnTheUnscaledClock) {
    BuildMenu();
    // With game time stopped, the scaling below can advance only on the unscaled clock.
    SetTimeScale(0.0f);
    hud->Show(CurrencyHUD::Layout::NoButtons, false, true);
    EXPECT_FLOAT_EQ(hud->layoutTransform->localScale().x, 0.0f);
    // About halfway through the scaling; it is complete after the 0.35 s reached below.
    StepSeconds(0.15);
    EXPECT_GT(hud->layoutTransform->localScale().x, 0.3f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hud->layoutTransform->localScale().x, 1.0f);
    // Hiding takes effect at once, with no frame stepped before the check.
    hud->Hide();
    EXPECT_FALSE(hud->Canvas()->enabled());
}

TEST_F(CurrencyHUDTest, GainsCountUpAfterTheFlyAndSpendingShowsAtOnce) {
    // Stored before the bar is built, because the bar takes its first amount while being built and
    // shows it without counting.
    engine::storage::KeyValueStore::SetInt("Currency_Balance_Coins", 100);
    BuildMenu();
    EXPECT_EQ(CoinsText(), "100");
    engine::Transform& chest = CreateObject("Chest").transform();

    // With an origin the count waits for the icons to arrive, then runs for a second.
    wallet->AddBalance(CurrencyType::Coins, 50, TransactionPlacement::level_end, &chest);
    // Steps of 1.1, 0.5 and 0.6 s sample the wait, the middle of the count and its end. The middle
    // is checked only as a range, since the exact number depends on the frame steps.
    StepSeconds(1.1);
    EXPECT_EQ(CoinsText(), "100");
    StepSeconds(0.5);
    const int midway = std::stoi(CoinsText());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);
    StepSeconds(0.6);
    EXPECT_EQ(CoinsText(), "150");
    EXPECT_FALSE(Coins().IsCountingUp());

    // Without one it starts at once, also while the game's time is stopped.
    SetTimeScale(0.0f);
    wallet->AddBalance(CurrencyType::Coins, 50, TransactionPlacement::level_end);
    StepSeconds(0.5);
    EXPECT_GT(std::stoi(CoinsText()), 150);
    // A second gain finishes the first at once and counts on from there.
    wallet->AddBalance(CurrencyType::Coins, 100, TransactionPlacement::level_end);
    // The first gain went from 150 to 200 and was still running; it jumps to its end so that the
    // next count runs from 200 to 300.
    EXPECT_EQ(CoinsText(), "200");
    EXPECT_TRUE(Coins().IsCountingUp());
    StepSeconds(1.1);
    EXPECT_EQ(CoinsText(), "300");

    // Spending never counts down; another currency leaves it alone.
    wallet->RemoveBalance(CurrencyType::Coins, 120, TransactionPlacement::level_end);
    EXPECT_EQ(CoinsText(), "180");
    // The gems widget still reads 0 right after the gain and reaches 5 only when its own count
    // ends, while the coins keep their 180.
    wallet->AddBalance(CurrencyType::Gems, 5, TransactionPlacement::level_end);
    EXPECT_EQ(CoinsText(), "180");
    EXPECT_EQ(hud->widgets[1]->quantityText->text(), "0");
    StepSeconds(1.1);
    EXPECT_EQ(hud->widgets[1]->quantityText->text(), "5");

    // A hidden widget shows the new balance at once.
    Coins().gameObject().SetActive(false);
    wallet->AddBalance(CurrencyType::Coins, 20, TransactionPlacement::level_end);
    EXPECT_EQ(CoinsText(), "200");
}

TEST_F(CurrencyHUDTest, IconTargetsAddButtonsAndInteractability) {
    BuildMenu();
    EXPECT_EQ(CurrencyHUD::GetIconTransform(CurrencyType::Gems), hud->widgets[1]->IconTransform());
    // Emptied so that the error found below can only come from the next lookup.
    log().Clear();
    EXPECT_EQ(CurrencyHUD::GetIconTransform(CurrencyType::XP), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CurrencyBarView: No currency item found for currency type XP"));
    // Once the leagues step is reached, experience flies to the leagues widget.
    engine::Transform& xpIcon = CreateObject("XpIcon").transform();
    // The lookup takes the target from this static pointer, so no leagues widget has to be built
    // here.
    Trevant::Features::Leagues::LeaguesWidgetController::staticXpIconTransform = &xpIcon;
    SetFlow(Step::Leagues);
    EXPECT_EQ(CurrencyHUD::GetIconTransform(CurrencyType::XP), &xpIcon);

    // The bar passes the setting on to its widgets; turning it off is checked on the first and
    // turning it on again on the second.
    hud->SetInteractable(false);
    EXPECT_FALSE(hud->widgets[0]->AddButton()->interactable());
    hud->SetInteractable(true);
    EXPECT_TRUE(hud->widgets[1]->AddButton()->interactable());
}

TEST_F(CurrencyHUDTest, TheAddButtonOpensTheShopTabAtItsCurrency) {
    IAPShopScreen& shop = AddView<IAPShopScreen>("Shop");
    AddView<MainMenuScreen>("Home");
    Trevant::UISystem::Navigation::NavigationBarConfiguration bar;
    // Tabs name their screens by class name, so these strings must match the views added above.
    bar.navigationSets = {{"Shop", false, "IAPShopScreen", "", ""}, {"Home", true, "MainMenuScreen", "", ""}};
    // Built after the views it refers to and before the currency bar, whose add button opens the
    // shop through it.
    Trevant::UISystem::Navigation::BuildNavigationBar(*root, bar);
    hud = &AddCurrencyBar();
    StepFrames(1);
    // The second widget is the one for gems. No frame is stepped before the checks, so the screen
    // must change within the call itself.
    hud->widgets[1]->OnAddButtonClicked();
    EXPECT_EQ(ui->CurrentScreen(), &shop);
    // The shop holds the request over its default focus of the next frame.
    EXPECT_TRUE(shop.focusOnCurrency);
}

}  // namespace
