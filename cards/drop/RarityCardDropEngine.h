#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cards/drop/CardDropConfiguration.h"
#include "cards/drop/ICardDropEngine.h"
#include "core/currency/CurrencyType.h"

namespace Trevant::Features::Cards::CardDrop {

// The engine of the skin shop: packs by rarity with guaranteed cards of the pack's rarity, new
// item cards of kinds not yet in the pack, and currency cards of currencies not yet in it as the
// fallback. Owned item cards never come out of it.
class RarityCardDropEngine final : public ICardDropEngine {
public:
    // The card manager's lists, shared.
    RarityCardDropEngine(const Cards& itemCards, const Cards& currencyCards, std::shared_ptr<const CardDropConfiguration> config);

    std::optional<Drop> DropCards(int count, CardRarity rarity) override;
    std::optional<Drop> DropBonus(CardRarity rarity) override;

private:
    std::optional<CardType> GetAvailableItemType(const Drop& droppedCards) const;
    std::shared_ptr<CardData> DropItemCard(CardType type, CardRarity rarity) const;
    std::optional<::CurrencyType> GetAvailableCurrencyType(const Drop& droppedCards, CardRarity rarity) const;
    std::shared_ptr<CardData> DropCurrencyCard(::CurrencyType currency, CardRarity rarity) const;

    // Every kind but Currency, ascending: AdsFreePeriod is a candidate too and finds no item card.
    std::vector<CardType> _itemCardTypes;
    std::vector<::CurrencyType> _currencyCardTypes{::CurrencyType::Coins, ::CurrencyType::Gems, ::CurrencyType::SkipIts};
    const Cards& _itemCards;
    const Cards& _currencyCards;
    std::shared_ptr<const CardDropConfiguration> _config;
};

}  // namespace Trevant::Features::Cards::CardDrop
