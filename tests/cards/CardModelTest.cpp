/*
 * Checks the rules of single cards without a manager: copies needed, upgrade cost, stat growth,
 * storage, and how currency and ads-free cards differ from item cards. The formulas read the Cards
 * feature record when they are called, so a test can change the record and see new results at
 * once. A CardData writes its level and copies to KeyValueStore under keys that contain its id,
 * and a second one built from the same settings picks them up again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/AdsFreePeriodCardSettings.h"
#include "cards/CardData.h"
#include "cards/CardDataTypeExtensions.h"
#include "cards/CardStats.h"
#include "cards/CurrencyCardSettings.h"
#include "cards/ItemCardSettings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Errors.h"
#include "tests/cards/CardsFixture.h"

namespace {

using cards_testing::CardsTest;
using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardDataType;
using Trevant::Features::Cards::CardDataTypeExtensions;
using Trevant::Features::Cards::CardStats;

// Builds a definition of the requested settings class. With the default count of 0 the card starts
// without copies. The base stats 15, 25 and 5 all land on a half at level 2 (16.5, 27.5 and 5.5),
// so they show how rounding works.
template <class Settings = ItemCardSettings>
std::shared_ptr<Settings> Definition(const char* id, CardType type, int defaultCount = 0) {
    auto settings = std::make_shared<Settings>();
    settings->id = id;
    settings->type = type;
    settings->defaultCardCount = defaultCount;
    settings->baseStats = CardStats(15, 25, 5);
    return settings;
}

using CardModelTest = CardsTest;

TEST_F(CardModelTest, CopiesNeededAndUpgradeCostFollowTheDefaultRecord) {
    // The values match level to the power 1.5, rounded: level 3 gives 5.196 and so 5, level 6
    // gives 14.70 and so 15.
    const int need[] = {1, 3, 5, 8, 11, 15, 19, 23, 27, 32, 36, 42, 47, 52, 58};
    // The values match 300 times level to the power 1.05, cut down to full hundreds: level 3 gives
    // about 951 and so 900.
    const int cost[] = {300, 600, 900, 1200, 1600, 1900, 2300, 2600, 3000, 3300, 3700, 4000, 4400, 4700, 5100};
    for (int level = 1; level <= 15; ++level) {
        EXPECT_EQ(CardData::CalculateCardCountForLevelUp(level), need[level - 1]) << level;
        EXPECT_EQ(CardData::CalculateUpgradeCost(level), cost[level - 1]) << level;
    }
    // Another record: the base multiplies the single-precision power before rounding.
    auto& record = features->Cards.Config();
    record.BaseCardCountRequirement = 2;
    record.BaseCardUpgradePrice = 1000;
    EXPECT_EQ(CardData::CalculateCardCountForLevelUp(2), 6);   // 2 x 2.828 = 5.66
    EXPECT_EQ(CardData::CalculateUpgradeCost(2), 2000);        // 2070 cut to hundreds
}

TEST_F(CardModelTest, StatsGrowATenthALevelRoundedHalfToEven) {
    struct Case {
        int level, base, stat;
    };
    // The growth is a tenth of the base per level and does not compound. Level 15 means a factor
    // of 2.4, so 5 becomes 12 and 3 becomes 7 (7.2). At level 2, 16.5 goes to the even 16 and 27.5
    // to the even 28.
    const Case cases[] = {{1, 15, 15}, {2, 15, 16}, {2, 25, 28}, {2, 5, 6}, {15, 5, 12}, {15, 3, 7}, {15, 10, 24}};
    for (const Case& c : cases) {
        // The inner object holds the authored numbers; the outer one takes it as its base and
        // works out the stats for the level.
        const CardStats stats(CardStats(c.base, c.base, c.base), c.level);
        EXPECT_EQ(stats.Speed(), c.stat) << c.level << " " << c.base;
        EXPECT_EQ(stats.Airtime(), c.stat) << c.level << " " << c.base;
    }
    // Authored stats have no base and stay as they are.
    CardStats authored(1, 2, 3);
    authored.Upgrade(5);
    EXPECT_EQ(authored.Strength(), 2);
}

TEST_F(CardModelTest, AnUpgradeKeepsTheCopiesAndIsStored) {
    auto card = std::make_shared<CardData>(Definition("x", CardType::Character, 1));
    std::vector<bool> updates;
    // The returned subscription is kept in a variable so that it lasts for the whole test.
    auto subscription = card->Updated.Subscribe([&](CardData&, bool upgraded) { updates.push_back(upgraded); });
    EXPECT_TRUE(card->IsUnlocked());
    EXPECT_EQ(card->Level(), 1);
    EXPECT_EQ(card->CardCountForLevelUp(), 1);
    ASSERT_TRUE(card->CanUpgrade());

    card->Upgrade();
    EXPECT_EQ(card->Level(), 2);
    EXPECT_EQ(card->CardCount(), 1);
    EXPECT_EQ(card->CardCountForLevelUp(), 3);  // in total, not three more
    EXPECT_EQ(card->UpgradeCost(), 600);
    EXPECT_EQ(card->Stats().Speed(), 16);
    EXPECT_FALSE(card->CanUpgrade());
    card->AddCardCount(2);
    EXPECT_TRUE(card->CanUpgrade());
    // True marks an upgrade, false a mere change of the copies.
    EXPECT_EQ(updates, (std::vector<bool>{true, false}));

    EXPECT_EQ(engine::storage::KeyValueStore::GetInt("CardData_x_Level"), 2);
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt("CardData_x_CardCount"), 3);
    // Another start reads the stored state.
    const CardData again(card->SettingsPtr());
    EXPECT_EQ(again.Level(), 2);
    EXPECT_EQ(again.CardCount(), 3);
    EXPECT_EQ(again.UpgradeCost(), 600);
}

TEST_F(CardModelTest, TheHighestLevelAndTheCardUpgradeMode) {
    // A hundred copies keep the fourteen upgrades from ever waiting: the largest need on the way
    // is 52, at level 14.
    auto card = std::make_shared<CardData>(Definition("x", CardType::Glider, 100));
    for (int i = 1; i < 15; ++i) card->Upgrade();
    EXPECT_TRUE(card->IsMaxLevel());
    EXPECT_TRUE(card->IsMaxCardCount());  // 100 of the 58 needed at level 15
    EXPECT_FALSE(card->CanUpgrade());

    auto& skinShop = features->SkinShop.Config();
    skinShop.IsEnabled = true;
    skinShop.UseCardUpgrade = true;
    // In this mode neither limit holds: the first card is at the highest level already, and the
    // second has no copies.
    EXPECT_TRUE(card->CanUpgrade());
    EXPECT_TRUE(CardData(Definition("none", CardType::Glider)).CanUpgrade());
}

TEST_F(CardModelTest, CurrencyAndAdsFreeCards) {
    auto currency = std::make_shared<CardData>(Definition<CurrencyCardSettings>("coins", CardType::Currency));
    // Unlocked in spite of a count of 0, because a currency card does not depend on copies.
    EXPECT_TRUE(currency->IsUnlocked());
    EXPECT_EQ(currency->DataType(), CardDataType::Currency);
    currency->AddCardCount(3);
    currency->SetSelected(true);
    EXPECT_EQ(currency->CardCount(), 0);
    EXPECT_FALSE(currency->IsSelected());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cannot add card count to currency card."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cannot select currency card."));
    // The refused copies must not reach the store either.
    EXPECT_FALSE(engine::storage::KeyValueStore::HasKey("CardData_coins_CardCount"));

    auto adsFree = std::make_shared<CardData>(Definition<AdsFreePeriodCardSettings>("calm", CardType::AdsFreePeriod));
    // Ads-free cards follow copies as item cards do: locked at 0, unlocked with the first one.
    EXPECT_FALSE(adsFree->IsUnlocked());
    EXPECT_EQ(adsFree->DataType(), CardDataType::AdsFreePeriod);
    adsFree->AddCardCount(1);
    EXPECT_TRUE(adsFree->IsUnlocked());
}

TEST(CardDataTypeExtensions, KindsToDataTypes) {
    EXPECT_EQ(CardDataTypeExtensions::ToCardDataType(CardType::Floatie), CardDataType::Item);
    EXPECT_EQ(CardDataTypeExtensions::ToCardDataType(CardType::Currency), CardDataType::Currency);
    EXPECT_EQ(CardDataTypeExtensions::ToCardDataType(CardType::AdsFreePeriod), CardDataType::AdsFreePeriod);
    // The cast makes a value outside the handled kinds; the conversion throws instead of falling
    // back to a data type.
    EXPECT_THROW(CardDataTypeExtensions::ToCardDataType(static_cast<CardType>(9)),
                 engine::system::ArgumentOutOfRangeError);
}

}  // namespace
