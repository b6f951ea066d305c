/*
 * Covers shop bundles from price text to rewards: the views that sell them, the manager that lays
 * them out in rows and the prompt that shows a copy of one. BundleViewTest sets up wallet, shop
 * and a ready store; MakeView builds a wired view; a purchase then goes from TryBuy to the store,
 * is completed by the test and pays out over the following frames. The view stays busy during the
 * payout, so tests step time and read wallet, pack queue and busy signals between the steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "cards/CardPackOpeningScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shop/BundlePromptPopup.h"
#include "shop/BundleView.h"
#include "shop/BundlesManager.h"
#include "shop/IAPShopManager.h"
#include "tests/shop/AdsGateFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"

namespace {

using Trevant::UISystem::Building::UiObject;

struct PriceCase {
    const char* price;
    float original;
    const char* expected;
};

// The text before and after the digits is kept and the number replaced, with two decimals. "USD
// 10" keeps its own blank in front; a suffix gets one added, so 12 with a euro sign becomes 20.00,
// a blank and the sign. In the first case 4.99 / 0.35 is 14.257, shown as 14.26.
TEST(BundleOriginalPrice, KeepsTheCurrencyTextAroundTheDigits) {
    const PriceCase cases[] = {
        {"$4.99", 4.99f / (1.0f - 65.0f / 100.0f), "$14.26"},
        {"4,99 \xE2\x82\xAC", 4.99f, "4.99  \xE2\x82\xAC"},  // the suffix's own blank follows the added one
        {"12\xE2\x82\xAC", 20.0f, "20.00 \xE2\x82\xAC"},
        {"499", 4.99f, "4.99"},
        {"", 4.99f, "4.99"},  // no price text: the number alone
        {"USD 10", 20.0f, "USD 20.00"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(BundlesManager::ExtractCurrency(c.price, c.original), c.expected);
    }
    EXPECT_EQ(BundlesManager::Reverse("abc"), "cba");
    // The euro sign is three bytes in UTF-8, so reversing byte by byte would tear it apart; whole
    // characters have to be moved.
    EXPECT_EQ(BundlesManager::Reverse("4,99 \xE2\x82\xAC"), "\xE2\x82\xAC 99,4") << "a currency sign stays whole";
}

// A bundle view bought through the shop over the kit's store stand-in, with the skin shop off and
// no pack screen in the scene.
class BundleViewTest : public shop_test::AdsGateTest {
protected:
    void SetUp() override {
        // The base set-up installs the in-memory store and the fixed clock, so it has to come
        // before Boot; Boot in turn makes the feature manager whose configuration is changed next.
        AdsGateTest::SetUp();
        Boot(AdsConfig{});
        FeatureManager::Configuration().SkinShop.Config().IsEnabled = false;
        wallet = &CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
        shop = &CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        busy = shop->OnShopBusyInTransaction.Subscribe([this](bool b) { busySignals.push_back(b); });
        KelmorTarvo::Kit().GetStore().ReportReady();
        engine::World::Current()->templates().Register("Item", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            auto& item = root.AddComponent<BundleItem>();
            item.container = UiObject("Container", &root).GetComponent<engine::ui::RectTransform>();
            item._amountText = &UiObject("Amount", &root).AddComponent<engine::ui::TextLabel>();
        });
    }

    // The references are set before Setup, which comes last and fills the view from the data. The
    // price texts are fixed, so a test of the price labels calls SetPriceText again.
    template <class View>
    View& MakeView(const BundleData& data) {
        engine::GameObject& object = UiObject("Bundle");
        View& view = object.AddComponent<View>();
        view.bundleItemTemplate = engine::World::Current()->templates().Find("Item");
        view.bundleItemContainer = UiObject("Items", &object).GetComponent<engine::ui::RectTransform>();
        view.buyButton = &object.AddComponent<engine::ui::Button>();
        view.titleText = &UiObject("Title", &object).AddComponent<engine::ui::TextLabel>();
        view.priceText = &UiObject("Price", &object).AddComponent<engine::ui::TextLabel>();
        view.originalPriceText = &UiObject("OriginalPrice", &object).AddComponent<engine::ui::TextLabel>();
        // The pause between two rewards; tests step 0.55 s to get past exactly one.
        view.rewardsDelay = 0.5f;
        view.Setup(data, "$4.99", "$14.26");
        return view;
    }

    int Balance(CurrencyType type) const { return wallet->GetBalance(type); }

    CurrencyManager* wallet = nullptr;
    IAPShopManager* shop = nullptr;
    std::vector<bool> busySignals;
    // Declared after busySignals and so destroyed before it, since the callback behind it writes
    // to that vector.
    engine::Subscription busy;
};

TEST_F(BundleViewTest, APurchaseGrantsInOrderRegistersEachPackAndEndsOnTheMainMenuBuyableAgain) {
    BundleData data;
    data.id = "starterbundle";
    // 8 | 16 is one item that flags two pack rarities, so an amount of 2 means two packs of each,
    // four in all, though the view shows a single entry for it.
    data.bundleItemDatas = {{BundleItemType::Coins, 100}, {BundleItemType::Gems, 10},
                            {static_cast<BundleItemType>(8 | 16), 2}, {BundleItemType::NoAds, -1}};
    auto& view = MakeView<SmallBundleView>(data);
    ASSERT_EQ(view.bundleItems.size(), 4u);
    EXPECT_FALSE(view.bundleItems[3]->_amountText->gameObject().activeSelf()) << "no-ads shows no amount";

    view.TryBuy();
    EXPECT_FALSE(view.buyButton->interactable());
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CompletePendingPurchase());
    EXPECT_TRUE(view.busy);
    view.Hide(0.0f);
    StepFrames(1);
    EXPECT_TRUE(view.gameObject().activeSelf()) << "a busy view refuses to hide";
    EXPECT_EQ(Balance(CurrencyType::Coins), 100);
    EXPECT_EQ(Balance(CurrencyType::Gems), 0) << "gems wait for the rewards delay";
    // Coins arrive with the purchase, gems 0.5 s later, and the packs and no-ads within the next
    // pause, so 0.55 s shows the state between two rewards.
    StepSeconds(0.55f);
    EXPECT_EQ(Balance(CurrencyType::Gems), 10);
    EXPECT_FALSE(KelmorTarvo::Kit().GetAds().AreAdsOff());
    StepSeconds(0.55f);
    // Two common packs, then two rare ones, each opened in turn; then the way back to the menu.
    EXPECT_TRUE(KelmorTarvo::Kit().GetAds().AreAdsOff());
    EXPECT_TRUE(view.cardPacks.empty());
    EXPECT_FALSE(view.busy);
    EXPECT_TRUE(view.buyButton->interactable());
    ASSERT_FALSE(busySignals.empty());
    EXPECT_FALSE(busySignals.back()) << "the shop takes input again";
}

TEST_F(BundleViewTest, WithoutTheSkinShopEachPackOpensOnThePackScreenWhoseWayOnOpensTheNext) {
    engine::GameObject& uiRoot = UiObject("UI");
    uiRoot.AddComponent<engine::ui::Canvas>();
    CreateObject("UIManager", &uiRoot.transform()).AddComponent<Trevant::UISystem::UIManager>();
    engine::GameObject& screenObject = UiObject("CardPackOpeningScreen", &uiRoot);
    screenObject.AddComponent<engine::ui::Canvas>();
    screenObject.AddComponent<engine::ui::CanvasGroup>();
    auto& packScreen = screenObject.AddComponent<CardPackOpeningScreen>();
    StepFrames(1);
    BundleData data;
    data.id = "starterbundle";
    data.bundleItemDatas = {{static_cast<BundleItemType>(8 | 16), 2}, {BundleItemType::EpicCardPack, 1}};
    auto& view = MakeView<SmallBundleView>(data);
    view.TryBuy();
    ASSERT_TRUE(KelmorTarvo::Kit().GetStore().CompletePendingPurchase());
    StepFrames(1);
    const std::vector<CardRarity> order = {CardRarity::Common, CardRarity::Common, CardRarity::Rare, CardRarity::Rare,
                                           CardRarity::Epic};
    // At each pass one pack is on the screen and 5 - opened wait. order counts from 0, so
    // order[opened] is the next one: at opened = 2 three are left and the front is the first Rare
    // pack. On the last pass the queue is empty and has no front to read.
    for (std::size_t opened = 1; opened <= order.size(); ++opened) {
        SCOPED_TRACE(opened);
        ASSERT_EQ(view.cardPacks.size(), order.size() - opened);
        if (!view.cardPacks.empty()) {
            EXPECT_EQ(view.cardPacks.front().CardRarity, order[opened]);
        }
        EXPECT_EQ(packScreen.Placement(), ScreenPlacement::bundle);
        EXPECT_TRUE(view.busy);
        // The view hands over the next pack only after the player goes on from the screen, so this
        // call drives the loop; after the fifth the view stops being busy.
        packScreen.Callback_OnContinueButtonClicked();
        StepFrames(1);
    }
    EXPECT_FALSE(view.busy);
    EXPECT_TRUE(view.buyButton->interactable());
}

TEST_F(BundleViewTest, PriceLabelsShowTheDiscountInGeneralFormatAndNoOriginalPriceWithoutOne) {
    auto& view = MakeView<SmallBundleView>(BundleData{});
    view.discountPercentageText = &UiObject("Discount", &view.gameObject()).AddComponent<engine::ui::TextLabel>();
    struct Case {
        float discount;
        const char* label;
        bool originalShown;
    };
    // The percentage has no trailing zeros, so 65.0 gives 65% and 32.5 gives 32.5%. Without a
    // discount the label still reads 0%, but the original price is hidden.
    for (const Case c : {Case{65.0f, "65%", true}, Case{32.5f, "32.5%", true}, Case{0.0f, "0%", false}}) {
        SCOPED_TRACE(c.label);
        view.SetPriceText("$4.99", "$14.26", c.discount);
        EXPECT_EQ(view.discountPercentageText->text(), c.label);
        EXPECT_EQ(view.originalPriceText->gameObject().activeSelf(), c.originalShown);
        EXPECT_EQ(view.priceText->text(), "$4.99");
    }
}

TEST_F(BundleViewTest, TheManagerBuildsTheSetsRowsOnceNumberingUntitledBundlesInCreationOrder) {
    FeatureManager::Configuration().Bundles.Config().IsEnabled = true;
    FeatureManager::Configuration().Bundles.Config().BundleSetIndex = 5;  // past the sets: set 0
    auto& templates = engine::World::Current()->templates();
    templates.Register("Row", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(engine::Vector2(1000.0f, 10.0f));
    });
    // The pointer argument carries only the view type, read back through decltype, so null is
    // passed and never followed.
    const auto view = [](auto* kind, float height) {
        return [height](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(engine::Vector2(400.0f, height));
            auto& bundle = root.AddComponent<std::remove_pointer_t<decltype(kind)>>();
            bundle.titleText = &UiObject("Title", &root).AddComponent<engine::ui::TextLabel>();
            bundle.priceText = &UiObject("Price", &root).AddComponent<engine::ui::TextLabel>();
        };
    };
    templates.Register("Tall", view(static_cast<LargeBundleView*>(nullptr), 500.0f));
    templates.Register("Short", view(static_cast<MediumBundleView*>(nullptr), 300.0f));
    engine::GameObject& object = CreateObject("BundlesManager");
    // Inactive while it is put together: the manager builds its rows once, after activation, and
    // needs its templates and sets by then.
    object.SetActive(false);
    auto& bundles = object.AddComponent<BundlesManager>();
    bundles.bundleContainer = &UiObject("Rows", &object);
    bundles.rowTemplate = templates.Find("Row");
    bundles.bundleViewTemplates = {{BundleSize::Large, templates.Find("Tall")}, {BundleSize::Medium, templates.Find("Short")}};
    BundleData large;
    large.id = "premiumbundle";
    large.size = BundleSize::Large;
    BundleData titled = large;
    titled.overwrittenTitle = "Mega";
    BundleData medium = large;
    medium.size = BundleSize::Medium;
    bundles.bundleSets = {BundleSet{{{large}, {titled, large, medium}}}};
    // These counters are static and outlive a test, so they are set to 0 to make the numbering
    // start at #1.
    BundlesManager::largeBundleAmount = 0;
    BundlesManager::mediumBundleAmount = 0;
    object.SetActive(true);
    StepFrames(1);

    ASSERT_EQ(bundles.Rows().size(), 2u);
    std::vector<std::string> titles;
    for (const auto& row : bundles.Rows())
        for (int i = 0; i < row->transform().childCount(); ++i)
            titles.push_back(row->transform().GetChild(i)->GetComponent<BundleView>()->Title());
    // A bundle with its own title uses up no number, so the plain large one after Mega is #2. Each
    // size counts for itself, which gives the medium one #1.
    EXPECT_EQ(titles, (std::vector<std::string>{"Premium Pack #1", "Mega", "Premium Pack #2", "Medium Pack #1"}));
    EXPECT_EQ(bundles.BundleViews().at(1)->Title(), "Medium Pack #1") << "a row keeps its last view";
    // The row starts at the 10 of its template and ends at 300, the height of the medium view's
    // template.
    EXPECT_FLOAT_EQ(bundles.Rows()[1]->GetComponent<engine::ui::RectTransform>()->sizeDelta().y, 300.0f);
    EXPECT_EQ(bundles.BundleViews().at(0)->priceText->text(), "$19.99");
    bundles.Initialize();
    EXPECT_EQ(bundles.Rows().size(), 2u) << "built once";
}

// RegisterCard only fills the queue and opens nothing, so it can be tested without a purchase: two
// common packs and one epic make three entries.
TEST_F(BundleViewTest, ACardPackUnionRegistersEachFlaggedRarityInOrder) {
    BundleData data;
    auto& view = MakeView<SmallBundleView>(data);
    view.RegisterCard(BundleItemType::CommonCardPack, 2);
    view.RegisterCard(BundleItemType::EpicCardPack, 1);
    ASSERT_EQ(view.cardPacks.size(), 3u);
    EXPECT_EQ(view.cardPacks[0].Id(), "smallcardpacks");
    EXPECT_EQ(view.cardPacks[1].CardRarity, CardRarity::Common);
    EXPECT_EQ(view.cardPacks[2].Id(), "largecardpacks");
    EXPECT_EQ(view.cardPacks[2].CardRarity, CardRarity::Epic);
}

TEST_F(BundleViewTest, AFailedPurchaseLeavesTheBundleBuyable) {
    BundleData data;
    data.id = "nosuchbundle";
    auto& view = MakeView<SmallBundleView>(data);
    view.TryBuy();
    // Checked without a step: the refusal arrives within TryBuy, which has to unlock the button
    // and the shop again.
    EXPECT_TRUE(view.buyButton->interactable());
    EXPECT_FALSE(view.busy);
    EXPECT_FALSE(busySignals.back());
}

TEST_F(BundleViewTest, TitlesAndLargeLayoutsFollowTheData) {
    BundleData data;
    data.size = BundleSize::Large;
    data.bundleItemDatas.assign(5, {BundleItemType::Coins, 1});
    // The title takes the counter's present value, so setting it to 2 gives #2 without any other
    // bundle being built.
    BundlesManager::largeBundleAmount = 2;
    auto& large = MakeView<LargeBundleView>(data);
    EXPECT_EQ(large.Title(), "Premium Pack #2");
    std::vector<BundleItem*> order;
    const engine::Transform& items = large.bundleItemContainer->transform();
    for (int i = 0; i < items.childCount(); ++i) order.push_back(items.GetChild(i)->GetComponent<BundleItem>());
    // Even positions come first in rising order, then the odd ones falling: 0, 2, 4, 3, 1. So the
    // first two items sit at the two ends and the last in the middle, while bundleItems keeps the
    // order of the data.
    const std::vector<BundleItem*> expected = {large.bundleItems[0].get(), large.bundleItems[2].get(),
                                               large.bundleItems[4].get(), large.bundleItems[3].get(),
                                               large.bundleItems[1].get()};
    EXPECT_EQ(order, expected);
    data.overwrittenTitle = "Mega";
    data.discountPercent = 32.5f;
    auto& titled = MakeView<SmallBundleView>(data);
    EXPECT_EQ(titled.Title(), "Mega");
}

TEST_F(BundleViewTest, ThePromptShowsOneCopyOfABundleAndOffersNoThanksAfterThreeSeconds) {
    engine::GameObject& uiRoot = UiObject("UI");
    uiRoot.AddComponent<engine::ui::Canvas>();
    auto& ui = CreateObject("UIManager", &uiRoot.transform()).AddComponent<Trevant::UISystem::UIManager>();
    engine::GameObject& object = UiObject("BundlePromptPopup", &uiRoot);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& popup = object.AddComponent<BundlePromptPopup>();
    popup.Popup = UiObject("Panel", &object).GetComponent<engine::ui::RectTransform>();
    popup.noThanksButton = &UiObject("NoThanks", &popup.Popup->gameObject()).AddComponent<engine::ui::Button>();
    popup.fxConfettiTopObject = &UiObject("Top", &object);
    popup.fxConfettiTopObject->SetActive(false);
    StepFrames(1);

    BundleData data;
    data.overwrittenTitle = "Mega";
    auto& view = MakeView<SmallBundleView>(data);
    popup.SetBundle(view);
    popup.SetBundle(view);
    // Gives the copy replaced by the second SetBundle a frame to go before the children are
    // counted.
    StepFrames(1);
    ASSERT_TRUE(popup._bundleView);
    EXPECT_NE(popup._bundleView.get(), &view);
    EXPECT_EQ(popup._bundleView->Title(), "Mega");
    // Only children with a BundleView are counted, since the no-thanks button lives in the same
    // panel.
    int copies = 0;
    for (int i = 0; i < popup.Popup->transform().childCount(); ++i)
        copies += popup.Popup->transform().GetChild(i)->GetComponent<BundleView>() != nullptr;
    EXPECT_EQ(copies, 1) << "the earlier copy is gone";

    ASSERT_EQ(ui.OpenPopup<BundlePromptPopup>(), &popup);
    EXPECT_TRUE(popup.fxConfettiTopObject->activeSelf());
    EXPECT_FALSE(popup.noThanksButton->gameObject().activeSelf());
    StepSeconds(3.1f);
    ASSERT_TRUE(popup.noThanksButton->gameObject().activeSelf());
    popup.noThanksButton->onClick.Raise();
    StepSeconds(1.0f);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
