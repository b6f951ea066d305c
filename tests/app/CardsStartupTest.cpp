#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "app/GameStartup.h"
#include "cards/CardManager.h"
#include "cards/drop/ClashCardDropEngine.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "race/PlayerProfile.h"
#include "race/PlayerProfileGenerator.h"

namespace {

using Trevant::Features::Cards::CardManager;

class CardsStartupTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { engine::storage::KeyValueStore::UseInMemory(); }
    void TearDown() override { engine::storage::KeyValueStore::SetCurrent(nullptr); }

    CardManager& Start() {
        EXPECT_TRUE(GameStartup::Run(world(), [](float) {}).gameLoaded);
        StepFrames(5);
        CardManager* cards = CardManager::Instance();
        EXPECT_NE(cards, nullptr);
        return *cards;
    }
};

// The game's catalogue is loaded with the "Game" scene, the player wears the selected cards and
// the collection is kept in the save from one start to the next.
TEST_F(CardsStartupTest, TheGameStartsTheCollectionAndThePlayerWearsTheSelectedCards) {
    CardManager& cards = Start();
    EXPECT_EQ(cards.ItemCards().size(), 12u);
    EXPECT_EQ(cards.CurrencyCards().size(), 9u);
    // The default remote records switch the timed chests on: their engine fills the packs.
    ASSERT_NE(cards.CardDropEngine(), nullptr);
    EXPECT_EQ(typeid(*cards.CardDropEngine()), typeid(ClashCardDropEngine));

    const auto& profile = PlayerProfileGenerator::playerProfile.get();
    ASSERT_NE(profile, nullptr);
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider}) {
        const auto selected = cards.GetSelectedCard(type);
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(profile->GetCard(type), selected);
        EXPECT_TRUE(cards.GetView(selected->Settings().id).view) << selected->Settings().id;
    }
    EXPECT_EQ(cards.GetSelectedCard(CardType::Character)->Settings().id, "character_1");
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;

    cards.AddCardCount("character_6", 1);
    ResetWorld();
    CardManager& again = Start();
    EXPECT_EQ(again.GetSelectedCard(CardType::Character)->Settings().id, "character_6");
    EXPECT_EQ(again.GetCardData("character_6")->CardCount(), 1);
    EXPECT_EQ(PlayerProfileGenerator::playerProfile.get()->GetCard(CardType::Character)->Settings().id, "character_6");
}

}  // namespace
