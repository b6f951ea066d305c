/*
 * Builds a pack by giving each slot a rarity, trying an item card by chance and falling back to a
 * currency card. The cards dropped so far are passed to both choices, so an item kind or a
 * currency appears at most once in a pack. When nothing matches at the slot's rarity, a shared
 * search steps down to lower ones. The result is sorted by rarity at the end, since the choices
 * along the way do not depend on order.
 */
#include "cards/drop/RarityCardDropEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/CurrencyCardSettings.h"
#include "cards/RandomPick.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"

namespace Trevant::Features::Cards::CardDrop {

namespace {

using engine::system::Enum;
using engine::system::Format;

// The currency of a currency card; None for any other.
::CurrencyType CurrencyOf(const CardData& card) {
    const auto* settings = dynamic_cast<const CurrencyCardSettings*>(&card.Settings());
    return settings ? settings->currencyType : ::CurrencyType::None;
}

int ValueOf(const CardData& card) {
    // Zero for a card that is not a currency card, so the `> 0` tests below reject it.
    const auto* settings = dynamic_cast<const CurrencyCardSettings*>(&card.Settings());
    return settings ? settings->value : 0;
}

// A random card that `matches` at the rarity; Epic and Rare step down one rarity at a time until
// one does, Common (or None) is the last tried.
template <class Matches>
std::shared_ptr<CardData> DropStepDown(const ICardDropEngine::Cards& cards, CardRarity rarity, Matches matches,
                                       const std::string& kindName) {
    // An Epic request with only Common matches runs three rounds: Epic, Rare, then Common.
    // Candidates are collected afresh in each round because `matches` depends on the current
    // rarity.
    for (;;) {
        ICardDropEngine::Cards candidates;
        for (const auto& card : cards)
            if (matches(*card, rarity)) candidates.push_back(card);
        if (!candidates.empty()) return PickRandom(candidates);
        if (rarity != CardRarity::Rare && rarity != CardRarity::Epic) break;
        // Relies on Common, Rare and Epic having consecutive enum values in that order. The loop
        // changes `rarity`, so the warning below names the last one tried, not the one requested.
        rarity = static_cast<CardRarity>(static_cast<int>(rarity) - 1);
    }
    engine::Log::Warning(Format("[Card Pack] Cannot drop card, no available cards found with type {0} and rarity {1}.",
                                kindName, Enum<CardRarity>::ToString(rarity)));
    return nullptr;
}

}  // namespace

RarityCardDropEngine::RarityCardDropEngine(const Cards& itemCards, const Cards& currencyCards,
                                           std::shared_ptr<const CardDropConfiguration> config)
    : _itemCards(itemCards), _currencyCards(currencyCards), _config(std::move(config)) {
    // Each kind except Currency counts as an item kind; currency cards have their own list and
    // draw.
    for (const CardType type : Enum<CardType>::Values())
        if (type != CardType::Currency) _itemCardTypes.push_back(type);
}

std::optional<ICardDropEngine::Drop> RarityCardDropEngine::DropCards(int count, CardRarity rarity) {
    Drop drop;
    const CardPackDropConfig* config = _config ? _config->Find(rarity) : nullptr;
    if (!config) {
        engine::Log::Warning(Format("[Card Pack] Cannot drop cards, no card pack drop config found for rarity {0}.",
                                    Enum<CardRarity>::ToString(rarity)));
        // An empty pack, not `nullopt`, is what a rarity without settings gives.
        return drop;
    }
    int guaranteed = config->GuaranteedRarityCardCount;
    for (int i = 0; i < count; ++i) {
        CardRarity cardRarity = rarity;
        // The guarantee is used up per slot, even when the slot ends without a card, and a step
        // down can still lower the rarity of the card found.
        if (guaranteed > 0) {
            --guaranteed;
        } else {
            const float v = engine::Random::value();
            // One roll is compared with cumulative bounds: with 0.2 for Epic and 0.3 for Rare, 0.1
            // gives Epic, 0.4 gives Rare and 0.7 gives Common. Common takes whatever the other two
            // leave.
            cardRarity = v < config->EpicCardChance                            ? CardRarity::Epic
                         : v < config->EpicCardChance + config->RareCardChance ? CardRarity::Rare
                                                                               : CardRarity::Common;
        }
        std::shared_ptr<CardData> card;
        if (config->ItemCardChance > engine::Random::value())
            if (const std::optional<CardType> type = GetAvailableItemType(drop)) card = DropItemCard(*type, cardRarity);
        // Reached when the item roll fails, when no item kind is left, or when the chosen kind has
        // no locked card at the rarity or below.
        if (!card)
            if (const auto currency = GetAvailableCurrencyType(drop, cardRarity)) card = DropCurrencyCard(*currency, cardRarity);
        // Only found cards are added, which lets the checks on `drop` dereference its entries
        // without a null test. A slot with neither card is skipped, so the pack can be smaller
        // than `count`.
        if (card) drop.emplace_back(std::move(card), CardDropType::Free);
    }
    // The rarest cards last; equal rarities keep their drop order.
    std::stable_sort(drop.begin(), drop.end(), [](const CardDataWrapper& a, const CardDataWrapper& b) {
        return a.CardData->Settings().rarity < b.CardData->Settings().rarity;
    });
    return drop;
}

std::optional<ICardDropEngine::Drop> RarityCardDropEngine::DropBonus(CardRarity rarity) {
    (void)rarity;
    return std::nullopt;
}

// Picks among the item kinds not yet in the pack. It does not check that a locked card of the kind
// exists; `DropItemCard` finds that out and returns null.
std::optional<CardType> RarityCardDropEngine::GetAvailableItemType(const Drop& droppedCards) const {
    std::vector<CardType> types = _itemCardTypes;
    for (const CardDataWrapper& dropped : droppedCards) {
        const CardType type = dropped.CardData->Settings().type;
        if (type == CardType::Currency) continue;
        if (const auto it = std::find(types.begin(), types.end(), type); it != types.end()) types.erase(it);
    }
    if (types.empty()) {
        engine::Log::Warning("[Card Pack] Cannot drop item card, no available item types found.");
        return std::nullopt;
    }
    return PickRandom(types);
}

std::shared_ptr<CardData> RarityCardDropEngine::DropItemCard(CardType type, CardRarity rarity) const {
    return DropStepDown(
        _itemCards, rarity,
        [type](const CardData& card, CardRarity r) {
            const CardSettings& settings = card.Settings();
            return settings.type == type && settings.rarity == r && !card.IsUnlocked() && !settings.onlyGivenInEvents;
        },
        Enum<CardType>::ToString(type));
}

std::optional<::CurrencyType> RarityCardDropEngine::GetAvailableCurrencyType(const Drop& droppedCards,
                                                                             CardRarity rarity) const {
    // Works on a copy, so a currency removed for this pack is available again in the next.
    std::vector<::CurrencyType> currencies = _currencyCardTypes;
    for (const CardDataWrapper& dropped : droppedCards)
        if (dropped.CardData->Settings().type == CardType::Currency) std::erase(currencies, CurrencyOf(*dropped.CardData));
    // Walking backwards keeps the positions still to be visited unchanged when an entry is erased.
    // The decrement inside the test ends the loop at zero without an unsigned index wrapping into
    // the body.
    for (std::size_t i = currencies.size(); i-- > 0;) {
        const ::CurrencyType currency = currencies[i];
        const bool payable = std::any_of(_currencyCards.begin(), _currencyCards.end(), [&](const auto& card) {
            // `<=` fits the later step down: for a Rare slot, a currency whose only card is Common
            // stays in, because the search tries Rare and then Common. For a Common slot, a
            // currency with only Rare cards is dropped.
            return CurrencyOf(*card) == currency && ValueOf(*card) > 0 && card->Settings().rarity <= rarity;
        });
        if (!payable) currencies.erase(currencies.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (currencies.empty()) {
        engine::Log::Warning("[Card Pack] Cannot drop currency card, no available currency types found.");
        return std::nullopt;
    }
    return PickRandom(currencies);
}

std::shared_ptr<CardData> RarityCardDropEngine::DropCurrencyCard(::CurrencyType currency, CardRarity rarity) const {
    return DropStepDown(
        _currencyCards, rarity,
        [currency](const CardData& card, CardRarity r) {
            // Uses the same positive-value test as the currency choice, so a currency is not
            // chosen on the strength of a card that is refused here.
            return CurrencyOf(card) == currency && ValueOf(card) > 0 && card.Settings().rarity == r;
        },
        Enum<::CurrencyType>::ToString(currency));
}

}  // namespace Trevant::Features::Cards::CardDrop
