#pragma once

#include <string_view>
#include <vector>

#include "cards/drop/CardPackDropConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// Designer asset of the rarity engine's pack settings, data/cards/CardDropConfiguration.json.
struct CardDropConfiguration {
    static constexpr std::string_view DataFile = "cards/CardDropConfiguration.json";

    std::vector<CardPackDropConfig> CardPackDropConfigs;

    // The first entry of the rarity, or null.
    const CardPackDropConfig* Find(CardRarity rarity) const {
        for (const CardPackDropConfig& config : CardPackDropConfigs)
            if (config.CardPackRarity == rarity) return &config;
        return nullptr;
    }

    // From the game's data folder; a missing or broken file is logged and gives no entries.
    static CardDropConfiguration Load();

    SD_JSON_RECORD(CardDropConfiguration, CardPackDropConfigs)
};

}  // namespace Trevant::Features::Cards::CardDrop
