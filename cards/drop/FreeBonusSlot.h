#pragma once

#include "cards/drop/BonusRewardDefinition.h"
#include "cards/drop/BonusSlot.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// A bonus slot whose reward joins the pack.
struct FreeBonusSlot : BonusSlot<BonusRewardDefinition> {
    SD_JSON_RECORD(FreeBonusSlot, activationChance, potentialRewards)
};

}  // namespace Trevant::Features::Cards::CardDrop
