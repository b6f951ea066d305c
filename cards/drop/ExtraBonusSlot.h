#pragma once

#include "cards/drop/BonusSlot.h"
#include "cards/drop/ExtraBonusRewardDefinition.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// The slot whose reward is offered beside the pack.
struct ExtraBonusSlot : BonusSlot<ExtraBonusRewardDefinition> {
    SD_JSON_RECORD(ExtraBonusSlot, activationChance, potentialRewards)
};

}  // namespace Trevant::Features::Cards::CardDrop
