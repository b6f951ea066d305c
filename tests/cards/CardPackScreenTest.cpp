// The rarity pack screen with its pack, bonus and grid views: slots, the reveal and crediting on
// the simulated clock, the skip window, the bonus flows, the extra-pack offer and the ways out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardPackBonusView.h"
#include "cards/CardPackConfiguration.h"
#include "cards/CardPackGridView.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackScreen.h"
#include "cards/CardPackV2View.h"
#include "cards/RarityCardView.h"
#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "shop/IAPShopManager.h"
#include "tests/cards/CardsFixture.h"
#include "tests/cards/PackScreensFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/transitions/UIPackTransition.h"

namespace cards_testing {
namespace {

using Trevant::Features::Cards::CardDataWrapper;
using Trevant::Features::Cards::CardDropType;
using Trevant::Features::Cards::CardPackBonusView;
using Trevant::Features::Cards::CardPackConfiguration;
using Trevant::Features::Cards::CardPackGridView;
using Trevant::Features::Cards::CardPackManager;
using Trevant::Features::Cards::CardPackScreen;
using Trevant::Features::Cards::CardPackV2View;
using Trevant::Features::Cards::RarirySettings;
using Trevant::Features::Cards::RarityCardView;
using Trevant::Features::Cards::ShopProduct;
using Trevant::UISystem::Building::UiObject;

// Makes a child at the given local position. The object from UiObject must already have a
// RectTransform, since the result is dereferenced without a check.
engine::ui::RectTransform& Rect(const char* name, engine::GameObject& parent, float x, float y) {
    engine::GameObject& object = UiObject(name, &parent);
    object.transform().SetLocalPosition(engine::Vector3(x, y, 0.0f));
    return *object.GetComponent<engine::ui::RectTransform>();
}

// A grid with its single, bonus and pick places and `slots` slots `spacing` apart.
CardPackGridView& AddGrid(engine::GameObject* parent, int slots, float spacing) {
    // The parent may be null, which gives a grid that stands alone. Single, bonus, pick and slot
    // places all have different positions, so a card put in the wrong place can be told by its
    // coordinates.
    engine::GameObject& object = UiObject("Grid", parent);
    auto& grid = object.AddComponent<CardPackGridView>();
    grid.singleCard = &Rect("Single", object, 0, 0);
    grid.bonusCard = &Rect("Bonus", object, 0, -500);
    grid.pickLeftCard = &Rect("PickLeft", object, -100, -500);
    grid.pickRightCard = &Rect("PickRight", object, 100, -500);
    for (int i = 0; i < slots; ++i) grid.allCards.emplace_back(&Rect("Slot", object, spacing * static_cast<float>(i), 100));
    return grid;
}

// ---- the grid's slots ----

class GridTest : public CardsTest {
protected:
    // Grids for the slot tests have no screen around them; only the number of slots varies.
    CardPackGridView& MakeGrid(int slots) { return AddGrid(nullptr, slots, 200.0f); }
    static bool Shown(const engine::Ref<engine::ui::RectTransform>& r) { return r->gameObject().activeSelf(); }
};

TEST_F(GridTest, SlotsByDropTypeAndCount) {
    struct Case {
        int cards;
        bool hasBonus;
        int slotsShown;
        bool singleShown;
    };
    // One card uses the single place and none of the slots. Three cards show three of the four
    // slots, and six cards show all four, since a grid cannot show more slots than it has.
    for (const Case c : {Case{1, false, 0, true}, Case{3, true, 3, false}, Case{6, false, 4, false}}) {
        SCOPED_TRACE(c.cards);
        // A new grid for every case, so no slot state is carried over from the case before.
        CardPackGridView& grid = MakeGrid(4);
        grid.Initialize(c.cards, c.hasBonus);
        int shown = 0;
        for (const auto& slot : grid.allCards) shown += Shown(slot) ? 1 : 0;
        EXPECT_EQ(shown, c.slotsShown);
        EXPECT_EQ(Shown(grid.singleCard), c.singleShown);
        if (c.cards >= 2) {
            EXPECT_EQ(Shown(grid.bonusCard), c.hasBonus);
        }
    }

    // One free card and two pick cards: the picks take left then right; the picked card then
    // lands on the second grid slot.
    CardPackGridView& grid = MakeGrid(4);
    // Three cards on four slots: the fourth slot exists but does not belong to this pack, which
    // matters for the last check.
    grid.Initialize(3, false);
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::Free), grid.allCards[0].get());
    engine::ui::RectTransform& card = Rect("Card", grid.gameObject(), 7, 7);
    // Asking for a free position does not use it up; IncreaseIndex does. It puts the card, placed
    // at (7, 7) until now, onto slot 0 and then moves on to slot 1.
    grid.IncreaseIndex(card);
    EXPECT_EQ(card.transform().position(), grid.allCards[0]->transform().position()) << "snapped onto its slot";
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::Pick), grid.pickLeftCard.get());
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::Pick), grid.pickRightCard.get());
    // After left and right, further requests keep getting the right place. The picks do not move
    // the grid index either, so the next free card still gets slot 1.
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::Pick), grid.pickRightCard.get());
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::Free), grid.allCards[1].get());
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::RV), grid.bonusCard.get());
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::None), nullptr);
    // Past the pack's count there is no slot.
    grid.IncreaseIndex(card);
    grid.IncreaseIndex(card);
    EXPECT_EQ(grid.GetCardPositionRectTransform(CardDropType::Free), nullptr);
}

