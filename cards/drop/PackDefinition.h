#pragma once

#include <vector>

#include "cards/CardRarity.h"
#include "cards/drop/ExtraBonusSlot.h"
#include "cards/drop/FreeBonusSlot.h"
#include "cards/drop/RewardDefinition.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// A chest pack of one rarity: the rewards drawn every time, the free bonus slots and the extra
// slot offered beside it.
struct PackDefinition {
    CardRarity packType = CardRarity::Common;
    std::vector<RewardDefinition> guaranteedRewards;
    std::vector<FreeBonusSlot> bonusSlots;
    ExtraBonusSlot extraBonusSlot;

    SD_JSON_RECORD(PackDefinition, packType, guaranteedRewards, bonusSlots, extraBonusSlot)
};

}  // namespace Trevant::Features::Cards::CardDrop
