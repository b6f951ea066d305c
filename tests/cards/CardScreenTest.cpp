// The card collection screen: its grid order, its upgrade dots, its camera and its offer tile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardScreen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "racers/camera/CameraController.h"
#include "shop/CardOfferCardPackView.h"
#include "tests/cards/CardsFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/tabs/TabBarView.h"
#include "ui/tabs/TabView.h"
#include "ui/transitions/UISlideTransition.h"

namespace cards_testing {
namespace {

using Trevant::Features::Cards::CardScreen;
using Trevant::UISystem::Building::UiObject;

// Drives the card collection screen against the fixture's card manager and feature settings,
// moving time on by stepping frames. The grid order is tested through the static comparison alone;
// the other tests build a small object tree by hand and step two frames so that start-up code has
// run before they act. Three of them then flip a feature flag on the settings object they share
// with the screen, which tells apart what is read once at start-up from what is read at an opening
// or a coin change.
class CardScreenTest : public CardsTest {};

TEST_F(CardScreenTest, UnlockedUpgradableFirstThenByLevelThenLockedByName) {
    StartManager();
    auto& wallet = CreateObject("Wallet").AddComponent<CurrencyManager>();
    wallet.SetBalance(CurrencyType::Coins, 100000, Tracking::TransactionPlacement::Null);
    // Sunny (owned, level 1), Marlin unlocked and levelled to 2 with no copies for more.
    manager->UnlockCard("character_3");
    manager->UpgradeCard("character_3");
    std::vector<std::shared_ptr<CardData>> cards;
    // The ids go in out of order on purpose, so the expected list cannot come from leaving the
    // input as it was.
    for (const char* id : {"character_4", "character_1", "character_2", "character_3"}) cards.push_back(Card(id));
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return CardScreen::CompareCards(*a, *b) < 0; });
    std::vector<std::string> names;
    for (const auto& card : cards) names.push_back(card->Settings().name + (card->CanUpgrade() ? "+" : ""));
    // The premise of the order below: with only one of the two owned cards upgradable, that rule
    // has something to decide.
    ASSERT_TRUE(Card("character_1")->CanUpgrade());
    ASSERT_FALSE(Card("character_3")->CanUpgrade());
    // Sunny is level 1 and Marlin level 2, yet Sunny leads, so being upgradable outranks level.
    // Marlin still precedes both locked cards.
    EXPECT_EQ(names, (std::vector<std::string>{"Sunny+", "Marlin", "Brick", "Coral"}));
    // Two locked cards go by name alone.
    EXPECT_LT(CardScreen::CompareCards(*Card("character_4"), *Card("character_2")), 0);
    // Swapping the arguments must flip the sign, or the sort would have no consistent order. The
    // sorted list cannot show this rule by itself: Brick already stood before Coral in the input,
    // and a stable sort keeps that order even on a tie.
    EXPECT_GT(CardScreen::CompareCards(*Card("character_2"), *Card("character_4")), 0);
}

TEST_F(CardScreenTest, ATabDotNeedsTheCoinsUnlessTheVideoIndicatorIsOn) {
    StartManager();
    auto& wallet = CreateObject("Wallet").AddComponent<CurrencyManager>();
    wallet.SetBalance(CurrencyType::Coins, 500, Tracking::TransactionPlacement::Null);
    manager->UpgradeCard("character_1");
    manager->AddCardCount("character_1", 2);  // upgradable again, for more coins than are left

    engine::GameObject& root = UiObject("UI");
    root.AddComponent<engine::ui::Canvas>();
    CreateObject("UIManager", &root.transform()).AddComponent<Trevant::UISystem::UIManager>();
    engine::GameObject& object = UiObject("CardScreen", &root);
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& screen = object.AddComponent<CardScreen>();
    auto& tabs = UiObject("Tabs", &object).AddComponent<Trevant::Common::View::TabBarView>();
    std::vector<Trevant::Common::View::TabView*> tab;
    for (int i = 0; i < 3; ++i) {
        tab.push_back(&UiObject("Tab", &tabs.gameObject()).AddComponent<Trevant::Common::View::TabView>());
        tabs.tabBarSets.push_back({tab.back(), nullptr});
    }
    // Assigned before the first frame is stepped, so the screen's start-up already finds its tab
    // bar.
    screen.tabBarView = &tabs;
    StepFrames(2);

    EXPECT_FALSE(tab[0]->isNotificationActive);
    // Changing the flag sends no signal of its own. The dot stays stale until a coin change makes
    // the screen work it out again.
    features->RVUpgradeIndicator.Config().IsEnabled = true;
    wallet.AddBalance(CurrencyType::Gems, 1, Tracking::TransactionPlacement::Null, nullptr);  // not coins: no refresh
    EXPECT_FALSE(tab[0]->isNotificationActive);
    // The single coin matters as the trigger for the refresh; the gem just before it shows that a
    // change in another currency is ignored.
    wallet.AddBalance(CurrencyType::Coins, 1, Tracking::TransactionPlacement::Null, nullptr);
    EXPECT_TRUE(tab[0]->isNotificationActive);
}