// ---- the extra-pack offer ----

TEST(ExtraPackOfferTest, TheDearestAffordablePackElseTheDearestAndTheSmallestCoveringTopUp) {
    // The packs are not sorted by price, so taking the first or the last one would not pass.
    const std::vector<ShopProduct> packs{{"Common", 100, 0}, {"Epic", 300, 0}, {"Rare", 200, 0}};
    // With 50 no pack can be paid, and the dearest is offered anyway; a top-up can then cover the
    // rest. With 250 the choice is Rare, and a balance equal to the price is enough for Epic.
    EXPECT_EQ(Trevant::Features::Cards::ChooseExtraPack(packs, 50)->id, "Epic");
    EXPECT_EQ(Trevant::Features::Cards::ChooseExtraPack(packs, 250)->id, "Rare");
    EXPECT_EQ(Trevant::Features::Cards::ChooseExtraPack(packs, 300)->id, "Epic");
    EXPECT_EQ(Trevant::Features::Cards::ChooseExtraPack({}, 300), nullptr);

    const std::vector<ShopProduct> gems{{"largegems", 0, 500}, {"smallgems", 0, 50}, {"mediumgems", 0, 100}};
    // 50 gems do not cover 70, and of the two packs that do, 100 is the smaller. An exact match
    // counts as covered, while 501 is more than the largest pack gives and yields null.
    EXPECT_EQ(Trevant::Features::Cards::ChooseGemTopUp(gems, 70)->id, "mediumgems");
    EXPECT_EQ(Trevant::Features::Cards::ChooseGemTopUp(gems, 50)->id, "smallgems");
    EXPECT_EQ(Trevant::Features::Cards::ChooseGemTopUp(gems, 501), nullptr);
}

// ---- the screen ----

class PackScreenTest : public PackScreensTest {
protected:
    // Calls CardsTest::SetUp directly and builds the rest here. The skin shop is switched on
    // before StartManager because the drop engine is chosen at start. Screen and pack manager
    // follow, and one frame passes before a test opens its first pack.
    void SetUp() override {
        CardsTest::SetUp();
        features->SkinShop.Config().IsEnabled = true;
        BuildUiRoot();
        StartManager();
        BuildScreen();
        StartPacks(Config());
        StepFrames(1);
    }

