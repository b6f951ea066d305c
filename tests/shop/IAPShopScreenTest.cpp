#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shop/IAPShopItemWidget.h"
#include "shop/IAPShopManager.h"
#include "shop/IAPShopScreen.h"
#include "tests/shop/AdsGateFixture.h"
#include "ui/UiBuilding.h"

namespace {

using Trevant::UISystem::Building::UiObject;

// The shop screen with a blocker and item tiles, over the shop catalogue and the store stand-in.
class ShopScreenTest : public shop_test::AdsGateTest {
protected:
    void SetUp() override {
        AdsGateTest::SetUp();
        Boot(AdsConfig{});
        FeatureManager::Configuration().SkinShop.Config().IsEnabled = false;
        wallet = &CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
        shop = &CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        // Only smallgems gets a price here, set before the store reports ready. A test that needs
        // another store price, or none, sets it itself before ShowScreen.
        KelmorTarvo::Kit().GetStore().SetPrice("smallgems", "$0.99", engine::kit::PriceInfo{0.99, "USD"});
        KelmorTarvo::Kit().GetStore().ReportReady();
        engine::GameObject& object = UiObject("IAPShopScreen");
        // Kept inactive so that the blocker and the tiles can be assigned before the screen starts
        // and looks at them.
        object.SetActive(false);
        screen = &object.AddComponent<IAPShopScreen>();
        blocker = &UiObject("InputsBlocker", &object);
        blocker->SetActive(false);
        screen->inputsBlocker = blocker;
    }

    // Call before ShowScreen, so the tile is in the screen's list when it opens. Without a toast
    // the three cantBuy fields stay unassigned, so leave it out only where no refused purchase is
    // expected.
    IAPShopItemWidget& Tile(const std::string& id, bool withToast = true) {
        engine::GameObject& object = UiObject(id, &screen->gameObject());
        // Inactive while its fields are filled in. Switching it on at the end does not start it
        // yet, because the parent screen is still inactive.
        object.SetActive(false);
        auto& widget = object.AddComponent<IAPShopItemWidget>();
        widget.productId = id;
        widget.button = &object.AddComponent<engine::ui::Button>();
        widget.priceText = &UiObject("Price", &object).AddComponent<engine::ui::TextLabel>();
        widget.quantityText = &UiObject("Quantity", &object).AddComponent<engine::ui::TextLabel>();
        widget.dealText = &UiObject("Deal", &object).AddComponent<engine::ui::TextLabel>();
        widget.notification = &UiObject("Badge", &object);
        if (withToast) {
            engine::GameObject& toast = UiObject("Toast", &object);
            widget.cantBuyCanvasGroup = &toast.AddComponent<engine::ui::CanvasGroup>();
            widget.cantBuyText = &UiObject("Text", &toast).AddComponent<engine::ui::TextLabel>();
            widget.cantBuyRectTransform = toast.GetComponent<engine::ui::RectTransform>();
            toast.SetActive(false);
        }
        screen->iAPShopItemWidget.emplace_back(&widget);
        object.SetActive(true);
        return widget;
    }

    // The view hides itself on its first frame; its tiles start when it opens.
    void ShowScreen() {
        screen->gameObject().SetActive(true);
        // This frame has to pass before Open, or the view's hiding of itself would come after the
        // opening and undo it.
        StepFrames(1);
        screen->Open(false, nullptr);
        StepFrames(1);
    }

