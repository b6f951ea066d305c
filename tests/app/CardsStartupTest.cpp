/*
 * Boots the whole game on an in-memory save and checks the card collection that results. Start
 * loads the game, steps a few frames and hands back the CardManager singleton, from which both
 * tests read. The first test then resets the world and starts again, relying on the store from
 * SetUp to carry the collection across. The second changes a remote record before starting, then
 * opens the collection through the navigation bar and compares its grids and totals with the
 * manager's data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "app/GameStartup.h"
#include "cards/CardManager.h"
#include "cards/CardScreen.h"
#include "cards/CardStatsView.h"
#include "cards/CardView.h"
#include "cards/drop/ClashCardDropEngine.h"
#include "platform/kit/PublisherKit.h"
#include "platform/render/Camera.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/ScrollGrid.h"
#include "race/PlayerProfile.h"
#include "race/PlayerProfileGenerator.h"
#include "racers/camera/CameraController.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/tabs/TabBarView.h"

namespace {

using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardManager;
using Trevant::Features::Cards::CardScreen;

class CardsStartupTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { engine::storage::KeyValueStore::UseInMemory(); }
    // Drops the in-memory store, so that cards added by one test do not reach the next.
    void TearDown() override { engine::storage::KeyValueStore::SetCurrent(nullptr); }

    // Uses EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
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
    // Through the dereferenced pointer, typeid compares the object's exact runtime class, so a
    // subclass of the expected engine would fail too.
    EXPECT_EQ(typeid(*cards.CardDropEngine()), typeid(ClashCardDropEngine));

    const auto& profile = PlayerProfileGenerator::playerProfile.get();
    ASSERT_NE(profile, nullptr);
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider}) {
        const auto selected = cards.GetSelectedCard(type);
        ASSERT_NE(selected, nullptr);
        // The profile must hold the very card object the manager has selected, not an equal one.
        EXPECT_EQ(profile->GetCard(type), selected);
        EXPECT_TRUE(cards.GetView(selected->Settings().id).view) << selected->Settings().id;
    }
    EXPECT_EQ(cards.GetSelectedCard(CardType::Character)->Settings().id, "character_1");
    // Fails on a logged line of error level or above, so a problem during loading shows up even
    // when the checks above pass.
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;

    // Nothing here selects character_6 by hand, yet the second start expects it to be worn. Adding
    // its first copy therefore has to lead to its selection as well as to a saved count of 1.
    cards.AddCardCount("character_6", 1);
    // The reset ends the world that `cards` came from, so from here on only `again` is read.
    ResetWorld();
    CardManager& again = Start();
    EXPECT_EQ(again.GetSelectedCard(CardType::Character)->Settings().id, "character_6");
    EXPECT_EQ(again.GetCardData("character_6")->CardCount(), 1);
    EXPECT_EQ(PlayerProfileGenerator::playerProfile.get()->GetCard(CardType::Character)->Settings().id, "character_6");
}

// With the skin shop off the Cards tab opens the collection: every item card in the pooled grid of
// its kind, the open tab's grid sorted, the worn items' stats summed and the camera on the showcase.
TEST_F(CardsStartupTest, WithTheSkinShopOffTheCardsTabOpensTheCollectionInThreeGrids) {
    auto& records = world().Service<engine::kit::PublisherKit>().Records();
    // Set before Start, because the record has to be in place when the game loads and decides what
    // the Cards tab opens.
    ASSERT_TRUE(records.SetRecordJson("SkinShopRemoteConfig", R"({"IsEnabled":false})"));
    CardManager& cards = Start();
    auto* ui = Trevant::UISystem::UIManager::Instance();
    auto* screen = ui->GetScreen<CardScreen>();
    ASSERT_NE(screen, nullptr);
    Trevant::UISystem::Navigation::NavigationBar::Instance()->OpenTab<CardScreen>();
    StepSeconds(3.0);
    EXPECT_EQ(ui->CurrentScreen(), screen);

    std::size_t total = 0;
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider}) {
        engine::ui::ScrollGrid* grid = screen->GetScrollRect(type);
        ASSERT_NE(grid, nullptr);
        int ofKind = 0;
        // Counts the cards of this kind from the manager's list, independently of the grid.
        for (const auto& card : cards.ItemCards()) ofKind += card->Settings().type == type ? 1 : 0;
        EXPECT_EQ(grid->itemCount(), ofKind);
        total += static_cast<std::size_t>(ofKind);
    }
    // The three kinds together must cover the catalogue; an item card of some other kind would
    // appear in no grid and leave the sum short.
    EXPECT_EQ(total, cards.ItemCards().size());

    ASSERT_EQ(screen->tabBarView->GetActiveTabIndex(), 0);
    const engine::ui::ScrollGrid& characters = *screen->charactersScrollRect;
    // Compares each card with the one before it. A result of 0 is accepted, so cards that tie may
    // stand in either order.
    for (std::size_t i = 1; i < characters.items().size(); ++i)
        EXPECT_LE(CardScreen::CompareCards(static_cast<const CardData&>(*characters.items()[i - 1]),
                                           static_cast<const CardData&>(*characters.items()[i])),
                  0);
    ASSERT_FALSE(characters.activeViews().empty());
    // The grid pools its views, so there may be fewer of them than cards; each active one must
    // have a card bound to it.
    for (engine::ui::GridItemView* view : characters.activeViews())
        EXPECT_NE(static_cast<Trevant::Features::Cards::CardView*>(view)->Card(), nullptr);

    // Adds up the three worn cards, so speeds of 3, 4 and 5 would have to show as 12.
    int speed = 0;
    for (const CardType type : {CardType::Character, CardType::Floatie, CardType::Glider})
        speed += cards.GetSelectedCard(type)->Stats().Speed();
    EXPECT_EQ(screen->cumulativeStatsView->SpeedValue(), speed);
    EXPECT_EQ(CameraController::Instance()->MainCamera()->fieldOfView(), CardScreen::CameraFieldOfView);
}

}  // namespace
