/*
 * Keeps one card's stored copies and level together with the values that follow from the level.
 * The need, cost and stats are cached by RecomputeForLevel, which runs in the constructor and in
 * Upgrade, so a level changed by another route would leave them stale. Updated is raised last in
 * each change, when listeners can already read the new state.
 */
#include "cards/CardData.h"

#include "cards/CardDataTypeExtensions.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/system/Mathf.h"

namespace Trevant::Features::Cards {

namespace {

using engine::system::Mathf;

const ::CardRemoteConfiguration& Record() { return FeatureManager::Configuration().Cards.Config(); }

}  // namespace

// The stored keys and the default count come from `_settings`, so it must not be null and must
// stay declared before them. Two cards with one id would share their stored values.
CardData::CardData(std::shared_ptr<const CardSettings> settings)
    : _settings(std::move(settings)),
      _cardCount("CardData_" + _settings->id + "_CardCount", _settings->defaultCardCount, true),
      _level("CardData_" + _settings->id + "_Level", 1, true) {
    RecomputeForLevel();
}

CardDataType CardData::DataType() const { return CardDataTypeExtensions::ToCardDataType(_settings->type); }

int CardData::MaxLevel() { return Record().CardMaxLevel; }

// With a multiplier of 2 and a base of 5, level 3 needs 3^2 * 5 = 45 copies; level 1 needs the
// base itself, whatever the multiplier.
int CardData::CalculateCardCountForLevelUp(int level) {
    const ::CardRemoteConfiguration& record = Record();
    const float power = Mathf::Pow(static_cast<float>(level), record.CardCountRequirementMultiplier);
    return Mathf::RoundToInt(power * static_cast<float>(record.BaseCardCountRequirement));
}

int CardData::CalculateUpgradeCost(int level) {
    const ::CardRemoteConfiguration& record = Record();
    const float power = Mathf::Pow(static_cast<float>(level), record.CardUpgradePriceMultiplier);
    const int cost = Mathf::RoundToInt(power * static_cast<float>(record.BaseCardUpgradePrice));
    // Integer division drops the rest: 1,234 becomes 1,200, and a cost below 100 becomes 0.
    return cost / 100 * 100;
}

bool CardData::IsUnlocked() const { return _settings->type == CardType::Currency || CardCount() > 0; }

bool CardData::CanUpgrade() const {
    if (FeatureManager::Configuration().SkinShop.Config().IsUseCardUpgrade()) return true;
    if (IsMaxLevel()) return false;
    return CardCount() >= _cardCountForLevelUp;
}

bool CardData::IsEnoughCurrencyToUpgrade() const {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet && wallet->IsEnoughBalance(::CurrencyType::Coins, _upgradeCost);
}

void CardData::Upgrade() {
    // Stored first, because RecomputeForLevel reads the level back.
    _level.SetValue(Level() + 1);
    RecomputeForLevel();
    Updated.Raise(*this, true);
}

void CardData::AddCardCount(int count) {
    if (RefusedForCurrency("Cannot add card count to currency card.")) return;
    _cardCount.SetValue(CardCount() + count);
    Updated.Raise(*this, false);
}

void CardData::SetSelected(bool selected) {
    if (RefusedForCurrency("Cannot select currency card.")) return;
    _isSelected = selected;
    Updated.Raise(*this, false);
}

bool CardData::RefusedForCurrency(const char* message) const {
    if (_settings->type != CardType::Currency) return false;
    engine::Log::Warning(message);
    return true;
}

void CardData::RecomputeForLevel() {
    const int level = Level();
    _cardCountForLevelUp = CalculateCardCountForLevelUp(level);
    _upgradeCost = CalculateUpgradeCost(level);
    // Starts from the base stats each time, so upgrades don't compound earlier results.
    _stats = CardStats(_settings->baseStats, level);
}

}  // namespace Trevant::Features::Cards
