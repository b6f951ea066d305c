#pragma once

#include <memory>

#include "cards/CardDataType.h"
#include "cards/CardSettings.h"
#include "cards/CardStats.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "platform/runtime/Event.h"
#include "platform/ui/GridItemData.h"

namespace Trevant::Features::Cards {

// One card at run time over its definition, shared by every screen (and the item of the card
// grids). Copies and level are stored under "CardData_" + id + "_CardCount" and "_Level", read at
// every use and flushed on every change. Copies accumulate: a level needs a total, and an
// upgrade never spends them.
class CardData : public engine::ui::GridItemData {
public:
    explicit CardData(std::shared_ptr<const CardSettings> settings);

    const CardSettings& Settings() const { return *_settings; }
    const std::shared_ptr<const CardSettings>& SettingsPtr() const { return _settings; }
    CardDataType DataType() const;

    int CardCount() const { return _cardCount.Value(); }
    int Level() const { return _level.Value(); }
    bool IsSelected() const { return _isSelected; }
    // Total copies needed to leave the current level.
    int CardCountForLevelUp() const { return _cardCountForLevelUp; }
    // Coins for the next level.
    int UpgradeCost() const { return _upgradeCost; }
    const CardStats& Stats() const { return _stats; }

    // The remote record's highest level, read at each use.
    static int MaxLevel();
    // The copies needed and the coins asked at a level, from the remote record, in single
    // precision and rounded half to even; the cost is then cut down to whole hundreds.
    static int CalculateCardCountForLevelUp(int level);
    static int CalculateUpgradeCost(int level);

    // A currency card always is; any other once it holds a copy.
    bool IsUnlocked() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    bool IsMaxCardCount() const { return CardCount() >= CalculateCardCountForLevelUp(MaxLevel()); }
    // Always in the skin shop's card-upgrade mode; else below the highest level with the copies
    // the level needs.
    bool CanUpgrade() const;
    bool IsEnoughCurrencyToUpgrade() const;

    // One level up, stored, with the need, cost and stats of the new level. Checks and spends
    // nothing: the card manager does.
    void Upgrade();
    // Refused with a warning on a currency card.
    void AddCardCount(int count);
    void SetSelected(bool selected);

    // After a change of selection or copies (false) and after an upgrade (true).
    engine::Event<CardData&, bool> Updated;

private:
    bool RefusedForCurrency(const char* message) const;
    void RecomputeForLevel();

    std::shared_ptr<const CardSettings> _settings;
    PlayerPrefsVars::PlayerPrefsInt _cardCount;
    PlayerPrefsVars::PlayerPrefsInt _level;
    bool _isSelected = false;
    int _cardCountForLevelUp = 0;
    int _upgradeCost = 0;
    CardStats _stats;
};

}  // namespace Trevant::Features::Cards
