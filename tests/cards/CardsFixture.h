#pragma once

// A small card catalogue over an in-memory store, with a feature manager of its own; the card
// manager starts from it the way the game's scene starts it.

#include <memory>
#include <string>
#include <string_view>

#include "cards/CardConfiguration.h"
#include "cards/CardManager.h"
#include "cards/ViewConfiguration.h"
#include "cards/drop/CardDropConfiguration.h"
#include "cards/drop/ClashCardDropConfiguration.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace cards_testing {

using Trevant::Features::Cards::CardConfiguration;
using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardManager;

// Characters: 1 owned Common, 2 Common, 3 Rare, 4 Epic, 5 Epic for events only. Floaties: 1 owned
// Common, 2 Rare. Gliders: 1 owned Common, 2 Rare. Currencies: Common coins and gems, Rare coins,
// Epic skip-its, and Epic coins worth nothing. One Rare ads-free period.
inline const char* const kCatalogue = R"({
  "_characters": [
    {"_name": "Sunny", "_id": "a", "_viewId": "Sunny", "_rarity": 1, "_defaultCardCount": 1,
     "_baseStats": {"_speed": 15, "_strength": 25, "_airtime": 5}},
    {"_name": "Coral", "_id": "b", "_viewId": "Coral", "_rarity": 1},
    {"_name": "Marlin", "_id": "c", "_viewId": "character_new_boy", "_rarity": 2},
    {"_name": "Brick", "_id": "d", "_viewId": "character_blockboy", "_rarity": 3},
    {"_name": "Gold", "_id": "e", "_viewId": "Gold", "_rarity": 3, "_onlyGivenInEvents": true}
  ],
  "_floaties": [
    {"_name": "Ring", "_id": "r", "_viewId": "Ring", "_rarity": 1, "_defaultCardCount": 1},
    {"_name": "Duck", "_id": "s", "_viewId": "Duck", "_rarity": 2}
  ],
  "_gliders": [
    {"_name": "Kite", "_id": "k", "_viewId": "Kite", "_rarity": 1, "_defaultCardCount": 1},
    {"_name": "Wing", "_id": "w", "_viewId": "Wing", "_rarity": 2}
  ],
  "_adsFreePeriods": [{"_name": "Calm", "_id": "calm", "_type": 4, "_rarity": 2, "_seconds": 600}],
  "_currencies": [
    {"_name": "Pouch", "_rarity": 1, "_currencyType": 1, "_value": 100},
    {"_name": "Shard", "_rarity": 1, "_currencyType": 2, "_value": 5},
    {"_name": "Stack", "_rarity": 2, "_currencyType": 1, "_value": 300},
    {"_name": "Skips", "_rarity": 3, "_currencyType": 3, "_value": 2},
    {"_name": "Empty", "_rarity": 3, "_currencyType": 1, "_value": 0}
  ]
})";

class CardsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        // The basic engine unless a test switches the skin shop or the chests on.
        features->SkinShop.Config().IsEnabled = false;
        engine::Random::InitState(7);
    }
    void TearDown() override {
        engine::Random::ClearScript();
        engine::storage::KeyValueStore::SetCurrent(nullptr);
    }

    static std::shared_ptr<CardConfiguration> Catalogue(const char* text = kCatalogue) {
        return std::make_shared<CardConfiguration>(CardConfiguration::Parse(text, "test"));
    }

    // A manager started over the catalogue; a restart destroys the one before first.
    CardManager& StartManager(std::shared_ptr<CardConfiguration> catalogue = Catalogue()) {
        if (manager) {
            engine::Object::Destroy(manager->gameObject());
            StepFrames(1);
        }
        engine::GameObject& object = CreateObject("CardManager");
        object.SetActive(false);
        manager = &object.AddComponent<CardManager>();
        manager->_cardConfiguration = std::move(catalogue);
        manager->_viewConfiguration = std::make_shared<Trevant::Features::Cards::ViewConfiguration>(views);
        manager->_cardDropConfiguration = std::make_shared<Trevant::Features::Cards::CardDrop::CardDropConfiguration>(drops);
        manager->_clashDardDropConfiguration =
            std::make_shared<Trevant::Features::Cards::CardDrop::ClashCardDropConfiguration>(chests);
        object.SetActive(true);
        return *manager;
    }

    // A line of the level holding `part`.
    bool Logged(engine::LogLevel level, std::string_view part) {
        for (const engine::LogLine& line : log().Lines())
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    CardManager::Card Card(const std::string& id) const { return manager->GetCardData(id); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> features;
    Trevant::Features::Cards::ViewConfiguration views;
    Trevant::Features::Cards::CardDrop::CardDropConfiguration drops;
    Trevant::Features::Cards::CardDrop::ClashCardDropConfiguration chests;
    CardManager* manager = nullptr;
};

}  // namespace cards_testing
