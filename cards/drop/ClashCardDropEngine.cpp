/*
 * Opens a pack in two stages: the rarity's definition is first turned into a list of rewards, then
 * each reward is resolved to a card from the shared lists. The rewards are pointers into the
 * configuration, not copies, because resolving one rolls its kind on the definition itself. Pack
 * and extra slot use the same chance test, weighted pick and card lookup. An absent definition
 * gives no value, while a slot that does not fire gives an empty list.
 */
#include "cards/drop/ClashCardDropEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/CurrencyCardSettings.h"
#include "cards/RandomPick.h"
#include "core/utils/WeightedItemExtensions.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"

namespace {

using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardDropType;
using Trevant::Features::Cards::CardDrop::PackDefinition;
using Trevant::Features::Cards::CardDrop::RewardDefinition;
using engine::system::Format;

std::string RarityName(CardRarity rarity) { return engine::system::Enum<CardRarity>::ToString(rarity); }

// A slot fires when its percentage exceeds 100 r: never at 0, at 100 unless r is exactly 1.
template <class Slot>
bool Fires(const Slot& slot) {
    // With r = 0.25 the threshold is 25, so a chance of 30 fires and a chance of 25 does not.
    return slot.activationChance > 100.0f * engine::Random::value();
}

// The weighted pick as an entry of the list itself, so its rewards can be rolled.
template <class Item>
Item* PickWeighted(std::vector<Item>& items) {
    // The helper hands back a const pointer into `items`; its offset from the start gives the same
    // entry in writable form. A copy would not do, as the roll has to land on the listed reward.
    const Item* pick = WeightedItemExtensions::GetRandomWeightedItem(items);
    return pick ? &items[static_cast<std::size_t>(pick - items.data())] : nullptr;
}

// Returns the first card with the id, or null when there is none; rarity, lock state and the
// event-only flag are not looked at.
std::shared_ptr<CardData> FindById(const ClashCardDropEngine::Cards& cards, const std::string& id) {
    for (const auto& card : cards)
        if (card->Settings().id == id) return card;
    return nullptr;
}

template <class Record>
std::string TextOf(const Record& record) {
    return engine::json::Json::ToJson(record);
}

}  // namespace

ClashCardDropEngine::ClashCardDropEngine(const Cards& itemCards, const Cards& currencyCards, const Cards& adsFreeCards,
                                         std::shared_ptr<Configuration> config)
    : _itemCards(itemCards), _currencyCards(currencyCards), _config(std::move(config)), _adsFreeCards(adsFreeCards) {}

PackDefinition* ClashCardDropEngine::FindPack(CardRarity rarity) const {
    // A null configuration is handled like a rarity without a definition.
    PackDefinition* pack = _config ? _config->GetPack(rarity) : nullptr;
    if (!pack) engine::Log::Error(Format("Pack definition for {0} not found!", RarityName(rarity)));
    return pack;
}

// Guaranteed rewards come first, then at most one from each bonus slot in slot order. The pointers
// refer to entries of `pack`, so its lists must not be resized or reloaded while the result is in
// use.
std::vector<RewardDefinition*> ClashCardDropEngine::OpenFreeRewards(PackDefinition& pack) const {
    std::vector<RewardDefinition*> rewards;
    for (RewardDefinition& reward : pack.guaranteedRewards) rewards.push_back(&reward);
    for (auto& slot : pack.bonusSlots) {
        if (!Fires(slot)) continue;
        if (auto* pick = PickWeighted(slot.potentialRewards)) rewards.push_back(&pick->reward);
    }
    return rewards;
}

std::optional<ClashCardDropEngine::Drop> ClashCardDropEngine::DropCards(int count, CardRarity rarity) {
    (void)count;
    PackDefinition* pack = FindPack(rarity);
    if (!pack) return std::nullopt;
    Drop drop;
    // A reward that resolves to no card is left out, so the pack can hold fewer cards than it has
    // rewards.
    for (RewardDefinition* reward : OpenFreeRewards(*pack))
        if (auto card = FindCard(*reward)) drop.emplace_back(std::move(card), CardDropType::Free);
    return drop;
}

