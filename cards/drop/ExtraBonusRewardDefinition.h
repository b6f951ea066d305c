#pragma once

#include "cards/CardDropType.h"
#include "cards/drop/BonusRewardDefinition.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// The reward of the extra slot beside a pack: one card behind a rewarded video (RV) or a pick
// between `reward` and `secondReward` (Pick).
struct ExtraBonusRewardDefinition : BonusRewardDefinition {
    RewardDefinition secondReward;
    CardDropType type = CardDropType::RV;

    SD_JSON_RECORD(ExtraBonusRewardDefinition, weight, reward, secondReward, type)
};

}  // namespace Trevant::Features::Cards::CardDrop
