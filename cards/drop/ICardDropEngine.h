#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardDataWrapper.h"
#include "cards/CardRarity.h"

namespace Trevant::Features::Cards::CardDrop {

// Decides which cards a pack holds. Engines only choose: they add no copies and credit nothing;
// the pack screens do that when the cards are shown.
class ICardDropEngine {
public:
    using Cards = std::vector<std::shared_ptr<CardData>>;
    using Drop = std::vector<CardDataWrapper>;

    virtual ~ICardDropEngine() = default;

    // The cards of one pack of the size and rarity; each engine decides how far it honours either.
    virtual std::optional<Drop> DropCards(int count, CardRarity rarity) = 0;
    // The extra cards a pack of the rarity offers beside its own; none when the engine has no such.
    virtual std::optional<Drop> DropBonus(CardRarity rarity) = 0;
};

}  // namespace Trevant::Features::Cards::CardDrop
