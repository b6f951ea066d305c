#pragma once

#include <string>
#include <utility>

#include "cards/CardRarity.h"
#include "cards/CardStats.h"
#include "cards/CardType.h"

// The designer definition of one card, as the card configuration holds it (there under the
// asset's field names "_name", "_id", ...).
class CardSettings {
public:
    virtual ~CardSettings() = default;

    // Display name; lookups by name compare it exactly.
    std::string name;
    // Unique id: part of the card's stored keys and the key of every lookup by id.
    std::string id;
    // Which visual of the card's kind shows it, resolved by the view configuration.
    std::string viewId;
    CardType type = CardType::Character;
    CardRarity rarity = CardRarity::None;
    // Copies held before anything is stored; 1 or more owns the card from the first start.
    int defaultCardCount = 0;
    // Speed, strength and airtime at level 1.
    Trevant::Features::Cards::CardStats baseStats;
    // Never drawn at random; only events grant it, by id.
    bool onlyGivenInEvents = false;

    void OverrideViewId(std::string value) { viewId = std::move(value); }
};