    CurrencyManager* wallet = nullptr;
    IAPShopManager* shop = nullptr;
    IAPShopScreen* screen = nullptr;
    engine::GameObject* blocker = nullptr;
};

TEST_F(ShopScreenTest, TilesShowQuantitiesAndPricesAndAStorePricedTileWithoutPriceCannotBeBought) {
    IAPShopItemWidget& coins = Tile("mediumcoins");
    IAPShopItemWidget& gems = Tile("smallgems");
    IAPShopItemWidget& unpriced = Tile("largegems");
    // Empties both the price text and the price details, so the tile has a product in the
    // catalogue but nothing to charge for it.
    KelmorTarvo::Kit().GetStore().SetPrice("largegems", std::nullopt, std::nullopt);
    ShowScreen();
    EXPECT_EQ(coins.quantityText->text(), "1500");
    EXPECT_EQ(coins.priceText->text(), "50") << "a gem price in the invariant form";
    EXPECT_EQ(gems.priceText->text(), "$0.99") << "the store's localised price";
    EXPECT_TRUE(gems.button->interactable());
    EXPECT_EQ(unpriced.priceText->text(), "");
    EXPECT_FALSE(unpriced.button->interactable()) << "no price from the store";
    EXPECT_EQ(shop->GetProduct("mediumcoins")->Origin.get(), &coins.transform()) << "coins fly from the tile";
}

TEST_F(ShopScreenTest, AFailedGemPurchaseShowsTheToastAndThenGivesTheButtonBack) {
    IAPShopItemWidget& coins = Tile("smallcoins");
    ShowScreen();
    // Too few gems for the price, but not zero, so the balance check below can show that a refused
    // purchase takes nothing.
    wallet->AddBalance(CurrencyType::Gems, 5, Tracking::TransactionPlacement::cheat);
    coins.TryBuy();
    engine::GameObject& toast = coins.cantBuyCanvasGroup->gameObject();
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_EQ(coins.cantBuyText->text(), "Not enough gems");
    EXPECT_FALSE(coins.button->interactable());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 5);
    // The toast needs 1 + 0.5 = 1.5 s, so 1.6 s is just past its end. The button comes back with
    // it, having been disabled during the toast so that it cannot be pressed again.
    StepSeconds(1.6);
    EXPECT_FALSE(toast.activeSelf()) << "risen for 1 s, faded for 0.5 s";
    EXPECT_TRUE(coins.button->interactable());
}

TEST_F(ShopScreenTest, APurchaseBlocksInputUntilItEndsWhereverItStarted) {
    ShowScreen();
    // As the revive screen buys gems: through the shop, not the screen.
    std::optional<bool> result;
    // No tile or screen method is called here, so the blocker can only be following the shop's own
    // state. It must be up while the store purchase is pending and down once it completes.
    shop->Buy("smallgems", [&](bool s) { result = s; });
    EXPECT_TRUE(blocker->activeSelf());
    EXPECT_TRUE(KelmorTarvo::Kit().GetStore().CompletePendingPurchase());
    EXPECT_EQ(result, true);
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 50);
}

TEST_F(ShopScreenTest, AClaimedGemsDealShowsItsCountdownWithoutTheBadge) {
    IAPShopItemWidget& deal = Tile("dealgems", false);
    ShowScreen();
    StepFrames(1);
    EXPECT_EQ(deal.dealText->text(), "CLAIM!");
    EXPECT_TRUE(deal.notification->activeSelf());
    deal.TryBuy();
    // The tile redraws over the following frames, not inside TryBuy, so the label and badge are
    // read only after stepping.
    StepFrames(2);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 3);
    EXPECT_EQ(deal.dealText->text(), "3h00m");
    EXPECT_FALSE(deal.notification->activeSelf());
    EXPECT_FALSE(deal.button->interactable());
    EXPECT_TRUE(deal.MustRefreshGemsDealCountdown());
}

TEST_F(ShopScreenTest, AFocusRequestIsKeptUntilTheScreenCloses) {
    ShowScreen();
    screen->Focus(CurrencyType::Gems);
    EXPECT_TRUE(screen->focusOnCurrency);
    // XP has no section to scroll to, yet the flag must stay set: it records that a focus was
    // asked for, not that a scroll took place. Closing clears it, so the next opening starts
    // without an old request.
    screen->Focus(CurrencyType::XP);
    EXPECT_TRUE(screen->focusOnCurrency) << "any other type scrolls nowhere but still counts";
    screen->Close(false, nullptr);
    EXPECT_FALSE(screen->focusOnCurrency);
}

}  // namespace
