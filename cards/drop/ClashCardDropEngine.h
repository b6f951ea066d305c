#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cards/drop/ClashCardDropConfiguration.h"
#include "cards/drop/ICardDropEngine.h"

// The engine of the chest feature: a pack is its rarity's designer definition, with guaranteed
// rewards, free bonus slots that fire by chance and an extra slot offered beside the pack.
class ClashCardDropEngine final : public Trevant::Features::Cards::CardDrop::ICardDropEngine {
public:
    using Configuration = Trevant::Features::Cards::CardDrop::ClashCardDropConfiguration;
    using RewardDefinition = Trevant::Features::Cards::CardDrop::RewardDefinition;

    // The card manager's lists, shared.
    ClashCardDropEngine(const Cards& itemCards, const Cards& currencyCards, const Cards& adsFreeCards,
                        std::shared_ptr<Configuration> config);

    // The pack of the rarity in definition order (the count plays no part); none, with an error,
    // when the rarity has no definition.
    std::optional<Drop> DropCards(int count, CardRarity rarity) override;
    // The extra slot's cards, possibly none at all (an empty list); none when the rarity has no
    // definition.
    std::optional<Drop> DropBonus(CardRarity rarity) override;

    // Logs what opening the rarity's pack would give, finding no cards.
    void TestOpenSpecificPack(CardRarity rarity);

private:
    Trevant::Features::Cards::CardDrop::PackDefinition* FindPack(CardRarity rarity) const;
    std::vector<RewardDefinition*> OpenFreeRewards(Trevant::Features::Cards::CardDrop::PackDefinition& pack) const;
    std::shared_ptr<Trevant::Features::Cards::CardData> FindCard(RewardDefinition& reward) const;

    const Cards& _itemCards;
    const Cards& _currencyCards;
    std::shared_ptr<Configuration> _config;
    const Cards& _adsFreeCards;
};
