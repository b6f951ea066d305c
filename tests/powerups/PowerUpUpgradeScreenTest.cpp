// The V2 power-up screen: paying or watching a video runs the roulette, the manager raises a
// kind and the screen celebrates its tile; the tiles' texts, the button states and the toasters.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/components/Grayscale.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpUIV2Widget.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "tests/powerups/PowerUpScreensFixture.h"

namespace powerups_testing {
namespace {

using engine::ui::Button;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::TextLabel;

// screen and tab stay null until MakeScreen runs, so each test calls it before touching them.
// Remote settings and stored levels that should shape the first build are set before that call;
// the wallet already exists after SetUp and can be filled at either point.
class PowerUpUpgradeScreenTest : public PowerUpScreensTest {
protected:
    // The screen over the standard levels (every kind to level 3), built and opened.
    void MakeScreen() {
        MakeManager();
        engine::GameObject& object = Ui("PowerUpsUIV2Screen", *root);
        // Stays inactive until the references below are set, so the screen does not start up half
        // wired. Any new field the screen needs at start-up belongs between here and the
        // SetActive(true) further down.
        object.SetActive(false);
        screen = &object.AddComponent<PowerUpsUIV2Screen>();
        screen->widgetsParent = &Ui("Tiles", object).transform();
        // The template hangs under the screen object and not under Tiles, so it is not mixed with
        // the tiles made for the eight kinds.
        screen->widgetTemplate = &Tile(object);
        screen->upgradeButton = &ButtonObject(object, "Upgrade");
        screen->rvUpgradeButton = &ButtonObject(object, "Video");
        screen->upgradeButtonGrayscale = &screen->upgradeButton->gameObject().AddComponent<Trevant::Common::Utils::Grayscale>();
        screen->upgradeButtonCostText = &Label(screen->upgradeButton->gameObject(), "Cost");
        screen->upgradeButtonCoinsIconObject = &Ui("Coin", screen->upgradeButton->gameObject());
        screen->upgradeButtonGemsIconObject = &Ui("Gem", screen->upgradeButton->gameObject());
        screen->upgradeNotificationObject = &Ui("Dot", screen->upgradeButton->gameObject());
        screen->upgradeFXParticleSystem = &Ui("Burst", object).AddComponent<engine::render::ParticleSystem>();
        // The pairs hold the addresses of the screen's own fields, so the assignments through
        // group and text write into the screen. Each toaster starts inactive; a later activeSelf
        // of true therefore shows that the screen raised it. The toasters' RectTransform fields
        // are not set here, although the tests read them.
        for (auto [group, text] : {std::pair{&screen->cantBuyToasterCanvasGroup, &screen->cantBuyToasterText},
                                   std::pair{&screen->upgradeToasterCanvasGroup, &screen->upgradeToasterText},
                                   std::pair{&screen->descriptionToasterCanvasGroup,
                                             &screen->descriptionToasterDescriptionText}}) {
            engine::GameObject& toaster = Ui("Toaster", object);
            *group = &toaster.AddComponent<CanvasGroup>();
            *text = &Label(toaster, "Text");
            toaster.SetActive(false);
        }
        // The tab is linked to the screen while the screen is still inactive, so its dot is in
        // place when the screen first runs.
        tab = &AddNavigationBar(*screen);
        object.SetActive(true);
        StepFrames(1);  // the screen's first frame hides it and makes the tiles
        // Opening has to follow that first frame, which would otherwise hide the screen again. The
        // extra frame afterwards lets the opening take effect before a test looks at the buttons.
        ui->OpenScreen<PowerUpsUIV2Screen>();
        StepFrames(1);
    }

    // Builds a fully wired tile and leaves it inactive, as it serves only as the template. The
    // tiles under test are the ones in screen->widgets, found through TileOf.
    PowerUpUIV2Widget& Tile(engine::GameObject& parent) {
        engine::GameObject& go = Ui("Tile", parent);
        go.SetActive(false);
        auto& tile = go.AddComponent<PowerUpUIV2Widget>();
        tile.button = &go.AddComponent<Button>();
        // UiObject already gives its object a RectTransform, so it is fetched here and not added.
        tile.root = Ui("Root", go).GetComponent<RectTransform>();
        tile.iconImage = &Ui("Icon", go).AddComponent<Image>();
        tile.fillBarObject = &Ui("FillBar", go);
        tile.fillBarFillImage = &Ui("Fill", *tile.fillBarObject).AddComponent<Image>();
        tile.lockObject = &Ui("Lock", go);
        tile.nameText = &Label(go, "Name");
        tile.levelText = &Label(go, "Level");
        tile.baseFrameObject = &Ui("Base", go);
        tile.selectionFrameObject = &Ui("Selected", go);
        tile.selectionFinalFrameObject = &Ui("Final", go);
        return tile;
    }