std::optional<ClashCardDropEngine::Drop> ClashCardDropEngine::DropBonus(CardRarity rarity) {
    PackDefinition* pack = FindPack(rarity);
    if (!pack) return std::nullopt;
    Drop drop;
    auto& slot = pack->extraBonusSlot;
    // From here on a miss returns the empty list, which callers can tell apart from the missing
    // definition above.
    if (!Fires(slot)) return drop;
    auto* pick = PickWeighted(slot.potentialRewards);
    if (!pick) return drop;
    auto& chosen = *pick;
    std::vector<std::pair<RewardDefinition*, CardDropType>> listed{{&chosen.reward, chosen.type}};
    // The second reward counts only for a pick. Both cards then carry the Pick type, and if one
    // cannot be found the other is still offered alone.
    if (chosen.type == CardDropType::Pick) listed.emplace_back(&chosen.secondReward, CardDropType::Pick);
    for (const auto& [reward, type] : listed)
        if (auto card = FindCard(*reward)) drop.emplace_back(std::move(card), type);
    return drop;
}

void ClashCardDropEngine::TestOpenSpecificPack(CardRarity rarity) {
    PackDefinition* pack = FindPack(rarity);
    if (!pack) return;
    engine::Log::Info(Format("Attempting to open {0} pack...", TextOf(*pack)));
    // The chances and weighted picks are really rolled here, but the rewards' kinds are not, since
    // that happens in `FindCard`.
    const std::vector<RewardDefinition*> rewards = OpenFreeRewards(*pack);
    if (rewards.empty()) {
        engine::Log::Info(Format("No rewards obtained or pack not found for {0}. This could also mean only guaranteed "
                                 "rewards were given if bonuses didn't trigger or had no items.",
                                 RarityName(rarity)));
        return;
    }
    engine::Log::Info(Format("--- Rewards from {0} Pack ---", RarityName(rarity)));
    for (const RewardDefinition* reward : rewards) engine::Log::Info(Format("- {0}", TextOf(*reward)));
    engine::Log::Info(std::string(36, '-'));
}

std::shared_ptr<CardData> ClashCardDropEngine::FindCard(RewardDefinition& reward) const {
    // The roll has to come before the kind is read, and it is stored in the shared definition, so
    // a later draw of the same reward rolls again.
    reward.RollType();
    const CardType type = reward.RolledType();
    if (type == CardType::Currency) {
        if (!reward.randomInRarity) return FindById(_currencyCards, reward.rewardId);
        Cards candidates;
        for (const auto& card : _currencyCards) {
            const auto* settings = dynamic_cast<const CurrencyCardSettings*>(&card->Settings());
            // Both the rarity and the currency must match, so an empty `availableCurrencies`
            // leaves no candidates. Lock state is not checked for currency cards.
            if (settings && settings->rarity == reward.rarity &&
                std::find(reward.availableCurrencies.begin(), reward.availableCurrencies.end(), settings->currencyType) !=
                    reward.availableCurrencies.end())
                candidates.push_back(card);
        }
        return Trevant::Features::Cards::PickRandom(candidates);
    }
    const Cards& cards = type == CardType::AdsFreePeriod ? _adsFreeCards : _itemCards;
    if (!reward.randomInRarity) return FindById(cards, reward.rewardId);
    Cards candidates;
    for (const auto& card : cards) {
        const CardSettings& settings = card->Settings();
        // A random reward takes only locked cards that are not event-only, at exactly the reward's
        // rarity with no step down. The kind is compared even for the ads-free list.
        if (settings.type == type && settings.rarity == reward.rarity && !card->IsUnlocked() && !settings.onlyGivenInEvents)
            candidates.push_back(card);
    }
    return Trevant::Features::Cards::PickRandom(candidates);
}
