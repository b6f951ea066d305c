/*
 * Fills a pack slot by slot: a random number of leading slots are first tried as locked cards, the
 * rest are drawn from owned ones. Both draws share one filter over the card list, which rolls a
 * kind and picks among the matching cards. The finished list is shuffled before it is returned.
 */
#include "cards/drop/BasicCardDropEngine.h"

#include <utility>

#include "cards/RandomPick.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"
#include "platform/system/Mathf.h"

namespace Trevant::Features::Cards::CardDrop {

namespace {

// A third each for characters, floaties and gliders.
CardType RollCardType() {
    const float r = engine::Random::Range(0.0f, 100.0f);
    if (r < 33.3f) return CardType::Character;
    if (r < 66.6f) return CardType::Floatie;
    return CardType::Glider;
}

}  // namespace

std::optional<ICardDropEngine::Drop> BasicCardDropEngine::DropCards(int count, CardRarity rarity) {
    (void)rarity;
    // A third of the slots are first tried as new cards; packs of 1 to 4 cards get one.
    const int share = engine::system::Mathf::RoundToInt(static_cast<float>(count) * 0.33f);
    // The upper bound is exclusive: 10 cards give a share of 3, so 1, 2 or 3 slots are tried as
    // locked.
    const int lockedSlots = engine::Random::Range(1, share + 1);
    Drop drop;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<CardData> card = i < lockedSlots ? DropLockedCard() : nullptr;
        // A failed locked draw falls back to an owned card of a newly rolled kind. If that fails
        // too, the slot is left out and the pack is shorter than `count`.
        if (!card) card = DropUnlockedCard();
        if (card) drop.emplace_back(std::move(card), CardDropType::Free);
    }
    // Shuffles from the back; without it the locked cards, drawn first, would lead the pack.
    for (int m = static_cast<int>(drop.size()); m >= 2; --m) {
        const int k = engine::Random::Range(0, m);
        std::swap(drop[static_cast<std::size_t>(k)], drop[static_cast<std::size_t>(m - 1)]);
    }
    return drop;
}

std::optional<ICardDropEngine::Drop> BasicCardDropEngine::DropBonus(CardRarity rarity) {
    (void)rarity;
    return std::nullopt;
}

std::shared_ptr<CardData> BasicCardDropEngine::DropLockedCard() const { return DropCard(false); }

std::shared_ptr<CardData> BasicCardDropEngine::DropUnlockedCard() const { return DropCard(true); }

std::shared_ptr<CardData> BasicCardDropEngine::DropCard(bool unlocked) const {
    const CardType type = RollCardType();
    Cards candidates;
    for (const auto& card : _cards)
        if (card->Settings().type == type && card->IsUnlocked() == unlocked && !card->Settings().onlyGivenInEvents)
            candidates.push_back(card);
    if (candidates.empty()) {
        engine::Log::Warning(engine::system::Format("Cannot drop card, no available cards found with type {0}.",
                                                    engine::system::Enum<CardType>::ToString(type)));
        return nullptr;
    }
    return PickRandom(candidates);
}

}  // namespace Trevant::Features::Cards::CardDrop
