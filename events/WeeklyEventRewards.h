#pragma once

#include "core/currency/CurrencyType.h"

// One currency reward of the weekend event.
struct RewardData {
    ::CurrencyType CurrencyType = ::CurrencyType::None;
    int Amount = 0;
};

// One step of the progressive track: claimable once the player's cumulative points reach Threshold.
struct ProgressiveRewardData {
    ProgressiveRewardData(int threshold, ::RewardData reward) : Threshold(threshold), RewardData(reward) {}

    int Threshold = 0;
    ::RewardData RewardData;
};