    static std::shared_ptr<CardPackConfiguration> Config() {
        auto config = std::make_shared<CardPackConfiguration>();
        config->cardPackPlaceTransition = std::make_shared<Trevant::UISystem::Transitions::UIPackTransition>();
        config->cardPlaceFastTransition = std::make_shared<Trevant::UISystem::Transitions::UIPackTransition>();
        // The fast flight takes 0.1 seconds and the normal one below 0.35. The skip test waits 0.2
        // seconds, which is long enough for the fast flight only, so the two can be told apart.
        config->cardPlaceFastTransition->Duration = 0.1f;
        config->allPacksFirstCardSuspenseDuration = 0.4f;
        for (const CardRarity rarity : {CardRarity::None, CardRarity::Common, CardRarity::Rare, CardRarity::Epic}) {
            // Every rarity gets transition objects of its own, so changing a duration for one does
            // not affect the others.
            RarirySettings settings;
            settings.cardPackRarity = rarity;
            settings.cardRevealSuspenseDuration = 0.3f;
            settings.cardRevealTransition = std::make_shared<Trevant::UISystem::Transitions::UICardRevealTransition>();
            settings.cardRevealTransition->Duration = 0.5f;
            settings.cardPlaceTransition = std::make_shared<Trevant::UISystem::Transitions::UIPackTransition>();
            settings.cardPlaceTransition->Duration = 0.35f;
            config->cardPackSettings.push_back(settings);
        }
        return config;
    }

    void BuildScreen() {
        // The same object under two names: screen has the exact type the tests need, while
        // packScreen belongs to the fixture.
        screen = packScreen = &AddScreen<CardPackScreen>("CardPackScreen");
        engine::GameObject& object = screen->gameObject();
        engine::GameObject& packObject = UiObject("Pack", &object);
        auto& pack = packObject.AddComponent<CardPackV2View>();
        pack.packPlacePosition = &Rect("PackPlace", object, 0, 600);
        screen->pack = &pack;
        screen->cardPackGridView = &AddGrid(&object, 6, 100.0f);
        screen->cardRevealStartPosition = &Rect("RevealStart", object, 0, 560);
        screen->cardRevealEndPosition = &Rect("RevealEnd", object, 0, 80);
        screen->cardHolder = &Rect("Holder", object, 0, 0);
        engine::GameObject& templates = UiObject("Templates", &object);
        // The parent is inactive, so the card template below it is not active on the screen
        // itself.
        templates.SetActive(false);
        engine::GameObject& card = UiObject("Card", &templates);
        // The group is added before the view, so it is already there when RarityCardView joins the
        // object.
        card.AddComponent<engine::ui::CanvasGroup>();
        auto& view = card.AddComponent<RarityCardView>();
        view._customActionButton = &UiObject("Pick", &card).AddComponent<engine::ui::Button>();
        screen->cardView = &view;
        engine::GameObject& bonusObject = UiObject("Bonus", &object);
        bonus = &bonusObject.AddComponent<CardPackBonusView>();
        // Screen and bonus view know each other: this line and the _bonusView assignment below
        // belong together, because the bonus decision has to reach the screen and the screen has
        // to wait for it.
        bonus->_cardPackScreen = screen;
        bonus->bonusButton = &UiObject("BonusButton", &bonusObject).AddComponent<engine::ui::Button>();
        bonus->cancelButton = &UiObject("CancelButton", &bonusObject).AddComponent<engine::ui::Button>();
        screen->_bonusView = bonus;
        screen->buyButton = &UiObject("Buy", &object).AddComponent<engine::ui::Button>();
        screen->packPriceText = &UiObject("Price", &object).AddComponent<engine::ui::TextLabel>();
        screen->playAgainButton = &UiObject("PlayAgain", &object).AddComponent<engine::ui::Button>();
        screen->continueButton = &UiObject("Continue", &object).AddComponent<engine::ui::Button>();
    }

    CardDataWrapper Free(const std::string& id) const { return {Card(id), CardDropType::Free}; }
    // A button that is not set counts as hidden. Only the button's own active flag is read, not
    // that of its parents.
    static bool Shown(const engine::ui::Button* b) { return b && b->gameObject().activeSelf(); }
    bool ContinueShown() const { return Shown(screen->continueButton.get()); }
    void Open(std::vector<CardDataWrapper> cards, ScreenPlacement placement = ScreenPlacement::shop) {
        // The cards are given, so nothing depends on a random draw. The callback merely counts,
        // which makes a second run as visible as a missing one.
        packs->OpenCardPackWithPredefinedCards(std::move(cards), CardRarity::Common, [this] { ++callbacks; }, placement);
    }

