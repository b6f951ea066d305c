/*
 * Drives one CurrencyManager component in a test world and checks each balance change from three
 * sides: the integer kept in KeyValueStore, the CurrencyBalanceChanged event, and the
 * "item_transaction" analytics event. SetUp swaps in an in-memory store before the component is
 * added, then subscribes a handler that records what is raised. Tests prefill a balance or start
 * from nothing, call the manager, and compare the three. They also cover the exceptions: currency
 * types without a balance, cheat placements, and balances at either end of their range.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Errors.h"

namespace {

using engine::storage::KeyValueStore;
using Tracking::TransactionPlacement;

class CurrencyManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        KeyValueStore::UseInMemory();
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        // The handler captures the fixture, so the subscription is kept in a member and dropped in
        // TearDown, while raised still exists.
        changes = wallet->CurrencyBalanceChanged.Subscribe(
            [this](CurrencyType type, int delta, engine::Transform* origin) { raised.emplace_back(type, delta, origin); });
    }
    void TearDown() override { changes.Reset(); }

    // Returns pointers to the recorded events of this one kind, in the order they were sent; other
    // analytics kinds do not disturb the counts.
    std::vector<const engine::kit::AnalyticsEvent*> Transactions() {
        return KelmorTarvo::Kit().GetAnalytics().EventsOfKind("item_transaction");
    }

    CurrencyManager* wallet = nullptr;
    engine::Subscription changes;
    std::vector<std::tuple<CurrencyType, int, engine::Transform*>> raised;
};

TEST_F(CurrencyManagerTest, GainIsStoredReportedAndRaisedWithItsOrigin) {
    // Starting from 100 keeps the new balance (150) apart from the quantity gained (50), so a
    // mix-up of the two would show.
    KeyValueStore::SetInt("Currency_Balance_Coins", 100);
    engine::Transform& origin = CreateObject("Origin").transform();

    wallet->AddBalance(CurrencyType::Coins, 50, TransactionPlacement::level_end, &origin);

    EXPECT_EQ(KeyValueStore::GetInt("Currency_Balance_Coins"), 150);
    // Asserted rather than expected, because the next line indexes the vector.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], std::make_tuple(CurrencyType::Coins, 50, &origin));
    const auto transactions = Transactions();
    ASSERT_EQ(transactions.size(), 1u);
    const auto& line = transactions[0]->line;
    EXPECT_EQ(line["itemName"], "coins");
    EXPECT_EQ(line["itemType"], "soft_currency");
    EXPECT_EQ(line["transactionType"], "In");
    EXPECT_EQ(line["nbUnits"], 50);
    EXPECT_EQ(line["balance"], 150.0);
    EXPECT_EQ(line["placement"], "level_end");
    EXPECT_TRUE(line["subPlacement"].is_null()) << "the NULL sub-placement is sent as none";
}

TEST_F(CurrencyManagerTest, SpendingFloorsAtZeroAndReportsTheQuantityAsked) {
    KeyValueStore::SetInt("Currency_Balance_Gems", 20);

    // Taking 30 from 20 leaves 0, yet the event still carries -30 and the transaction 30 units:
    // both report the quantity asked, not the 20 actually removed.
    wallet->RemoveBalance(CurrencyType::Gems, 30, TransactionPlacement::gem_revive);

    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    ASSERT_EQ(raised.size(), 1u);
    // No origin was passed, so the event carries a null one.
    EXPECT_EQ(raised[0], std::make_tuple(CurrencyType::Gems, -30, static_cast<engine::Transform*>(nullptr)));
    const auto transactions = Transactions();
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0]->line["transactionType"], "Out");
    EXPECT_EQ(transactions[0]->line["nbUnits"], 30);
    EXPECT_EQ(transactions[0]->line["balance"], 0.0);
    EXPECT_EQ(transactions[0]->line["itemType"], "hard_currency");
}

TEST_F(CurrencyManagerTest, EachBalanceHasItsOwnKeyAndEnoughIsInclusive) {
    wallet->AddBalance(CurrencyType::SkipIts, 2, TransactionPlacement::skipit_introduction);
    wallet->AddBalance(CurrencyType::XP, 7, TransactionPlacement::level_end);
    wallet->RemoveBalance(CurrencyType::SkipIts, 1, TransactionPlacement::skipit);

    EXPECT_EQ(KeyValueStore::GetInt("Currency_Balance_SkipIts"), 1);
    EXPECT_EQ(KeyValueStore::GetInt("Currency_Balance_XP"), 7);
    EXPECT_TRUE(wallet->IsEnoughBalance(CurrencyType::XP, 7));
    EXPECT_FALSE(wallet->IsEnoughBalance(CurrencyType::XP, 8));
    // The lookup by analytics item reaches the same balance as the lookup by currency type.
    EXPECT_EQ(wallet->GetBalance(Tracking::TransactionItem::xp), 7);
    std::vector<int> deltas;
    for (const auto& change : raised) deltas.push_back(std::get<1>(change));
    // One event serves all currencies, so the deltas stand in call order: 2 SkipIts, 7 XP, then -1
    // SkipIts.
    EXPECT_EQ(deltas, (std::vector<int>{2, 7, -1}));
    // Index 1 is the XP gain, the second call; XP is reported as neither soft nor hard currency.
    EXPECT_EQ(Transactions()[1]->line["itemType"], "other");
}

TEST_F(CurrencyManagerTest, TypeWithoutBalanceChangesAndReportsNothing) {
    wallet->AddBalance(CurrencyType::RV, 1, TransactionPlacement::shop);
    wallet->RemoveBalance(CurrencyType::IAP, 1, TransactionPlacement::shop);

    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CurrencyManager: CurrencyType RV is not found"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CurrencyManager: CurrencyType IAP is not found"));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Transactions().empty());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Time), 0);
    // A type without a balance counts as holding 0, so 0 is enough and 1 is not.
    EXPECT_TRUE(wallet->IsEnoughBalance(CurrencyType::None, 0));
    EXPECT_FALSE(wallet->IsEnoughBalance(CurrencyType::None, 1));
    // The conversion throws for such a type, whereas adding and removing only log an error.
    EXPECT_THROW(CurrencyManager::CurrencyTypeToTransactionItem(CurrencyType::RV),
                 engine::system::ArgumentOutOfRangeError);
}

TEST_F(CurrencyManagerTest, CheatGrantChangesTheBalanceWithoutTransaction) {
    // Setting 500 and then adding 5 raises two events, but the cheat placement keeps both out of
    // the transactions.
    wallet->SetBalance(CurrencyType::Coins, 500, TransactionPlacement::cheat);
    wallet->AddBalance(CurrencyType::Coins, 5, TransactionPlacement::cheat);

    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 505);
    EXPECT_TRUE(Transactions().empty());
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(std::get<1>(raised[0]), 500) << "a debug set is reported as a gain of the new balance";
}

TEST_F(CurrencyManagerTest, GainsStopAtTheLargestBalance) {
    // Only 47 units fit below the int maximum of 2147483647, so adding 100 must stop there instead
    // of wrapping to a negative balance.
    KeyValueStore::SetInt("Currency_Balance_Coins", 2147483600);
    wallet->AddBalance(CurrencyType::Coins, 100, TransactionPlacement::level_end);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 2147483647);
}

}  // namespace
