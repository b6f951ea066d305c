/*
 * Covers the daily card deals in three layers: the static functions that choose the mix and format
 * texts, the manager that draws or reloads the deals, and the widgets that sell them for gems. The
 * fixture sets the clock itself, so a test decides when the day changes. Each start of the manager
 * either draws, recorded in `refreshes`, or loads what was stored, recorded in `loads`. Stored
 * deals outlive the manager, so destroying it and creating another acts as a restart of the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/CardDealWidget.h"
#include "collection/CardDealsManager.h"
#include "collection/CardDealsView.h"
#include "core/currency/CurrencyManager.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/cards/CardsFixture.h"
#include "ui/UiBuilding.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;
using Trevant::Features::SkinShop::CardDealsManager;
using Trevant::Features::SkinShop::CardDealsView;
using Trevant::Features::SkinShop::CardDealWidget;
using P = CardDealsManager::PoolComposition;

// One row of the table: whether this is the first drawing, how many cards of each rarity are still
// locked, and a roll from 0 to 99 that matters only in the random mix.
struct CompositionCase {
    bool first;
    int common, rare, epic, roll;
    P expected;
};

TEST(CardDealsComposition, FollowsTheLockedCountsOfEachRarity) {
    // In the random mix the shares add up to the limits 10, 40 and 80, so roll 9 is still
    // CommonRareEpic and roll 10 is CommonRareRare. Once a rarity has nothing locked, the three
    // places are filled from the lowest rarity upwards: 2/1/0 gives CommonCommonRare, while 3/1/0
    // gives three Commons and leaves the Rare out. Fewer than three locked cards, such as 1/1/0,
    // give None, except on the first drawing.
    const CompositionCase cases[] = {
        {true, 0, 2, 0, 0, P::CommonRareEpic},   // a fresh installation, whatever the counts
        {false, 5, 1, 4, 0, P::CommonRareEpic},  // too few Rares for the random mix
        {false, 5, 1, 4, 99, P::CommonRareEpic},
        {false, 5, 2, 4, 0, P::CommonRareEpic},  // the random mix: 10 / 30 / 40 / 20
        {false, 5, 2, 4, 9, P::CommonRareEpic},
        {false, 5, 2, 4, 10, P::CommonRareRare},
        {false, 5, 2, 4, 39, P::CommonRareRare},
        {false, 5, 2, 4, 40, P::CommonCommonRare},
        {false, 5, 2, 4, 79, P::CommonCommonRare},
        {false, 5, 2, 4, 80, P::CommonCommonCommon},
        {false, 5, 2, 4, 99, P::CommonCommonCommon},
        {false, 3, 1, 0, 0, P::CommonCommonCommon},
        {false, 2, 1, 0, 0, P::CommonCommonRare},
        {false, 1, 2, 0, 0, P::CommonRareRare},
        {false, 1, 1, 0, 0, P::None},
        {false, 3, 0, 0, 0, P::CommonCommonCommon},
        {false, 2, 0, 1, 0, P::CommonCommonEpic},
        {false, 1, 0, 2, 0, P::CommonEpicEpic},
        {false, 2, 0, 0, 0, P::None},
        {false, 0, 3, 0, 0, P::RareRareRare},
        {false, 0, 2, 1, 0, P::RareRareEpic},
        {false, 0, 1, 2, 0, P::RareEpicEpic},
        {false, 0, 0, 3, 0, P::EpicEpicEpic},
        {false, 0, 2, 0, 0, P::None},
        {false, 0, 0, 2, 0, P::None},
    };
    for (const CompositionCase& c : cases) {
        // All rows share one EXPECT line, so the trace is what tells which of them failed.
        SCOPED_TRACE(testing::Message() << c.first << " " << c.common << "/" << c.rare << "/" << c.epic << " roll " << c.roll);
        EXPECT_EQ(CardDealsManager::ChooseComposition(c.first, c.common, c.rare, c.epic, c.roll), c.expected);
    }
    // The list has one entry per place, in the order of the places, so a rarity that fills two
    // places appears twice.
    EXPECT_EQ(CardDealsManager::Rarities(P::CommonEpicEpic),
              (std::vector<CardRarity>{CardRarity::Common, CardRarity::Epic, CardRarity::Epic}));
    EXPECT_TRUE(CardDealsManager::Rarities(P::None).empty());
}

TEST(CardDealsTexts, PriceGroupOffsetsAndTimeToMidnight) {
    // The offset follows the number of digits: three give 0, two give -16.2 and one gives -31.5.
    // The second argument is the position returned for a cost outside 1 to 999, as with 0 and 1000
    // here.
    EXPECT_FLOAT_EQ(CardDealWidget::CostRootX(120, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(CardDealWidget::CostRootX(45, 5.0f), -16.2f);
    EXPECT_FLOAT_EQ(CardDealWidget::CostRootX(8, 5.0f), -31.5f);
    EXPECT_FLOAT_EQ(CardDealWidget::CostRootX(0, 5.0f), 5.0f) << "any other cost keeps the position";
    EXPECT_FLOAT_EQ(CardDealWidget::CostRootX(1000, 5.0f), 5.0f);
    // From one hour upwards the text has hours and minutes, and leaves out minutes that are zero.
    // Below an hour it has minutes and seconds. Each number is padded to two digits.
    EXPECT_EQ(CardDealsManager::FormatUntilMidnight(TimeSpan(7, 5, 0)), "07h05m");
    EXPECT_EQ(CardDealsManager::FormatUntilMidnight(TimeSpan(3, 0, 0)), "03h");
    EXPECT_EQ(CardDealsManager::FormatUntilMidnight(TimeSpan(0, 42, 9)), "42m09s");
    EXPECT_EQ(CardDealsManager::FormatUntilMidnight(TimeSpan(0, 5, 7)), "05m07s");
}

// The fixture's catalogue has one locked Common (b), three locked Rares (c, s, w) and one locked
// Epic (d) besides an event-only Epic: every drawing is one Common, one Rare and one Epic.
class CardDealsTest : public cards_testing::CardsTest {
protected:
    // The base class comes first because it provides `features`, and the skin shop is switched on
    // before the manager starts. With local time set to UTC, the clock stands 30 seconds before
    // local midnight on whichever machine runs the test.
    void SetUp() override {
        CardsTest::SetUp();
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Utc());
        DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 23, 59, 30, engine::system::DateTimeKind::Utc));
        features->SkinShop.Config().IsEnabled = true;
        StartManager();
        wallet = &CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
    }
    // The clock and the time zone are global, so they are put back here; otherwise the date set by
    // one test would carry over into the next.
    void TearDown() override {
        DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
        CardsTest::TearDown();
    }

    // Starts the manager, or restarts it if one is running. It does not clear `refreshes` or
    // `loads`, so a test that wants only the events of the next start clears them beforehand.
    CardDealsManager& StartDeals() {
        if (deals) {
            engine::Object::Destroy(deals->gameObject());
            StepFrames(1);
        }
        deals = &CreateObject("CardDealsManager").AddComponent<CardDealsManager>();
        // Subscribed before the first frame is stepped, because the manager reports its drawing or
        // loading in that frame and a later handler would miss it. Assigning to `drawn` and
        // `loaded` also drops the subscriptions to the previous manager.
        drawn = deals->CardDealsRefreshed.Subscribe([this](bool complete) { refreshes.push_back(complete); });
        loaded = deals->CardDealsInitialized.Subscribe([this](bool complete) { loads.push_back(complete); });
        StepFrames(1);
        return *deals;
    }

    // The name must belong to a card of the catalogue, as the result of the lookup is used without
    // a check.
    std::string IdOf(const std::string& name) const { return manager->GetCardDataByName(name)->Settings().id; }
    void StopDeals() {
        engine::Object::Destroy(deals->gameObject());
        StepFrames(1);
        // Reset to null so that the next StartDeals does not destroy the same manager again.
        // StopDeals itself needs a running manager.
        deals = nullptr;
    }

    // An empty place in the pool becomes "", so the positions still match those of the deals.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& card : deals->CardDataPool) ids.push_back(card ? card->Settings().id : "");
        return ids;
    }

    CardDealsManager* deals = nullptr;
    CurrencyManager* wallet = nullptr;
    std::vector<bool> refreshes, loads;
    engine::Subscription drawn, loaded;
};

TEST_F(CardDealsTest, AFreshInstallationDrawsOneOfEachRarityAndKeepsThemForTheDay) {
    StartDeals();
    ASSERT_TRUE(deals->IsInitialized());
    EXPECT_EQ(refreshes, (std::vector<bool>{true}));
    const std::vector<std::string> first = Ids();
    ASSERT_EQ(first.size(), 3u);
    // The order of the places is fixed as Common, Rare, Epic. Only the Rare leaves a choice, among
    // three locked cards.
    EXPECT_EQ(first[0], IdOf("Coral"));
    EXPECT_TRUE(first[1] == IdOf("Marlin") || first[1] == IdOf("Duck") || first[1] == IdOf("Wing")) << first[1];
    EXPECT_EQ(first[2], IdOf("Brick")) << "the event-only Epic is never drawn";
    EXPECT_TRUE(deals->WereDealsRefreshed());
    EXPECT_EQ(engine::storage::KeyValueStore::GetString("LAST_CARD_DEALS", ""),
              "{\"items\":[\"" + first[0] + "\",\"" + first[1] + "\",\"" + first[2] + "\"]}");

    // A restart on the same day brings the same deals back.
    refreshes.clear();
    StartDeals();
    EXPECT_TRUE(refreshes.empty());
    // `loads` was not cleared before the restart, so its single entry also shows that the first
    // start drew without loading.
    EXPECT_EQ(loads, (std::vector<bool>{true}));
    EXPECT_EQ(Ids(), first);
}

TEST_F(CardDealsTest, DealsRedrawAtMidnightWhileRunningAndWhenTheClockMovesBack) {
    StartDeals();
    refreshes.clear();
    StepFrames(1);
    EXPECT_TRUE(refreshes.empty());
    DeviceClock::SetUtcNow(DateTime(2026, 3, 2, 0, 0, 1, engine::system::DateTimeKind::Utc));
    StepFrames(1);
    EXPECT_EQ(refreshes, (std::vector<bool>{true})) << "the first frame of the new day";
    EXPECT_EQ(deals->LastRefreshDate().Day(), 2);
    // One second after midnight 23:59:59 remain, and the format drops the seconds.
    EXPECT_EQ(deals->GetTimeSpanUntilMidnightFormatted(), "23h59m");
    StepFrames(3);
    EXPECT_EQ(refreshes.size(), 1u) << "once a day";

    // A clock moved back a day redraws as well, and the first start on a later day does.
    DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 12, 0, 0, engine::system::DateTimeKind::Utc));
    StepFrames(1);
    // Any change of date counts, not only a later one: the last drawing was on 2 March and the
    // clock now says 1 March.
    EXPECT_EQ(refreshes.size(), 2u);
    StopDeals();
    DeviceClock::SetUtcNow(DateTime(2026, 3, 5, 9, 0, 0, engine::system::DateTimeKind::Utc));
    refreshes.clear();
    StartDeals();
    EXPECT_EQ(refreshes, (std::vector<bool>{true}));
    // `loads` has not been cleared in this test, so neither of the two starts took over stored
    // deals.
    EXPECT_TRUE(loads.empty());
}

TEST_F(CardDealsTest, AStoredIdNoCardHasLeavesTheDealsIncomplete) {
    StartDeals();  // draws and stores today's date
    StopDeals();
    // Only the ids are replaced. The stored date is still today's, so the next start loads this
    // list instead of drawing a new one.
    const std::string stored = "{\"items\":[\"" + IdOf("Coral") + "\",\"gone\",\"" + IdOf("Brick") + "\"]}";
    engine::storage::KeyValueStore::SetString("LAST_CARD_DEALS", stored);
    StartDeals();
    EXPECT_EQ(loads, (std::vector<bool>{false}));
    // The unknown id leaves its place empty rather than moving Brick up, so a place keeps its
    // index.
    EXPECT_EQ(Ids(), (std::vector<std::string>{IdOf("Coral"), "", IdOf("Brick")}));
    EXPECT_FALSE(deals->IsCardPoolComplete());

    StopDeals();
    engine::storage::KeyValueStore::SetString("LAST_CARD_DEALS", "");
    loads.clear();
    StartDeals();
    EXPECT_EQ(loads, (std::vector<bool>{false}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "CardDealsManager: the card deals failed to load from \"LAST_CARD_DEALS\"; no deals today"));
}

TEST_F(CardDealsTest, BuyingADealSpendsItsPriceAndShowsItSoldOrTheToastWhenShort) {
    StartDeals();
    using Trevant::UISystem::Building::UiObject;
    engine::GameObject& section = UiObject("CardDealsView");
    // The section stays inactive until the toast and the three widgets are wired, so that the view
    // does not start with missing parts.
    section.SetActive(false);
    auto& view = section.AddComponent<CardDealsView>();
    engine::GameObject& toast = UiObject("Toast", &section);
    view.cantBuyToastCanvasGroup = &toast.AddComponent<engine::ui::CanvasGroup>();
    view.cantBuyToastText = &UiObject("Text", &toast).AddComponent<engine::ui::TextLabel>();
    view.cantBuyToastRectTransform = toast.GetComponent<engine::ui::RectTransform>();
    // Hidden at first, so that finding it active later proves the failed purchase showed it.
    toast.SetActive(false);
    std::vector<CardDealWidget*> widgets;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& tile = UiObject("Deal" + std::to_string(i), &section);
        auto& widget = tile.AddComponent<CardDealWidget>();
        widget.buyButton = &tile.AddComponent<engine::ui::Button>();
        widget.costRoot = UiObject("Cost", &tile).GetComponent<engine::ui::RectTransform>();
        widget.costText = &UiObject("CostText", &tile).AddComponent<engine::ui::TextLabel>();
        widget.purchasedText = &UiObject("Purchased", &tile).AddComponent<engine::ui::TextLabel>();
        // Both lists are filled in the same order, so index 2 is the same widget in each and shows
        // the deal in place 2, the Epic.
        view.cardDealWidgets.emplace_back(&widget);
        widgets.push_back(&widget);
    }
    int disabled = 0;
    // `hidden` holds the subscription for the rest of the test; the handler writes to the local
    // `disabled`.
    auto hidden = view.MustDisableView.Subscribe([&] { ++disabled; });
    section.SetActive(true);
    StepFrames(1);
    ASSERT_EQ(widgets[2]->CardData(), deals->CardDataPool[2]);
    EXPECT_EQ(widgets[2]->costText->text(), "80");
    EXPECT_FLOAT_EQ(widgets[2]->costRoot->anchoredPosition().x, -16.2f);

    // One gem short of the price of 80. The single gem added further down makes the balance
    // exactly 80, which is enough and leaves 0.
    wallet->AddBalance(CurrencyType::Gems, 79, Tracking::TransactionPlacement::cheat);
    widgets[2]->Callback_OnBuyButtonClicked();
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 79) << "nothing is spent";
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_EQ(view.cantBuyToastText->text(), "Not enough gems");
    EXPECT_FALSE(deals->CardDataPool[2]->IsUnlocked());

    wallet->AddBalance(CurrencyType::Gems, 1, Tracking::TransactionPlacement::cheat);
    widgets[2]->Callback_OnBuyButtonClicked();
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    EXPECT_TRUE(deals->CardDataPool[2]->IsUnlocked());
    EXPECT_FALSE(widgets[2]->buyButton->interactable()) << "sold";
    EXPECT_TRUE(widgets[2]->purchasedText->gameObject().activeSelf());
    EXPECT_EQ(deals->CardDataPool.size(), 3u) << "a sold deal stays until the next day";
    // Five item cards were locked at the start, one Common, three Rares and one Epic. The sale
    // leaves four, so the view is not asked to disable itself.
    EXPECT_EQ(disabled, 0) << "four locked item cards are still left";
}

}  // namespace