    CardPackScreen* screen = nullptr;
    CardPackBonusView* bonus = nullptr;
    int callbacks = 0;
};

TEST_F(PackScreenTest, EachCardIsCreditedOnceWhenGivenThenContinueRunsTheCallbackOnce) {
    // Balances are compared with this starting value, so the tests do not depend on what the
    // wallet held before.
    const int coins = wallet->GetBalance(CurrencyType::Coins);
    Open({Free("currency_1"), Free("character_2"), Free("currency_3")});
    ASSERT_EQ(screen->Cards().size(), 3u);
    EXPECT_EQ(screen->pack->CardsCount(), 3);

    // The first card lands: its coins are in, the others not yet.
    ASSERT_TRUE(StepUntil([this] { return screen->CardIndex() == 1; }, 1000));
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 100);
    EXPECT_EQ(Card("character_2")->CardCount(), 0) << "an item card is given as its face shows";
    ASSERT_TRUE(StepUntil([this] { return Card("character_2")->CardCount() == 1; }, 1000));

    ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 2000));
    // currency_1 brings 100 coins and currency_3 brings 300; character_2 adds a copy and no coins.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 400);
    EXPECT_EQ(Card("character_2")->CardCount(), 1);
    EXPECT_FALSE(screen->pack->HasCards());
    EXPECT_FALSE(Shown(screen->playAgainButton.get()));

    // Two presses and a direct call try to leave three times. The two seconds afterwards give a
    // late credit or callback time to show up before the counts are checked.
    screen->continueButton->Press();
    screen->continueButton->Press();
    screen->Continue();
    StepSeconds(2.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 400) << "nothing is given twice";
    EXPECT_EQ(Card("character_2")->CardCount(), 1);
}

TEST_F(PackScreenTest, ASkipActsOnlyWhileACardIsRevealedAndPlacesItAtOnce) {
    Open({Free("currency_1"), Free("currency_3")});
    // During the pack's arrival a press does nothing.
    StepSeconds(0.5);
    screen->Skip();
    EXPECT_EQ(screen->CardIndex(), -1);
    EXPECT_FALSE(screen->CanSkip());

    // The first card's reveal: a press ends it and the card lands on the fast flight.
    ASSERT_TRUE(StepUntil([this] { return screen->CanSkip(); }, 1000));
    // Taken during the reveal, before the first card is credited, so its 100 coins are part of the
    // difference below.
    const int coins = wallet->GetBalance(CurrencyType::Coins);
    screen->Skip();
    EXPECT_FALSE(screen->CanSkip());
    EXPECT_TRUE(screen->CardViews().front()->Revealed()) << "the face shows at once";
    // Longer than the fast flight of 0.1 seconds and shorter than the normal 0.35: the coins are
    // in by now only if the skip chose the fast one.
    StepSeconds(0.2);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 100);
    screen->Skip();  // between cards: nothing
    ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 2000));
    // The press between the cards must not lose the second card: its 300 coins join the 100 of the
    // first.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 400);
}

TEST_F(PackScreenTest, TheVideoBonusIsGivenOnlyOnSuccessAndMovesIntoTheGrid) {
    Open({Free("currency_1"), {Card("currency_3"), CardDropType::RV}});
    // The bonus view gets its card separately from the pack, in a call after the screen was
    // opened.
    bonus->CreateCards({{Card("currency_3"), CardDropType::RV}});
    ASSERT_TRUE(StepUntil([this] { return Shown(bonus->bonusButton.get()); }, 3000));
    EXPECT_FALSE(ContinueShown()) << "the bonus decision comes first";
    EXPECT_FALSE(Shown(screen->buyButton.get()));
    // The free card is paid by now, so any later difference comes from the bonus alone.
    const int coins = wallet->GetBalance(CurrencyType::Coins);

    bonus->ReceiveBonus(false);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins);
    EXPECT_TRUE(Shown(bonus->bonusButton.get())) << "a failed video leaves the offer for another try";

    // The success is reported twice, and the balance must rise by 300, not by 600.
    bonus->ReceiveBonus(true);
    bonus->ReceiveBonus(true);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 300);
    EXPECT_FALSE(Shown(bonus->bonusButton.get()));
    ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 200));
    // The index counts the cards placed: the free card took the first slot and the bonus card the
    // second.
    EXPECT_EQ(screen->cardPackGridView->CardIndex(), 2) << "the bonus card took the next grid slot";
}

