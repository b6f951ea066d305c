// The shop as the executable builds it: the catalogue from the default records, the shop tab with
// its tiles and the day's card deals, and the cards screen's offer tile.

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "cards/CardScreen.h"
#include "collection/CardDealsManager.h"
#include "collection/ShopItemsPreviewManager.h"
#include "collection/SkinShopScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollGrid.h"
#include "platform/ui/TextLabel.h"
#include "shop/CardOfferCardPackView.h"
#include "shop/IAPShopItemWidget.h"
#include "shop/IAPShopManager.h"
#include "shop/IAPShopScreen.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"

namespace {

class ShopScenesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Random::InitState(1);
        ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        StepFrames(2);
    }
};

TEST_F(ShopScenesTest, TheShopTabSellsTheCatalogueAndTheDaysCardDeals) {
    IAPShopManager* shop = IAPShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ProductIds().size(), 33u);
    EXPECT_TRUE(shop->IsInitialized()) << "the store stand-in reports itself ready";
    auto* deals = Trevant::Features::SkinShop::CardDealsManager::Instance();
    ASSERT_NE(deals, nullptr);
    EXPECT_TRUE(deals->IsInitialized());
    EXPECT_EQ(deals->CardDataPool.size(), 3u);
    EXPECT_TRUE(deals->IsCardPoolComplete());

    auto* ui = Trevant::UISystem::UIManager::Instance();
    IAPShopScreen* screen = ui->GetScreen<IAPShopScreen>();
    ASSERT_NE(screen, nullptr);
    Trevant::UISystem::Navigation::NavigationBar::Instance()->OpenTab<IAPShopScreen>();
    StepSeconds(1.0);
    EXPECT_EQ(ui->CurrentScreen(), screen);
    EXPECT_FALSE(screen->iAPShopItemWidget.empty());
    IAPShopItemWidget* smallCoins = nullptr;
    IAPShopItemWidget* smallGems = nullptr;
    for (const auto& widget : screen->iAPShopItemWidget) {
        if (widget->productId == "smallcoins") smallCoins = widget.get();
        // The one shown: its bundles variant stays hidden with bundles off.
        if (widget->productId == "smallgems" && widget->gameObject().activeInHierarchy()) smallGems = widget.get();
    }
    ASSERT_NE(smallCoins, nullptr);
    ASSERT_NE(smallGems, nullptr);
    EXPECT_EQ(smallCoins->priceText->text(), "20");
    EXPECT_EQ(smallCoins->quantityText->text(), "500");
    EXPECT_EQ(smallGems->priceText->text(), "$0.99");

    // A tap buys with gems: the wallet pays and the coins come.
    CurrencyManager* wallet = CurrencyManager::Instance();
    const int coins = wallet->GetBalance(CurrencyType::Coins);
    wallet->AddBalance(CurrencyType::Gems, 20, Tracking::TransactionPlacement::cheat);
    smallCoins->button->onClick.Raise();
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 500);
}

// The default records switch the skin shop on: the cards screen gives way to it and takes its
// card-pack offer tile along (the tile's own tests slide it in on a cards screen).
TEST_F(ShopScenesTest, WithTheSkinShopOnTheCardsScreenAndItsOfferTileAreGone) {
    EXPECT_EQ(engine::Object::FindObjectOfType<Trevant::Features::Cards::CardScreen>(true), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<CardOfferCardPackView>(true), nullptr);
}

TEST_F(ShopScenesTest, TheCardTabOpensTheSkinShopOnTheCharactersWithThePreviewCameraOnThem) {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    SkinShopScreen* screen = ui->GetScreen<SkinShopScreen>();
    ASSERT_NE(screen, nullptr);
    ShopItemsPreviewManager* preview = ShopItemsPreviewManager::Instance();
    ASSERT_NE(preview, nullptr);
    Trevant::UISystem::Navigation::NavigationBar::Instance()->OpenTab<SkinShopScreen>();
    StepSeconds(1.0);
    EXPECT_EQ(ui->CurrentScreen(), screen);
    EXPECT_TRUE(preview->IsInitialized());
    for (const CardType kind : {CardType::Character, CardType::Glider}) {
        SCOPED_TRACE(static_cast<int>(kind));
        screen->OnItemTabActivated(SkinShopScreen::GetSelectedTypeInt(kind));
        StepSeconds(1.0);
        ASSERT_FALSE(screen->cardsScrollRect->items().empty());
        for (const auto& item : screen->cardsScrollRect->items())
            EXPECT_EQ(static_cast<const Trevant::Features::Cards::CardData&>(*item).Settings().type, kind);
        const auto& pose = preview->config->GetSkinShopCameraSettings(kind);
        EXPECT_LT(glm::distance(preview->previewCam->transform().localPosition(), pose.CameraPosition), 1e-3f);
    }
}

}  // namespace
