/*
 * Drives the support offer from its trigger to its reward: a popup that waits for the main menu, a
 * purchase through the kit's store, delayed grants to the wallet and the switching off of ads. The
 * fixture builds these pieces in one world, and the tests steer them by opening screens, settling
 * the pending purchase and stepping time. Results are read from the current popup, the balances,
 * the item's button and the ads state, so reads have to follow the step that causes them.
 */
#include <gtest/gtest.h>

#include "core/kit/KelmorTarvo.h"
#include "screens/MainMenuScreen.h"
#include "shop/IAPShopManager.h"
#include "shop/SupportTheDevelopersManager.h"
#include "shop/SupportTheDevelopersPopup.h"
#include "shop/SupportTheDevelopersPopupItemController.h"
#include "tests/ui/MenuFixture.h"
#include "tests/ui/UITestViews.h"

namespace {

using Trevant::UISystem::Building::UiObject;

// The support popup with one item of 500 coins and 20 gems, a main menu and another screen, the
// shop over the kit's store and the feature on.
class SupportTheDevelopersTest : public ui_test::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        FeatureManager::Initialize([] { return 1; });
        configuration->SupportTheDevelopersPopup.Config().IsEnabled = true;
        wallet = &AddWallet();
        AddView<MainMenuScreen>("MainMenu", false);
        AddView<ui_test::ScreenA>("Elsewhere", false);
        popup = &AddView<SupportTheDevelopersPopup>("SupportPopup", false);
        item = &UiObject("Item", &popup->gameObject()).AddComponent<SupportTheDevelopersPopupItemController>();
        item->productID = IAPShopManager::SUPPORT_THE_DEVELOPERS_ITEM_1_ID;
        item->coinAmount = 500;
        item->gemAmount = 20;
        item->button = &item->gameObject().AddComponent<engine::ui::Button>();
        item->priceText = &UiObject("Price", &item->gameObject()).AddComponent<engine::ui::TextLabel>();
        CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        // The price is in place before the store reports ready; the purchase test later expects
        // this same text on the item's label.
        KelmorTarvo::Kit().GetStore().SetPrice(item->productID, "$2.99", engine::kit::PriceInfo{2.99, "USD"});
        KelmorTarvo::Kit().GetStore().ReportReady();
        manager = &CreateObject("Support").AddComponent<SupportTheDevelopersManager>();
        StepFrames(1);
    }

    // Plays no cup: it arms the offer by hooking the manager's handler to the screen-opened event.
    // A showing uses the hook up, so a test calls this again for a further offer.
    void CompleteCup() { ui->OnScreenOpened.Add(manager, &SupportTheDevelopersManager::TryShowPopup); }

    // Opens the screen, gives the popup a frame to appear and reports whether it did. A popup
    // found open is closed again, so consecutive calls start from the same state.
    template <class Screen>
    bool ShownOn() {
        ui->OpenScreen<Screen>();
        StepFrames(1);
        const bool shown = ui->CurrentPopup() == popup;
        if (shown) ui->ClosePopup(popup);
        StepFrames(1);
        return shown;
    }

    CurrencyManager* wallet = nullptr;
    SupportTheDevelopersPopup* popup = nullptr;
    SupportTheDevelopersPopupItemController* item = nullptr;
    SupportTheDevelopersManager* manager = nullptr;
};

TEST_F(SupportTheDevelopersTest, EachCompletedCupOffersThePopupOnceOnTheNextMainMenu) {
    EXPECT_FALSE(ShownOn<MainMenuScreen>()) << "no cup completed";
    EXPECT_FALSE(ShownOn<ui_test::ScreenA>());
    CompleteCup();
    EXPECT_FALSE(ShownOn<ui_test::ScreenA>()) << "the shop first: nothing until the main menu";
    EXPECT_TRUE(ShownOn<MainMenuScreen>());
    EXPECT_FALSE(ShownOn<MainMenuScreen>()) << "once per cup";
    CompleteCup();
    EXPECT_FALSE(ShownOn<ui_test::ScreenA>());
    EXPECT_TRUE(ShownOn<MainMenuScreen>()) << "not bought: back after the next cup";
}

TEST_F(SupportTheDevelopersTest, ABoughtItemGrantsInTurnClosesThePopupAndEndsTheOffer) {
    CompleteCup();
    ui->OpenScreen<MainMenuScreen>();
    StepFrames(1);
    ASSERT_EQ(ui->CurrentPopup(), popup);
    EXPECT_EQ(item->priceText->text(), "$2.99");
    item->TryBuy();
    EXPECT_FALSE(item->button->interactable());
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CompletePendingPurchase());
    StepFrames(1);
    EXPECT_TRUE(manager->hasShownSupportPopup.Value());
    EXPECT_TRUE(KelmorTarvo::Kit().GetAds().AreAdsOff());
    // Waits add up from the completed purchase: nothing at 0.3 s, coins by 0.4 s, gems by 0.9 s,
    // and the popup gone by 1.4 s. The third row proves that the popup stays open after the last
    // grant.
    const struct {
        float after;
        int coins;
        int gems;
        bool open;
    } steps[] = {{0.3f, 0, 0, true}, {0.1f, 500, 0, true}, {0.5f, 500, 20, true}, {0.5f, 500, 20, false}};
    for (const auto& s : steps) {
        StepSeconds(s.after);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), s.coins);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), s.gems);
        EXPECT_EQ(ui->CurrentPopup() == popup, s.open);
    }
    EXPECT_TRUE(item->button->interactable());
    CompleteCup();
    EXPECT_FALSE(ShownOn<ui_test::ScreenA>());
    EXPECT_FALSE(ShownOn<MainMenuScreen>()) << "bought: never again";

    // Ads are turned back on first, otherwise the final check would pass on the state left by the
    // purchase. The new manager is handed nothing, so it must learn of the purchase by itself.
    KelmorTarvo::Kit().GetAds().SwitchAdsOn();
    manager->gameObject().SetActive(false);
    CreateObject("Restarted").AddComponent<SupportTheDevelopersManager>();
    StepFrames(1);
    EXPECT_TRUE(KelmorTarvo::Kit().GetAds().AreAdsOff()) << "a buyer's start switches the ads off";
}

TEST_F(SupportTheDevelopersTest, AFailedPurchaseReenablesTheItem) {
    // The popup is not opened here; the item can start a purchase without it.
    item->TryBuy();
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CancelPendingPurchase());
    StepFrames(1);
    EXPECT_TRUE(item->button->interactable());
    EXPECT_FALSE(manager->hasShownSupportPopup.Value());
}

}  // namespace