TEST_F(PackScreenTest, APickGivesOnlyThePickedCardAndHidesTheOther) {
    bonus->CreateCards({{Card("currency_1"), CardDropType::Pick}, {Card("currency_3"), CardDropType::Pick}});
    Open({Free("currency_2"), {Card("currency_1"), CardDropType::Pick}, {Card("currency_3"), CardDropType::Pick}});
    bonus->CreateCards({{Card("currency_1"), CardDropType::Pick}, {Card("currency_3"), CardDropType::Pick}});
    // Waits until all three views exist, the pack is empty and no reveal can be skipped. The two
    // seconds that follow let the last flight finish, so that a Continue button shown too early
    // would be noticed.
    ASSERT_TRUE(StepUntil([this] { return screen->CardViews().size() == 3 && !screen->pack->HasCards() &&
                                          !screen->CanSkip(); }, 3000));
    StepSeconds(2.0);
    EXPECT_FALSE(ContinueShown());
    // Read after the free card has been given, so the rise below belongs to the pick alone.
    const int coins = wallet->GetBalance(CurrencyType::Coins);
    // Views stand in the order of the pack, so index 2 is currency_3 and index 1 is the other pick
    // card, currency_1.
    RarityCardView& picked = *screen->CardViews()[2].get();
    picked.OnCustomActionClicked();
    screen->OnCardPicked(*screen->CardViews()[1].get());  // the other, after the pick: ignored
    // A rise of 300 is currency_3 alone; had the second pick counted too, the 100 of currency_1
    // would make it 400.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), coins + 300);
    EXPECT_FALSE(screen->CardViews()[1]->gameObject().activeSelf());
    EXPECT_TRUE(picked.gameObject().activeSelf());
    EXPECT_TRUE(ContinueShown());
}

TEST_F(PackScreenTest, ForcedPlayAgainLeavesWithoutTheCallbackOnlyForTheRoundsOwnPack) {
    features->PlayAgainModeConfig.Config().IsEnabled = true;
    features->PlayAgainModeConfig.Config().PlayAgainMode = PlayAgainModeRemoteConfig::Mode::Forced;
    struct Case {
        ScreenPlacement placement;
        bool replayed;
        int callbacks;
    };
    // Just one case skips the callback: the pack opened at the end of a level that is not a
    // replayed one. A replayed pack and a pack from the shop continue as usual, even in forced
    // mode.
    for (const Case c : {Case{ScreenPlacement::endLevel, false, 0}, Case{ScreenPlacement::endLevel, true, 1},
                         Case{ScreenPlacement::shop, false, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        // The cases share one screen, so the counter starts anew for each.
        callbacks = 0;
        Open({Free("currency_1")}, c.placement);
        screen->SetReplayedPack(c.replayed);
        ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 3000));
        EXPECT_FALSE(Shown(screen->playAgainButton.get())) << "forced: no play-again button";
        screen->continueButton->Press();
        EXPECT_EQ(callbacks, c.callbacks);
        // The screen has to be closed before the next case opens it again.
        StepSeconds(1.0);  // the screen's close
    }
}