// Opening frames the showcase and slides the camera in from the side of the tab left; leaving
// slides it out toward the next tab, except toward the home tab (2), which keeps it in place.
TEST_F(CardScreenTest, TheCameraIsSetUpOnOpeningAndSlidesByTheTabsExceptTowardHome) {
    StartManager();
    engine::GameObject& rig = CreateObject("CameraRig");
    // The rig stays inactive until the controller has its camera, so nothing the controller does
    // on activation can run without one.
    rig.SetActive(false);
    auto& controller = rig.AddComponent<CameraController>();
    engine::GameObject& cameraObject = CreateObject("GameCamera", &rig.transform());
    controller.camera = &cameraObject.AddComponent<engine::render::Camera>();
    rig.SetActive(true);
    engine::Transform& camera = cameraObject.transform();
    engine::GameObject& root = UiObject("UI");
    CreateObject("UIManager", &root.transform()).AddComponent<Trevant::UISystem::UIManager>();
    engine::GameObject& object = UiObject("CardScreen", &root);
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& screen = object.AddComponent<CardScreen>();
    screen.transition = std::make_shared<Trevant::UISystem::Transitions::UISlideTransition>();
    StepFrames(2);
    const auto slide = [](int from, int to) {
        return std::make_shared<Trevant::UISystem::Transitions::UISlideTransitionParams>(from, to);
    };

    // The same screen is reopened with the flag flipped, so the framing has to follow the flag at
    // each opening.
    for (const bool neutral : {false, true}) {
        SCOPED_TRACE(neutral);
        features->CupRoulette.Config().UseNeutralMainMenu = neutral;
        screen.Open(true, slide(2, 1));
        EXPECT_EQ(controller.camera->fieldOfView(), CardScreen::CameraFieldOfView);
        EXPECT_EQ(controller.camera->farClipPlane(), CardScreen::CameraFarClipPlane);
        const engine::Vector3 at = neutral ? CardScreen::NeutralCameraLocalPosition : CardScreen::CameraLocalPosition;
        const engine::Vector3 angles = neutral ? CardScreen::NeutralCameraLocalRotation : CardScreen::CameraLocalRotation;
        // No frame has been stepped since opening, so this is the start of the slide: x is still
        // offset, while height and angles already have their final values.
        EXPECT_GT(camera.localPosition().x, at.x) << "in from the right of a tab to the left";
        EXPECT_NEAR(camera.localPosition().y, at.y, 1e-4f);
        EXPECT_NEAR(camera.localEulerAngles().x, angles.x, 1e-3f);
        EXPECT_NEAR(camera.localEulerAngles().y, angles.y, 1e-3f);
        StepSeconds(1.0);
        EXPECT_NEAR(camera.localPosition().x, 0.0f, 1e-4f);
    }

    struct Case {
        int to;
        float x;  // the sign of where the camera ends
    };
    // The screen is tab 1: leaving for tab 3 must end at positive x, for tab 0 at negative x, and
    // for tab 2 at exactly 0, since the sign is compared without a tolerance.
    for (const Case c : {Case{2, 0.0f}, Case{3, 1.0f}, Case{0, -1.0f}}) {
        SCOPED_TRACE(c.to);
        screen.Open(false, nullptr);
        StepSeconds(1.0);
        screen.Close(true, slide(1, c.to));
        StepSeconds(1.0);
        const float x = camera.localPosition().x;
        EXPECT_EQ(x > 0.0f ? 1.0f : x < 0.0f ? -1.0f : 0.0f, c.x);
        // Recentres x by hand, keeping height and depth. Otherwise the camera left on the right by
        // the move to tab 3 would be carried into the case for tab 0.
        camera.SetLocalPosition(engine::Vector3(0.0f, camera.localPosition().y, camera.localPosition().z));
    }
}

