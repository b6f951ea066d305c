#pragma once

#include "cards/CardRarity.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// The rarity engine's settings of one pack rarity.
struct CardPackDropConfig {
    CardRarity CardPackRarity = CardRarity::None;
    // Cards in the pack (the card manager reads it).
    int CardCount = 0;
    // How many first cards take the pack's own rarity.
    int GuaranteedRarityCardCount = 1;
    // Chance (0..1) that a card is tried as an item card before a currency card.
    float ItemCardChance = 0.5f;
    float CommonCardChance = 0.5f;
    // Chances (0..1) of Rare and Epic for a card past the guaranteed ones.
    float RareCardChance = 0.3f;
    float EpicCardChance = 0.2f;

    SD_JSON_RECORD(CardPackDropConfig, CardPackRarity, CardCount, GuaranteedRarityCardCount, ItemCardChance,
                   CommonCardChance, RareCardChance, EpicCardChance)
};

}  // namespace Trevant::Features::Cards::CardDrop
