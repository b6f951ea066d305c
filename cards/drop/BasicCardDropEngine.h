#pragma once

#include <memory>
#include <optional>

#include "cards/drop/ICardDropEngine.h"

namespace Trevant::Features::Cards::CardDrop {

// The engine without chests and skin shop: packs of characters, floaties and gliders in which a
// third of the slots (at least one) are first tried as new cards. Rarity plays no part.
class BasicCardDropEngine final : public ICardDropEngine {
public:
    // The card manager's item cards, shared.
    explicit BasicCardDropEngine(const Cards& cards) : _cards(cards) {}

    std::optional<Drop> DropCards(int count, CardRarity rarity) override;
    std::optional<Drop> DropBonus(CardRarity rarity) override;

    // A random locked or owned card of a freshly rolled kind (never event-only), or null with a
    // warning when the kind has none.
    std::shared_ptr<CardData> DropLockedCard() const;
    std::shared_ptr<CardData> DropUnlockedCard() const;

private:
    std::shared_ptr<CardData> DropCard(bool unlocked) const;

    const Cards& _cards;
};

}  // namespace Trevant::Features::Cards::CardDrop