    // The position matters to the cannot-buy toaster test: it expects the toaster at y = -480,
    // which is 120 above this y of -600. Check that figure if the position or the size changes
    // here.
    Button& ButtonObject(engine::GameObject& parent, std::string_view name) {
        engine::GameObject& go = Ui(name, parent);
        go.GetComponent<RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -600.0f));
        go.GetComponent<RectTransform>()->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
        go.AddComponent<Image>();
        return go.AddComponent<Button>();
    }

    TextLabel& Label(engine::GameObject& parent, std::string_view name) {
        return Ui(name, parent).AddComponent<TextLabel>();
    }

    // Looks a tile up by kind, so tests do not depend on the order of the tiles. A kind without a
    // tile throws, which fails the test at once instead of returning a bad reference.
    PowerUpUIV2Widget& TileOf(Type type) {
        for (const auto& tile : screen->widgets)
            if (tile->type == type) return *tile;
        throw std::runtime_error("no tile");
    }

    // Reads the button object's own flag only; a button under a hidden parent still counts as
    // shown.
    static bool Shown(const engine::Ref<Button>& button) { return button->gameObject().activeSelf(); }

    // Steps until the manager raises a kind, keeping the highlighted tile indices on the way.
    std::optional<Type> RunRoulette(std::vector<int>& highlighted) {
        // Stays empty if the 600 limit runs out first. The caller's comparison with a kind then
        // fails, so a stuck roulette shows up as a wrong result and not as an endless loop.
        std::optional<Type> raised;
        // Declared after raised, so the subscription is destroyed before the variable its callback
        // writes to.
        auto s = manager->PowerUpV2Upgrade.Subscribe([&raised](Type type) { raised = type; });
        StepUntil(
            [&] {
                // A highlight that lasts several steps is recorded once: samples 3, 3, 5, 5, 2
                // become 3, 5, 2. An empty list takes its first sample whatever it is; a list the
                // caller has already filled goes on from its last entry.
                if (highlighted.empty() || highlighted.back() != screen->previousRandomWidgetIndex)
                    highlighted.push_back(screen->previousRandomWidgetIndex);
                return raised.has_value();
            },
            600);
        return raised;
    }

    // Returns the kinds in the order their purchase events were logged, so a test can check both
    // the count and the sequence. Each event is also expected to carry race index 1; a mismatch is
    // reported, but the loop goes on.
    std::vector<std::string> Bought() {
        std::vector<std::string> kinds;
        for (const auto* event : kit().GetAnalytics().CustomEvents("power_up_upgrade_bought")) {
            EXPECT_EQ(event->line["context"]["race_index"].get<int>(), 1);
            kinds.push_back(event->line["context"]["power_up_type"].get<std::string>());
        }
        return kinds;
    }

    PowerUpsUIV2Screen* screen = nullptr;
    Trevant::UISystem::Navigation::NavigationTab* tab = nullptr;
};

