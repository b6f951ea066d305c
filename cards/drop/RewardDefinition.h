#pragma once

#include <string>
#include <vector>

#include "cards/CardRarity.h"
#include "cards/CardType.h"
#include "core/currency/CurrencyType.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// One reward of a chest pack: a card named by id, or a random card of a rarity among the allowed
// kinds and currencies.
struct RewardDefinition {
    bool randomInRarity = false;
    // The card when not random; `cardType` decides the list it is searched in.
    std::string rewardId;
    ::CardType cardType = ::CardType::Character;
    // The rarity of a random card, and the kinds and currencies it may take.
    CardRarity rarity = CardRarity::Common;
    std::vector<::CardType> availableTypes;
    std::vector<::CurrencyType> availableCurrencies;

    // The kind rolled for the current draw; it stays until the next roll.
    ::CardType RolledType() const { return _rolledType; }
    // A random allowed kind when random (the authored kind when none is allowed), else `cardType`.
    void RollType();
    // Exactly one allowed kind, and that is Currency.
    bool IsSingleCurrency() const { return availableTypes.size() == 1 && availableTypes.front() == ::CardType::Currency; }

    SD_JSON_RECORD(RewardDefinition, randomInRarity, rewardId, cardType, rarity, availableTypes, availableCurrencies)

private:
    ::CardType _rolledType = ::CardType::Character;
};

}  // namespace Trevant::Features::Cards::CardDrop
