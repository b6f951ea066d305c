#pragma once

#include "cards/drop/RewardDefinition.h"
#include "core/utils/IWeighetdItem.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cards::CardDrop {

// A reward of a bonus slot with its weight in the slot's pick.
struct BonusRewardDefinition : Util::IWeighetdItem {
    int weight = 0;
    RewardDefinition reward;

    int Weight() const override { return weight; }

    SD_JSON_RECORD(BonusRewardDefinition, weight, reward)
};

}  // namespace Trevant::Features::Cards::CardDrop