TEST_F(PowerUpUpgradeScreenTest, CoinsThenAVideoBuyUpgradesThroughTheRoulette) {
    MakeScreen();
    // One tile per playable kind. The test stops here if tiles are missing, since the lookups
    // below would throw.
    ASSERT_EQ(screen->widgets.size(), 8u);
    EXPECT_EQ(screen->upgradeButtonCostText->text(), "500");
    // Too few coins with the record's switch to video: the video button stands in.
    EXPECT_FALSE(Shown(screen->upgradeButton));
    EXPECT_TRUE(Shown(screen->rvUpgradeButton));

    // No frame is stepped before the checks: the balance change itself has to swap the buttons and
    // light the tab's dot. 500 is exactly the first price, so this also covers the boundary where
    // the balance equals the cost.
    wallet->AddBalance(CurrencyType::Coins, 500, Tracking::TransactionPlacement::in_game);
    ASSERT_TRUE(Shown(screen->upgradeButton));
    EXPECT_FALSE(Shown(screen->rvUpgradeButton));
    EXPECT_TRUE(tab->isNotificationActive);
    screen->upgradeButton->Press();
    // The price is taken at the press, before the roulette has settled on a kind: 500 - 500 = 0.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 0);
    EXPECT_TRUE(screen->IsUpgrading());

    std::vector<int> highlighted;
    // The first upgrades follow the record's rigged order: Shark, then Giant.
    EXPECT_EQ(RunRoulette(highlighted), Type::Shark);
    // The kind is raised while the celebration is still to come, so both buttons stay hidden to
    // keep a second purchase from starting.
    EXPECT_FALSE(Shown(screen->upgradeButton));
    EXPECT_FALSE(Shown(screen->rvUpgradeButton));
    EXPECT_GE(highlighted.size(), 11u);
    for (std::size_t i = 1; i < highlighted.size(); ++i) EXPECT_NE(highlighted[i], highlighted[i - 1]) << i;

    // Times are counted from the moment the kind was raised: the toaster is up at 2.1 s and gone
    // by 2.1 + 1.6 = 3.7 s, when the upgrade also counts as finished.
    StepSeconds(2.1);
    ASSERT_TRUE(screen->upgradeToasterCanvasGroup->gameObject().activeSelf());
    EXPECT_EQ(screen->upgradeToasterText->text(), PowerUpsUIV2Screen::GetUpgradeToasterLocalizedText(Type::Shark));
    PowerUpUIV2Widget& shark = TileOf(Type::Shark);
    // Shark starts locked, so its first upgrade only unlocks it. That stores level 0, which the
    // tile shows as Lvl 1.
    EXPECT_FALSE(shark.isLocked);
    EXPECT_EQ(shark.levelText->text(), "Lvl 1");
    StepSeconds(1.6);
    EXPECT_FALSE(screen->upgradeToasterCanvasGroup->gameObject().activeSelf());
    EXPECT_FALSE(screen->IsUpgrading());
    // The second upgrade costs 600. The wallet is empty again, so the video button is the one that
    // comes back.
    EXPECT_EQ(screen->upgradeButtonCostText->text(), "600");
    ASSERT_TRUE(Shown(screen->rvUpgradeButton));

    // The video upgrade is free, and the last highlighted tile is kept across upgrades.
    const int last = screen->previousRandomWidgetIndex;
    // The outcome has to be scripted before the press, because the press is what asks for the
    // video.
    kit().GetAds().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, std::nullopt});
    screen->rvUpgradeButton->Press();
    highlighted = {last};
    EXPECT_EQ(RunRoulette(highlighted), Type::Giant);
    for (std::size_t i = 1; i < highlighted.size(); ++i) EXPECT_NE(highlighted[i], highlighted[i - 1]) << i;
    EXPECT_EQ(kit().GetAds().Calls().back().placement, "powerup_v2_upgrade");
    // The balance was already 0, so a charge for this upgrade would show as a failed or negative
    // payment. The purchase event is logged all the same, as the next check shows.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 0);
    EXPECT_EQ(Bought(), (std::vector<std::string>{"Shark", "Giant"}));
}

TEST_F(PowerUpUpgradeScreenTest, AnAbortedVideoChangesNothing) {
    MakeScreen();
    // The wallet is empty and the switch to video is on, so the video button is on show and can be
    // pressed. Three seconds then give a wrongly started roulette time to show itself in the count
    // or the events.
    kit().GetAds().ScriptRewarded({engine::kit::RewardedOutcome::ClosedEarly, std::nullopt});
    screen->rvUpgradeButton->Press();
    StepSeconds(3.0);
    EXPECT_FALSE(screen->IsUpgrading());
    EXPECT_TRUE(Shown(screen->rvUpgradeButton));
    EXPECT_EQ(PowerUpsManager::powerUpsV2UpgradeCount(), 0);
    EXPECT_TRUE(Bought().empty());
}

TEST_F(PowerUpUpgradeScreenTest, TooFewGemsWithoutTheSwitchGreyTheButtonAndChargeNothing) {
    // Both settings are changed before the screen is built, so its first refresh already prices in
    // gems and keeps the currency button in place of the video one.
    Remote().BuyWithCoins = false;
    Remote().SwitchToRVWhenNotEnoughCurrency = false;
    MakeScreen();
    // One gem short of the first price of 10.
    wallet->AddBalance(CurrencyType::Gems, 9, Tracking::TransactionPlacement::in_game);
    EXPECT_EQ(screen->upgradeButtonCostText->text(), "10");
    EXPECT_TRUE(screen->upgradeButtonGemsIconObject->activeSelf());
    EXPECT_FALSE(screen->upgradeButtonCoinsIconObject->activeSelf());
    ASSERT_TRUE(Shown(screen->upgradeButton));
    // The button looks disabled but stays interactable, because a press on it is what brings up
    // the toaster with the reason.
    EXPECT_TRUE(screen->upgradeButtonGrayscale->IsApplied());
    EXPECT_TRUE(screen->upgradeButton->interactable());
    EXPECT_FALSE(screen->upgradeNotificationObject->activeSelf());
    EXPECT_FALSE(tab->isNotificationActive);

    screen->upgradeButton->Press();
    ASSERT_TRUE(screen->cantBuyToasterCanvasGroup->gameObject().activeSelf());
    EXPECT_EQ(screen->cantBuyToasterText->text(), "Not enough gems");
    // Read straight after the press, with no frame in between, so this is the toaster's starting
    // position.
    EXPECT_EQ(screen->cantBuyToasterRectTransform->anchoredPosition(), engine::Vector2(0.0f, -480.0f));
    EXPECT_FALSE(screen->IsUpgrading());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 9);
    StepSeconds(1.0);
    // The toaster has risen by 150, from -480 to -330, within the first second. The tolerance of 1
    // allows for the animation's frame steps. By 1.6 s after the press it is hidden again.
    EXPECT_NEAR(screen->cantBuyToasterRectTransform->anchoredPosition().y, -330.0f, 1.0f);
    StepSeconds(0.6);
    EXPECT_FALSE(screen->cantBuyToasterCanvasGroup->gameObject().activeSelf());

    // One more gem makes the button buyable again.
    wallet->AddBalance(CurrencyType::Gems, 1, Tracking::TransactionPlacement::in_game);
    // 9 + 1 = 10 meets the price exactly, and the balance change alone lifts the grey and lights
    // the dot.
    EXPECT_FALSE(screen->upgradeButtonGrayscale->IsApplied());
    EXPECT_TRUE(tab->isNotificationActive);
}

