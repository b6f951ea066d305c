/*
 * Runs a CardManager through starts, selections, copies, unlocks, upgrades and drops, and checks
 * the cards, the wallet, the stored keys and the events. Feature records and drop tables are
 * filled before StartManager, because the remote card text is applied and the drop engine chosen
 * at start. Some flags are looked at again later, so a test can change them on a running manager.
 * A second StartManager plays a restart, with KeyValueStore carrying selection, copies and levels
 * across. Listen comes after the start, as it subscribes to the manager that exists at that
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "cards/drop/BasicCardDropEngine.h"
#include "cards/drop/ClashCardDropEngine.h"
#include "cards/drop/RarityCardDropEngine.h"
#include "core/currency/TransactionPlacement.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/cards/CardsFixture.h"

namespace {

using cards_testing::CardsTest;
using Trevant::Features::Cards::CardDataWrapper;
using Trevant::Features::Cards::CardDropType;
using Trevant::Features::Cards::CardManager;
using KeyValueStore = engine::storage::KeyValueStore;

// A null card becomes "none", so a failed lookup shows up as a readable mismatch instead of a null
// access.
std::string Id(const CardManager::Card& card) { return card ? card->Settings().id : std::string("none"); }

class CardManagerTest : public CardsTest {
protected:
    // What the manager raised, in order: "selected x", "updated x", "unlocked x", "upgraded x".
    void Listen() {
        // Earlier subscriptions are let go first, so that a second call does not record an event
        // twice.
        subscriptions.clear();
        // The handler copies `what` because it outlives both this lambda and its argument. Each
        // event is kept as one line of text, which lets a test compare kind, card and order in one
        // go.
        auto add = [this](engine::Event<const CardManager::Card&>& event, std::string what) {
            subscriptions.push_back(event.Subscribe([this, what](const CardManager::Card& card) {
                events.push_back(what + " " + Id(card));
            }));
        };
        add(manager->OnCardSelected, "selected");
        add(manager->OnCardUpdated, "updated");
        add(manager->OnCardUnlocked, "unlocked");
        add(manager->OnSelectedCardUpgraded, "upgraded");
    }
    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it, so the subscriptions go before the
    // vector their handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(CardManagerTest, AFirstStartSelectsTheFirstOwnedCardOfEachKind) {
    // The ids "a", "b", "f" and "g" are replaced by numbered ones on loading. Only the second
    // character has a copy, so the first owned character is character_2, not the first in the
    // list.
    StartManager(Catalogue(R"({"_characters": [{"_id": "a"}, {"_id": "b", "_defaultCardCount": 1}],
                               "_floaties": [{"_id": "f", "_defaultCardCount": 2}], "_gliders": [{"_id": "g"}]})"));
    EXPECT_EQ(Id(manager->GetSelectedCard(CardType::Character)), "character_2");
    EXPECT_TRUE(Card("character_2")->IsSelected());
    EXPECT_FALSE(Card("character_1")->IsSelected());
    EXPECT_EQ(Id(manager->GetSelectedCard(CardType::Floatie)), "floatie_1");
    // The automatic choice is stored as well, under a key made from the kind, so the next start
    // finds it like a choice of the player.
    EXPECT_EQ(KeyValueStore::GetString("Card_Character_Selected"), "character_2");
    // No glider is owned: the kind stays without a selection.
    EXPECT_EQ(manager->GetSelectedCard(CardType::Glider), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No selected card found for Glider."));
    // The kind without a selection is left out instead of appearing as null: character and floatie
    // make two entries.
    ASSERT_EQ(manager->GetSelectedCards().size(), 2u);
    EXPECT_EQ(Id(manager->GetSelectedCards()[1]), "floatie_1");
}

TEST_F(CardManagerTest, TheCollectionAndSelectionSurviveARestart) {
    StartManager();
    // Three copies at once do not select the card, since selection happens only when the count
    // becomes exactly one. That is why SelectCard is called next.
    manager->AddCardCount("character_2", 3);
    ASSERT_TRUE(manager->SelectCard("character_2"));
    features->SkinShop.Config().IsEnabled = true;
    features->SkinShop.Config().UseCardUpgrade = true;
    // The false takes the path that spends nothing, so level 2 is reached without a wallet
    // balance.
    manager->UpgradeCard("character_2", false);
    // A stored selection that no longer names a card falls back to the first owned one.
    KeyValueStore::SetString("Card_Floatie_Selected", "floatie_9");

    StartManager();
    EXPECT_EQ(Id(manager->GetSelectedCard(CardType::Character)), "character_2");
    EXPECT_TRUE(Card("character_2")->IsSelected());
    // character_1 is owned from the start and comes first in the list, so it would be the selected
    // one if the stored choice had been lost.
    EXPECT_FALSE(Card("character_1")->IsSelected());
    EXPECT_EQ(Card("character_2")->CardCount(), 3);
    EXPECT_EQ(Card("character_2")->Level(), 2);
    EXPECT_EQ(Id(manager->GetSelectedCard(CardType::Floatie)), "floatie_1");
    // The fallback is written over the stale id, so the store names an existing card again.
    EXPECT_EQ(KeyValueStore::GetString("Card_Floatie_Selected"), "floatie_1");
}

TEST_F(CardManagerTest, TheFirstCopySelectsTheCard) {
    StartManager();
    Listen();
    // Without a number one copy is added. The count goes from 0 to 1, and the selection is raised
    // before the update.
    manager->AddCardCount("character_2");
    EXPECT_EQ(events, (std::vector<std::string>{"selected character_2", "updated character_2"}));
    // A kind has one selected card, so choosing character_2 takes the mark off character_1.
    EXPECT_FALSE(Card("character_1")->IsSelected());
    // Two copies at once never make exactly one: no selection.
    events.clear();
    manager->AddCardCount("character_3", 2);
    EXPECT_EQ(events, (std::vector<std::string>{"updated character_3"}));
    EXPECT_EQ(Id(manager->GetSelectedCard(CardType::Character)), "character_2");
    // Currency cards take no copies but are still reported; unknown ids change nothing.
    events.clear();
    manager->AddCardCount("currency_1");
    manager->AddCardCount("nothing");
    EXPECT_EQ(events, (std::vector<std::string>{"updated currency_1"}));
    // Selecting the selected card again is refused in silence.
    events.clear();
    // The refusal is logged but raises no event, and an unknown id is refused as well.
    EXPECT_FALSE(manager->SelectCard("character_2"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Card character_2 is already selected."));
    EXPECT_FALSE(manager->SelectCard("nothing"));
    EXPECT_TRUE(events.empty());
}

TEST_F(CardManagerTest, UnlockingGivesOneCopyToLockedCardsOnly) {
    StartManager();
    Listen();
    // This card already has a copy, so unlocking it neither raises an event nor adds another one.
    manager->UnlockCard("character_1");
    EXPECT_TRUE(events.empty());
    manager->UnlockAllCardsOfRarity(CardRarity::Rare);
    // Characters come first, then floatie and glider. Every unlock is a first copy, so each card
    // is selected just before it is reported as unlocked, and "updated" is not raised on this
    // path. The Rare currency card does not appear.
    EXPECT_EQ(events, (std::vector<std::string>{"selected character_3", "unlocked character_3", "selected floatie_2",
                                                "unlocked floatie_2", "selected glider_2", "unlocked glider_2"}));
    EXPECT_EQ(manager->LockedItemCardCount(), 2);  // Coral and Brick; Gold is for events
    manager->UnlockAllCards();
    EXPECT_EQ(manager->LockedItemCardCount(), 0);
    // character_5 is the event card that the locked count leaves out, so the zero above says
    // nothing about it and its copy is checked here.
    EXPECT_EQ(Card("character_5")->CardCount(), 1);
}

TEST_F(CardManagerTest, AnUpgradeSpendsCoinsNotCopies) {
    StartManager();
    auto& wallet = CreateObject("Wallet").AddComponent<CurrencyManager>();
    // Level 1 costs 300 coins, so 500 leaves 200 after the first upgrade.
    wallet.SetBalance(CurrencyType::Coins, 500, Tracking::TransactionPlacement::Null);
    Listen();
    ASSERT_TRUE(Card("character_1")->CanUpgrade());
    manager->UpgradeCard("character_1");
    EXPECT_EQ(wallet.GetBalance(CurrencyType::Coins), 200);
    EXPECT_EQ(Card("character_1")->Level(), 2);
    EXPECT_EQ(Card("character_1")->CardCount(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"updated character_1", "upgraded character_1"}));
    // Three copies are needed for level 2 now; with them, 200 coins are short of 600.
    events.clear();
    // One copy is held and three are needed, so this call must do nothing. The two copies added
    // next bring the count to 3, and the events are cleared again because adding copies raises
    // "updated".
    manager->UpgradeCard("character_1");
    manager->AddCardCount("character_1", 2);
    events.clear();
    // The copies suffice now, but 200 coins do not pay the 600 of level 2.
    EXPECT_FALSE(manager->IsAnyCardUpgradable(CardType::Character));
    features->RVUpgradeIndicator.Config().IsEnabled = true;  // a video can pay
    EXPECT_TRUE(manager->IsAnyCardUpgradable(CardType::Character));
    // The query says yes because a video could pay, yet a plain call still charges coins. With 200
    // against 600 the level and the balance stay as they are.
    manager->UpgradeCard("character_1");
    EXPECT_EQ(Card("character_1")->Level(), 2);
    EXPECT_EQ(wallet.GetBalance(CurrencyType::Coins), 200);
    // Paid by a video: nothing is spent.
    manager->UpgradeCard("character_1", false);
    EXPECT_EQ(Card("character_1")->Level(), 3);
    // One pair of events since the last clear: the refused call above raised none.
    EXPECT_EQ(events, (std::vector<std::string>{"updated character_1", "upgraded character_1"}));
}

TEST_F(CardManagerTest, TheEngineIsChosenOnceAtStart) {
    struct Case {
        bool chests, skinShop;
        // Held by reference because std::type_info cannot be copied; typeid results live until the
        // program ends.
        const std::type_info& engine;
    };
    // The chests come before the skin shop: with both on, the chest engine is chosen. The skin
    // shop alone gives the rarity engine, and neither gives the basic one.
    const Case cases[] = {{true, true, typeid(ClashCardDropEngine)},
                          {false, true, typeid(Trevant::Features::Cards::CardDrop::RarityCardDropEngine)},
                          {false, false, typeid(Trevant::Features::Cards::CardDrop::BasicCardDropEngine)}};
    for (const Case& c : cases) {
        features->ClashChestsConfig.Config().IsEnabled = c.chests;
        features->SkinShop.Config().IsEnabled = c.skinShop;
        StartManager();
        // This check has to come first, since the next line dereferences the engine. Applied to
        // the object, typeid gives the type that was really created and not the declared base.
        ASSERT_NE(manager->CardDropEngine(), nullptr);
        EXPECT_EQ(typeid(*manager->CardDropEngine()), c.engine);
    }
    // A feature switched later changes nothing until the next start.
    features->ClashChestsConfig.Config().IsEnabled = true;
    EXPECT_EQ(typeid(*manager->CardDropEngine()), typeid(Trevant::Features::Cards::CardDrop::BasicCardDropEngine));
}

TEST_F(CardManagerTest, APackOfARarityTakesItsSizeOnlyWithTheSkinShop) {
    drops.CardPackDropConfigs.push_back({CardRarity::Rare, 2, 1, 0.0f, 0.5f, 0.0f, 0.0f});
    features->SkinShop.Config().IsEnabled = true;
    // The flag is set before the start, so this manager works with the rarity engine, which the
    // next lines rely on.
    StartManager();
    EXPECT_EQ(manager->DropCards(CardRarity::Rare)->size(), 2u);
    // No entry for Epic: one card at Common, which the rarity engine has no entry for either.
    EXPECT_TRUE(manager->DropCards(CardRarity::Epic)->empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[Card Pack] Cannot drop cards, no card pack drop config found for rarity Common."));
    // With the skin shop off: one card whatever the rarity.
    features->SkinShop.Config().IsEnabled = false;
    // Without a restart the rarity engine is still in place, while the pack is already put
    // together as if the skin shop were off. The entry for Rare no longer helps and the pack comes
    // out empty. After the restart below the basic engine delivers the one card.
    EXPECT_TRUE(manager->DropCards(CardRarity::Rare)->empty());
    // No value means that there is no bonus at all, which differs from a pack that was drawn and
    // is empty.
    EXPECT_FALSE(manager->DropBonusCards(CardRarity::Rare).has_value());
    StartManager();
    EXPECT_EQ(manager->DropCards(CardRarity::Rare)->size(), 1u);
}

TEST_F(CardManagerTest, AnEventPackMakesRoomForItsCharacter) {
    // A pack of two currency cards, or of a new Rare floatie and a coin card (the chest engine).
    chests._cardPackDropConfigs.resize(3);
    chests._cardPackDropConfigs[0].packType = CardRarity::Rare;
    chests._cardPackDropConfigs[0].guaranteedRewards.resize(2);
    chests._cardPackDropConfigs[0].guaranteedRewards[0].rewardId = "currency_1";
    chests._cardPackDropConfigs[0].guaranteedRewards[0].cardType = CardType::Currency;
    chests._cardPackDropConfigs[0].guaranteedRewards[1].rewardId = "character_2";
    // Epic starts as a copy of the Rare entry. Its second reward is then overwritten with the
    // first, which removes the character.
    chests._cardPackDropConfigs[1] = chests._cardPackDropConfigs[0];
    chests._cardPackDropConfigs[1].packType = CardRarity::Epic;
    chests._cardPackDropConfigs[1].guaranteedRewards[1] = chests._cardPackDropConfigs[0].guaranteedRewards[0];
    chests._cardPackDropConfigs[2].packType = CardRarity::Common;
    // Rebuild follows the last edit of the entries and comes before the start.
    chests.Rebuild();
    features->ClashChestsConfig.Config().IsEnabled = true;
    features->SkinShop.Config().IsEnabled = true;
    // With the skin shop on, a rarity without a size entry would turn into one card at Common, so
    // all three rarities used here are listed.
    drops.CardPackDropConfigs.push_back({CardRarity::Rare, 2, 1, 0.0f, 0.5f, 0.0f, 0.0f});
    drops.CardPackDropConfigs.push_back({CardRarity::Epic, 2, 1, 0.0f, 0.5f, 0.0f, 0.0f});
    drops.CardPackDropConfigs.push_back({CardRarity::Common, 2, 1, 0.0f, 0.5f, 0.0f, 0.0f});
    StartManager();
    Listen();
    // Expects a drop that has a value; the optional is dereferenced without a check.
    auto ids = [](const std::optional<CardManager::Drop>& drop) {
        std::vector<std::string> out;
        for (const CardDataWrapper& entry : *drop) out.push_back(entry.CardData->Settings().id);
        return out;
    };
    // The pack's character gives way.
    EXPECT_EQ(ids(manager->DropCardsWithSpecificCharacter("character_4", CardRarity::Rare, "weeklyEvent")),
              (std::vector<std::string>{"currency_1", "character_4"}));
    EXPECT_EQ(events, (std::vector<std::string>{"updated character_4"}));
    EXPECT_EQ(Card("character_4")->CardCount(), 0);  // the pack screen adds the copy
    // No character in the pack: the first card gives way.
    EXPECT_EQ(ids(manager->DropCardsWithSpecificCharacter("character_4", CardRarity::Epic, "weeklyEvent")),
              (std::vector<std::string>{"character_4", "currency_1"}));
    // Already in the pack, owned or unknown: the pack as drawn.
    events.clear();
    // Three reasons to leave the pack alone, in turn: character_2 is in it already, character_1 is
    // owned, and "nobody" is not a card.
    EXPECT_EQ(ids(manager->DropCardsWithSpecificCharacter("character_2", CardRarity::Rare, "weeklyEvent")),
              (std::vector<std::string>{"currency_1", "character_2"}));
    EXPECT_EQ(ids(manager->DropCardsWithSpecificCharacter("character_1", CardRarity::Rare, "weeklyEvent")),
              (std::vector<std::string>{"currency_1", "character_2"}));
    EXPECT_EQ(ids(manager->DropCardsWithSpecificCharacter("nobody", CardRarity::Rare, "weeklyEvent")),
              (std::vector<std::string>{"currency_1", "character_2"}));
    // An empty pack stays empty.
    EXPECT_TRUE(manager->DropCardsWithSpecificCharacter("character_4", CardRarity::Common, "weeklyEvent")->empty());
    // Nothing was raised since the last clear, so "updated" belongs to a real replacement and not
    // to the mere request.
    EXPECT_TRUE(events.empty());
}

TEST_F(CardManagerTest, QueriesForOtherFeatures) {
    StartManager();
    EXPECT_EQ(Id(manager->GetCardDataByName("Duck")), "floatie_2");
    EXPECT_EQ(Id(manager->GetCardDataByName("Stack")), "currency_3");
    EXPECT_EQ(manager->GetCardDataByName("Calm"), nullptr);  // ads-free cards are not searched by name
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Card data with name Calm not found."));
    // The id still finds the ads-free card that the search by name passed over.
    EXPECT_EQ(Id(manager->GetCardData("calm")), "calm");

    EXPECT_EQ(manager->LockedItemCardCount(CardRarity::Epic), 1);  // Brick; Gold is for events
    // The picks are random, so they are repeated; a single draw could be right by luck.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Id(manager->GetRandomLockedItemCard(CardRarity::Epic)), "character_4");
        EXPECT_NE(Id(manager->GetRandomCard(CardType::Character)), "character_5");
        EXPECT_EQ(Id(manager->GetRandomUnlockedCard(CardType::Floatie, "RING")), "floatie_1");  // only one owned
        EXPECT_EQ(Id(manager->GetRandomCardExclude(CardType::Glider, Card("glider_1"))), "glider_2");
    }
    EXPECT_EQ(manager->GetRandomLockedItemCard(CardRarity::None), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Random locked card data of rarity None not found."));
    // Nine item cards less the three selected ones would leave six. Five are expected, which fits
    // the event character being left out here too.
    EXPECT_EQ(manager->GetAllCardsExclude(manager->GetSelectedCards()).size(), 5u);
    EXPECT_EQ(manager->GetAllCardsExclude(CardType::Glider, {Card("glider_1")}).size(), 1u);

    // The highest level among owned cards, the earlier one on a tie.
    manager->AddCardCount("floatie_2");
    EXPECT_EQ(Id(manager->GetHighestLevelUnlockedCard(CardType::Floatie)), "floatie_1");
    Card("floatie_2")->Upgrade();
    EXPECT_EQ(Id(manager->GetHighestLevelUnlockedCard(CardType::Floatie)), "floatie_2");
    // With true the kind no longer limits the search: a floatie at level 2 is the answer to a
    // question about characters.
    EXPECT_EQ(Id(manager->GetHighestLevelUnlockedCard(CardType::Character, true)), "floatie_2");
}

TEST_F(CardManagerTest, TheRemoteImageIsAppliedAtStartAndABrokenOneIsLogged) {
    // The text lists one floatie and gives it a copy. It therefore replaces both floaties of the
    // catalogue and is also the first owned one, which makes it the selection.
    features->Cards.Config().Json = R"({"_floaties": [{"_id": "floatie_2", "_name": "Swan", "_defaultCardCount": 1}]})";
    StartManager();
    EXPECT_EQ(Id(manager->GetCardDataByName("Swan")), "floatie_2");
    EXPECT_EQ(Id(manager->GetSelectedCard(CardType::Floatie)), "floatie_2");
    EXPECT_EQ(manager->GetCardData("floatie_1"), nullptr);

    features->Cards.Config().Json = R"({"_floaties": [)";
    StartManager();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "CardManager: the remote card configuration could not be read ("));
    // The start goes on with the catalogue as it was: five characters, two floaties and two
    // gliders.
    EXPECT_EQ(manager->ItemCards().size(), 9u);
}

TEST_F(CardManagerTest, WithoutAConfigurationTheManagerStaysEmpty) {
    StartManager(nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No CardConfiguration assigned to CardManager."));
    EXPECT_TRUE(manager->ItemCards().empty());
    EXPECT_EQ(manager->GetCardData("character_1"), nullptr);
    // Without a configuration there is no drop at all, as opposed to an empty one.
    EXPECT_FALSE(manager->DropCards(CardRarity::Rare).has_value());
}

}  // namespace
