#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardSettings.h"

namespace Trevant::Features::Cards {

// The designer asset of every item card definition, read from data/cards/CardConfiguration.json
// (the asset's own field names). Only the fields the game reads so far are taken.
class CardConfiguration {
public:
    static constexpr std::string_view DataFile = "cards/CardConfiguration.json";

    using Definitions = std::vector<std::shared_ptr<const CardSettings>>;

    const Definitions& Characters() const { return _characters; }
    const Definitions& Floaties() const { return _floaties; }
    const Definitions& Gliders() const { return _gliders; }

    // The definition with that id in the list of the type, or null.
    std::shared_ptr<const CardSettings> GetCardSettings(CardType cardType, std::string_view cardId) const;

    // From the game's data folder; a missing or broken file is logged and gives no cards.
    static CardConfiguration Load();
    // From a JSON text; `source` names it in the message of a broken text.
    static CardConfiguration Parse(std::string_view text, std::string_view source);

private:
    Definitions _characters;
    Definitions _floaties;
    Definitions _gliders;
};

}  // namespace Trevant::Features::Cards
