#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "cards/CardRarity.h"
#include "cards/drop/PackDefinition.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// Designer asset of the chest packs, data/cards/ClashCardDropConfiguration.json: at most one pack
// definition per rarity.
class ClashCardDropConfiguration {
public:
    static constexpr std::string_view DataFile = "cards/ClashCardDropConfiguration.json";

    std::vector<PackDefinition> _cardPackDropConfigs;

    // The definition of the rarity, or null. Drawing rolls the rewards' kinds on it.
    PackDefinition* GetPack(CardRarity rarity);
    const PackDefinition* GetPack(CardRarity rarity) const;

    // Rebuilds the table by rarity from the list; a second definition of a rarity is ignored with
    // a warning.
    void Rebuild();

    // From the game's data folder, the table built; a missing or broken file is logged and gives no
    // packs.
    static ClashCardDropConfiguration Load();

    SD_JSON_RECORD(ClashCardDropConfiguration, _cardPackDropConfigs)

private:
    std::map<CardRarity, std::size_t> _packsByRarity;
};

}  // namespace Trevant::Features::Cards::CardDrop