// Each opening slides the offer tile in 0.5 s later while its feature is on and hides it while off;
// a tap on a locked card bounces it only when the feature was on at the screen's first frame.
TEST_F(CardScreenTest, TheOfferTileFollowsItsFeatureOnEachOpeningAndBouncesOnALockedCard) {
    StartManager();
    for (const bool onAtStart : {true, false}) {
        SCOPED_TRACE(onAtStart);
        features->CardOfferCardPack.Config().IsEnabled = onAtStart;
        engine::GameObject& object = UiObject("CardScreen");
        object.AddComponent<engine::ui::CanvasGroup>();
        auto& screen = object.AddComponent<CardScreen>();
        engine::GameObject& tileObject = UiObject("CardOfferCardPack", &object);
        auto& tile = tileObject.AddComponent<CardOfferCardPackView>();
        tile.root = UiObject("Root", &tileObject).GetComponent<engine::ui::RectTransform>();
        tile.outOfScreenAnchor = UiObject("Out", &tileObject).GetComponent<engine::ui::RectTransform>();
        tile.outOfScreenAnchor->SetAnchoredPosition(engine::Vector2(-900.0f, 0.0f));
        tile.inScreenAnchor = UiObject("In", &tileObject).GetComponent<engine::ui::RectTransform>();
        tile.inScreenAnchor->SetAnchoredPosition(engine::Vector2(-400.0f, 0.0f));
        screen.offerCardPackView = &tile;
        StepFrames(2);

        // The start-up value comes first and its opposite second, so each screen is opened both in
        // the state it started with and in the other one.
        for (const bool on : {onAtStart, !onAtStart}) {
            SCOPED_TRACE(on);
            features->CardOfferCardPack.Config().IsEnabled = on;
            screen.Open(false, nullptr);
            EXPECT_EQ(tileObject.activeSelf(), on);
            if (on) {
                // 0.45 s falls just short of the 0.5 s delay, so the tile must still sit at the
                // outer anchor. The next 0.3 s brings the total to 0.75 s, which leaves 0.25 s for
                // the whole slide to -400.
                StepSeconds(0.45);
                EXPECT_FLOAT_EQ(tile.root->anchoredPosition().x, -900.0f) << "still waiting";
                StepSeconds(0.3);
                EXPECT_NEAR(tile.root->anchoredPosition().x, -400.0f, 0.01f);
            }
            // Raises the manager's event directly, so no card view has to be built and tapped.
            manager->RaiseLockedCardClicked();
            StepSeconds(0.1);
            // Compared with the start-up flag, not the current one: a screen started with the
            // feature on still scales its tile after the feature is switched off and the tile
            // hidden.
            EXPECT_EQ(tile.root->transform().localScale().x > 1.0f, onAtStart) << "subscribed at the first frame";
            StepSeconds(0.5);
        }
        // The manager outlives both passes, so the old screen is removed before the next is built;
        // the extra frame lets the destruction take effect.
        engine::Object::Destroy(&object);
        StepFrames(1);
    }
}

TEST_F(CardScreenTest, WithTheSkinShopOnItRemovesItself) {
    // Overrides the fixture, which switches the skin shop off, and does so before the manager and
    // the screen start.
    features->SkinShop.Config().IsEnabled = true;
    StartManager();
    engine::GameObject& object = UiObject("CardScreen");
    object.AddComponent<engine::ui::CanvasGroup>();
    // Held through a Ref because the screen is expected to vanish: the Ref then tests as false,
    // where a plain reference would dangle.
    const engine::Ref<CardScreen> screen(&object.AddComponent<CardScreen>());
    StepFrames(2);
    EXPECT_FALSE(screen);
}

}  // namespace
}  // namespace cards_testing