TEST_F(PackScreenTest, TheExtraPackIsTheDearestAffordableAndBuyingItTakesTheGemsAndOpensIt) {
    screen->shopCardPacks = {{"Common", 100, 0}, {"Rare", 200, 0}, {"Epic", 300, 0}};
    // With 250 gems Rare at 200 can be paid and Epic at 300 cannot. The purchase leaves 50, which
    // is checked below.
    wallet->AddBalance(CurrencyType::Gems, 250, Tracking::TransactionPlacement::shop, nullptr);
    Open({Free("currency_1")});
    ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 3000));
    // A null offer must stop the test here, because the next line reads its id.
    ASSERT_NE(screen->OfferedShopPack(), nullptr);
    EXPECT_EQ(screen->OfferedShopPack()->id, "Rare");
    EXPECT_EQ(screen->packPriceText->text(), "200");
    EXPECT_TRUE(Shown(screen->buyButton.get()));
    screen->buyButton->Press();
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 50);
    // The second pack was opened from the pack screen, so the placement is no longer the shop
    // passed to Open, and its rarity follows from the id of the product.
    EXPECT_EQ(screen->Placement(), ScreenPlacement::cardPackScreen);
    EXPECT_EQ(screen->Settings()->CardPackRarity(), CardRarity::Rare);
    EXPECT_FALSE(ContinueShown()) << "the screen starts over with the new pack";
    ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 3000));
    screen->continueButton->Press();
    // The callback given with the first pack is carried over to the bought one. It runs when the
    // player finally leaves, not between the two packs.
    EXPECT_EQ(callbacks, 1) << "the first opener's callback, once";
}

// The offer and the top-up come from the shop's own catalogue: gems 50 and packs of 100, 200 and 300
// offer the dearest; buying it first buys the smallest gem pack that covers the 250 missing.
TEST_F(PackScreenTest, TheShopCataloguesPackIsToppedUpWithTheSmallestGemPackThatCoversIt) {
    auto& record = features->Shop.Config();
    record.CommonCardPacksPrice = 100;
    record.RareCardPacksPrice = 200;
    record.EpicCardPacksPrice = 300;
    // The amounts are chosen around the 250 gems that are missing: 60 is too little, 260 just
    // covers them, and 1200 would too but is larger. The record is filled before the shop manager
    // is created.
    record.SmallGemsQuantity = 60;
    record.MediumGemsQuantity = 260;
    record.LargeGemsQuantity = 1200;
    engine::kit::Store& store = KelmorTarvo::Kit().GetStore();
    // The store is ready before the shop manager exists, so the manager starts against a ready
    // store.
    store.ReportReady();
    auto& shop = CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
    engine::GameObject& tile = CreateObject("GemTile");
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought);
        callbacks = 0;
        // Brings the balance back to 50 in both rounds, as the successful purchase leaves 10
        // behind.
        wallet->SetBalance(CurrencyType::Gems, 50, Tracking::TransactionPlacement::Null);
        // Leaves an origin from an earlier shop visit on the product, so the check after the press
        // shows that buying from this screen clears it.
        shop.GetProduct("mediumgems")->Origin = &tile.transform();
        Open({Free("currency_1")});
        ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 3000));
        ASSERT_NE(screen->OfferedShopPack(), nullptr);
        EXPECT_EQ(screen->OfferedShopPack()->id, "Epic");
        EXPECT_EQ(screen->packPriceText->text(), "300");
        screen->buyButton->Press();
        // The press starts a store purchase and opens no pack yet, since 50 gems do not pay 300.
        // ASSERT is used because both branches below need a purchase that is pending.
        ASSERT_EQ(store.PendingPurchase(), std::optional<std::string>("mediumgems"));
        EXPECT_FALSE(shop.GetProduct("mediumgems")->Origin) << "bought from the pack screen, not from a shop tile";
        if (bought) {
            ASSERT_TRUE(store.CompletePendingPurchase());
            // One frame passes before the result is checked, here and in the failed branch.
            StepFrames(1);
            EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 10) << "50 + 260 gems, then the 300 of the pack";
            EXPECT_EQ(screen->Settings()->CardPackRarity(), CardRarity::Epic);
            // The bought Epic pack is played to its end, and only the press on Continue then
            // brings the callback that is counted below.
            ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 3000));
            screen->continueButton->Press();
        } else {
            ASSERT_TRUE(store.FailPendingPurchase(engine::kit::PurchaseFailureReason::UserCancelled));
            StepFrames(1);
            // The cancelled purchase neither adds nor takes gems. Nothing is pressed in this
            // branch, so the one callback counted below comes from the failure itself.
            EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 50);
        }
        EXPECT_EQ(callbacks, 1) << "a failed top-up leaves by continue";
        // Gives the screen time to close before the second round opens it again.
        StepSeconds(1.0);
    }
}

}  // namespace
}  // namespace cards_testing
