#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cards/CurrencyCardSettings.h"
#include "cards/drop/BasicCardDropEngine.h"
#include "cards/drop/ClashCardDropEngine.h"
#include "cards/drop/RarityCardDropEngine.h"
#include "platform/json/Json.h"
#include "platform/runtime/Random.h"
#include "tests/cards/CardsFixture.h"

namespace {

using cards_testing::CardsTest;
using Trevant::Features::Cards::CardDataWrapper;
using Trevant::Features::Cards::CardDropType;
using Trevant::Features::Cards::CardDrop::BasicCardDropEngine;
using Trevant::Features::Cards::CardDrop::CardDropConfiguration;
using Trevant::Features::Cards::CardDrop::ClashCardDropConfiguration;
using Trevant::Features::Cards::CardDrop::ICardDropEngine;
using Trevant::Features::Cards::CardDrop::RarityCardDropEngine;

std::vector<std::string> Ids(const ICardDropEngine::Drop& drop) {
    std::vector<std::string> ids;
    for (const CardDataWrapper& entry : drop) ids.push_back(entry.CardData->Settings().id);
    return ids;
}

using BasicEngineTest = CardsTest;

TEST_F(BasicEngineTest, APackOfThreeTriesOneSlotAsANewCardThenShuffles) {
    StartManager();
    BasicCardDropEngine engine(manager->ItemCards());
    bool lockedLater = false;
    for (int pack = 0; pack < 40; ++pack) {
        const auto drop = engine.DropCards(3, CardRarity::Epic);
        ASSERT_TRUE(drop.has_value());
        // Every kind has owned and new cards, so no slot comes back empty.
        ASSERT_EQ(drop->size(), 3u);
        int locked = 0;
        for (std::size_t i = 0; i < drop->size(); ++i) {
            const CardDataWrapper& entry = (*drop)[i];
            EXPECT_EQ(entry.DropType, CardDropType::Free);
            EXPECT_FALSE(entry.CardData->Settings().onlyGivenInEvents);
            if (!entry.CardData->IsUnlocked()) {
                ++locked;
                lockedLater = lockedLater || i > 0;
            }
        }
        EXPECT_EQ(locked, 1);
    }
    EXPECT_TRUE(lockedLater);
    EXPECT_FALSE(engine.DropBonus(CardRarity::Epic).has_value());
}

TEST_F(BasicEngineTest, ANewCardSlotFallsBackToAnOwnedCardOfAFreshKind) {
    StartManager(Catalogue(R"({"_characters": [{"_id": "a", "_defaultCardCount": 1}]})"));
    BasicCardDropEngine engine(manager->ItemCards());
    // A pack of one has one new-card slot ([1, 1) gives 1). It rolls floaties, which have none, and
    // falls back to a fresh roll: characters, which hold the owned card.
    engine::Random::Script({0.5, 0.1});
    EXPECT_EQ(Ids(*engine.DropCards(1, CardRarity::Common)), (std::vector<std::string>{"character_1"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cannot drop card, no available cards found with type Floatie."));
    // Gliders for the fallback too: the slot is left out.
    engine::Random::Script({0.5, 0.9});
    EXPECT_TRUE(engine.DropCards(1, CardRarity::Common)->empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Cannot drop card, no available cards found with type Glider."));
}

class RarityEngineTest : public CardsTest {
protected:
    ICardDropEngine::Drop Drop(RarityCardDropEngine& engine, int count, CardRarity rarity) {
        const auto drop = engine.DropCards(count, rarity);
        EXPECT_TRUE(drop.has_value());
        return drop.value_or(ICardDropEngine::Drop{});
    }
    std::shared_ptr<CardDropConfiguration> Config(CardRarity rarity, int guaranteed, float itemChance) {
        auto config = std::make_shared<CardDropConfiguration>();
        config->CardPackDropConfigs.push_back({rarity, 5, guaranteed, itemChance, 0.5f, 0.0f, 0.0f});
        return config;
    }
};

TEST_F(RarityEngineTest, AnEpicPackGuaranteesAnEpicCardAndEndsWithIt) {
    StartManager();
    RarityCardDropEngine engine(manager->ItemCards(), manager->CurrencyCards(), Config(CardRarity::Epic, 1, 1.0f));
    struct Case {
        double kind;  // the draw among Character, Floatie, Glider, AdsFreePeriod
        const char* guaranteed;
    };
    // Brick is the new Epic character; there is no Epic floatie, so the Rare one steps in.
    for (const Case c : {Case{0.0, "character_4"}, Case{0.25, "floatie_2"}}) {
        // The first card: tried as an item (chance 1), of the scripted kind, the only candidate.
        engine::Random::Script({0.5, c.kind, 0.0});
        const ICardDropEngine::Drop drop = Drop(engine, 3, CardRarity::Epic);
        ASSERT_FALSE(drop.empty());
        EXPECT_EQ(drop.back().CardData->Settings().id, c.guaranteed);
        // The others are Common (no Rare or Epic chance), so sorting moved the first card last.
        for (std::size_t i = 0; i + 1 < drop.size(); ++i)
            EXPECT_EQ(drop[i].CardData->Settings().rarity, CardRarity::Common) << drop[i].CardData->Settings().id;
    }
    EXPECT_FALSE(engine.DropBonus(CardRarity::Epic).has_value());
}

TEST_F(RarityEngineTest, ItemsComeOncePerKindAndCurrenciesOnceEachSoAPackCanShrink) {
    StartManager();
    // Every card Common and tried as an item first: the only new Common item is Coral, and only
    // coins and gems have Common cards.
    RarityCardDropEngine engine(manager->ItemCards(), manager->CurrencyCards(), Config(CardRarity::Common, 5, 1.0f));
    for (int pack = 0; pack < 30; ++pack) {
        const ICardDropEngine::Drop drop = Drop(engine, 5, CardRarity::Common);
        EXPECT_LE(drop.size(), 3u);
        std::set<std::string> ids;
        for (const CardDataWrapper& entry : drop) {
            EXPECT_TRUE(ids.insert(entry.CardData->Settings().id).second);
            if (entry.CardData->Settings().type != CardType::Currency) {
                EXPECT_FALSE(entry.CardData->IsUnlocked());
            }
        }
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[Card Pack] Cannot drop currency card, no available currency types found."));
}

TEST_F(RarityEngineTest, AMissingEntryGivesAnEmptyPackAndNoneSearchesOnlyNone) {
    StartManager();
    RarityCardDropEngine engine(manager->ItemCards(), manager->CurrencyCards(), Config(CardRarity::None, 2, 0.5f));
    EXPECT_TRUE(Drop(engine, 3, CardRarity::Rare).empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[Card Pack] Cannot drop cards, no card pack drop config found for rarity Rare."));
    // No card has the rarity None: nothing is found, and nothing is searched at another rarity.
    EXPECT_TRUE(Drop(engine, 2, CardRarity::None).empty());
}

class ClashEngineTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        StartManager();
        adsFree = {manager->GetCardData("calm")};
    }
    ClashCardDropEngine Engine(const std::string& packs) {
        auto config = std::make_shared<ClashCardDropConfiguration>();
        EXPECT_TRUE(engine::json::Json::FromJson(R"({"_cardPackDropConfigs": )" + packs + "}", *config));
        config->Rebuild();
        return ClashCardDropEngine(manager->ItemCards(), manager->CurrencyCards(), adsFree, config);
    }
    static std::string ById(const char* id, int type) {
        return std::string(R"({"rewardId": ")") + id + R"(", "cardType": )" + std::to_string(type) + "}";
    }
    static std::string Random(int rarity, const char* types, const char* currencies = "[]") {
        return R"({"randomInRarity": true, "rarity": )" + std::to_string(rarity) + R"(, "availableTypes": )" + types +
               R"(, "availableCurrencies": )" + currencies + "}";
    }
    static std::string Slot(int chance, const std::string& rewards) {
        return R"({"activationChance": )" + std::to_string(chance) + R"(, "potentialRewards": [)" + rewards + "]}";
    }
    static std::string Weighted(int weight, const std::string& reward) {
        return R"({"weight": )" + std::to_string(weight) + R"(, "reward": )" + reward + "}";
    }
    ClashCardDropEngine::Cards adsFree;
};

TEST_F(ClashEngineTest, GuaranteedRewardsThenFiredSlotsInDefinitionOrder) {
    ClashCardDropEngine engine = Engine(
        "[{\"packType\": 2, \"guaranteedRewards\": [" + ById("character_1", 0) + ", " + Random(1, "[3]", "[1]") + ", " +
        ById("calm", 4) + "], \"bonusSlots\": [" + Slot(100, Weighted(1, Random(2, "[2]"))) + ", " +
        Slot(100, Weighted(0, ById("floatie_1", 1)) + ", " + Weighted(2, ById("currency_3", 3))) + "]}]");
    // A card by id comes owned or not; random ones are new cards of the rarity.
    const std::vector<std::string> pack{"character_1", "currency_1", "calm", "glider_2", "currency_3"};
    EXPECT_EQ(Ids(*engine.DropCards(5, CardRarity::Rare)), pack);
    const auto again = engine.DropCards(1, CardRarity::Rare);
    EXPECT_EQ(Ids(*again), pack);
    for (const CardDataWrapper& entry : *again) EXPECT_FALSE(entry.IsBonus());
}

TEST_F(ClashEngineTest, SlotsFireBelowTheirChanceAndWeightlessSlotsAddNothing) {
    ClashCardDropEngine engine = Engine("[{\"packType\": 1, \"bonusSlots\": [" + Slot(100, Weighted(1, ById("glider_1", 2))) +
                                        ", " + Slot(100, Weighted(0, ById("glider_2", 2))) + ", " + Slot(100, "") + "]}]");
    // A 100 % slot misses only when r is exactly 1.
    engine::Random::Script({1.0});
    EXPECT_EQ(Ids(*engine.DropCards(1, CardRarity::Common)), std::vector<std::string>{});
    engine::Random::Script({0.999, 0.0});
    EXPECT_EQ(Ids(*engine.DropCards(1, CardRarity::Common)), std::vector<std::string>{"glider_1"});
    // A slot of chance 0 never fires.
    ClashCardDropEngine never = Engine("[{\"packType\": 1, \"bonusSlots\": [" + Slot(0, Weighted(1, ById("glider_1", 2))) + "]}]");
    engine::Random::Script({0.0});
    EXPECT_TRUE(never.DropCards(1, CardRarity::Common)->empty());
}

TEST_F(ClashEngineTest, ARandomRewardStaysWithinItsKindAndRarity) {
    ClashCardDropEngine engine = Engine("[{\"packType\": 3, \"guaranteedRewards\": [" + Random(3, "[0]") + "]}]");
    EXPECT_EQ(Ids(*engine.DropCards(1, CardRarity::Epic)), std::vector<std::string>{"character_4"});
    // With Brick owned the only other Epic character is for events: nothing, no lower rarity.
    manager->AddCardCount("character_4");
    EXPECT_TRUE(engine.DropCards(1, CardRarity::Epic)->empty());
}

TEST_F(ClashEngineTest, TheExtraSlotOffersAVideoCardOrAPickOfTwo) {
    auto extra = [this](int chance, int type) {
        return Engine("[{\"packType\": 1, \"extraBonusSlot\": {\"activationChance\": " + std::to_string(chance) +
                      ", \"potentialRewards\": [{\"weight\": 1, \"type\": " + std::to_string(type) + ", \"reward\": " +
                      ById("floatie_2", 1) + ", \"secondReward\": " + ById("glider_2", 2) + "}]}}]");
    };
    ClashCardDropEngine pick = extra(100, 3);
    const auto picked = pick.DropBonus(CardRarity::Common);
    EXPECT_EQ(Ids(*picked), (std::vector<std::string>{"floatie_2", "glider_2"}));
    for (const CardDataWrapper& entry : *picked) EXPECT_EQ(entry.DropType, CardDropType::Pick);
    ClashCardDropEngine video = extra(100, 2);
    const auto watched = video.DropBonus(CardRarity::Common);
    ASSERT_EQ(Ids(*watched), std::vector<std::string>{"floatie_2"});
    EXPECT_TRUE(watched->front().IsBonus());
    EXPECT_EQ(watched->front().DropType, CardDropType::RV);
    // Not fired: an empty list, not none.
    ClashCardDropEngine idle = extra(0, 3);
    const auto nothing = idle.DropBonus(CardRarity::Common);
    ASSERT_TRUE(nothing.has_value());
    EXPECT_TRUE(nothing->empty());
    // No definition for the rarity: none, with an error.
    EXPECT_FALSE(idle.DropCards(1, CardRarity::Epic).has_value());
    EXPECT_FALSE(idle.DropBonus(CardRarity::Epic).has_value());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Pack definition for Epic not found!"));
}

}  // namespace