TEST_F(PowerUpUpgradeScreenTest, AllMaxedOutHidesBothButtonsAndKeepsTheDots) {
    MakeScreen();
    wallet->AddBalance(CurrencyType::Coins, 500, Tracking::TransactionPlacement::in_game);
    ASSERT_TRUE(tab->isNotificationActive);
    manager->MaxOutAllPowerUpsV2();
    // Called directly, so the test does not depend on max-out telling the screen about the change.
    screen->RefreshUpgradeButtonAndNotifications();
    EXPECT_FALSE(Shown(screen->upgradeButton));
    EXPECT_FALSE(Shown(screen->rvUpgradeButton));
    // The 500 coins lit both dots before the max-out, and the refresh leaves them on even though
    // both buttons are gone.
    EXPECT_TRUE(tab->isNotificationActive);
    EXPECT_TRUE(screen->upgradeNotificationObject->activeSelf());
}

TEST_F(PowerUpUpgradeScreenTest, TilesShowTheirLevelsAndFillBars) {
    struct Case {
        Type type;
        std::optional<int> stored;
        const char* text;
        float fill;
    };
    // The stored level counts from 0 and the text from 1, so 2 reads Lvl 3, while the top level 3
    // reads Max. The fill is the stored level over 3, so 2 gives 2/3. Shock at 0 and Magnet with
    // no value both have an empty bar; the lock and the text tell them apart.
    const Case cases[] = {{Type::Shock, 0, "Lvl 1", 0.0f},
                          {Type::Giant, 2, "Lvl 3", 2.0f / 3.0f},
                          {Type::Ghost, 3, "Max", 1.0f},
                          {Type::Magnet, std::nullopt, "", 0.0f}};
    // Written before MakeScreen, so the tiles are built from these levels. Magnet gets no key at
    // all, and as the standard levels do not unlock it at start, it stays locked.
    for (const Case& c : cases)
        if (c.stored) engine::storage::KeyValueStore::SetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(c.type), *c.stored);
    MakeScreen();
    for (const Case& c : cases) {
        const PowerUpUIV2Widget& tile = TileOf(c.type);
        SCOPED_TRACE(tile.gameObject().name());
        EXPECT_EQ(tile.isLocked, !c.stored);
        EXPECT_EQ(tile.lockObject->activeSelf(), !c.stored);
        EXPECT_EQ(tile.levelText->text(), c.text);
        EXPECT_NEAR(tile.fillBarFillImage->fillAmount(), c.fill, 1e-4f);
    }
}

TEST_F(PowerUpUpgradeScreenTest, ATapShowsTheDescriptionAndAnyScreenClosingHidesIt) {
    MakeScreen();
    // Freeze is unlocked from the start in the standard levels, so its tile answers the tap
    // without any stored level.
    PowerUpUIV2Widget& freeze = TileOf(Type::Freeze);
    freeze.button->Press();
    ASSERT_TRUE(screen->descriptionToasterCanvasGroup->gameObject().activeSelf());
    EXPECT_EQ(screen->descriptionToasterDescriptionText->text(), PowerUpsUIV2Screen::GetPowerUpDescriptionText(Type::Freeze));
    // The toaster is moved under the tapped tile, so its direct parent has to be that tile and not
    // the screen.
    EXPECT_EQ(&screen->descriptionToasterRectTransform->transform().parent()->gameObject(), &freeze.gameObject());
    StepSeconds(0.5);
    // Raised with no screen at all, which shows that the toaster hides on any closing and does not
    // check which screen closed.
    ui->OnScreenClosed.Raise(nullptr);
    EXPECT_FALSE(screen->descriptionToasterCanvasGroup->gameObject().activeSelf());
    // A locked tile does not answer a tap.
    PowerUpUIV2Widget& magnet = TileOf(Type::Magnet);
    magnet.button->Press();
    EXPECT_FALSE(screen->descriptionToasterCanvasGroup->gameObject().activeSelf());
}

}  // namespace
}  // namespace powerups_testing
