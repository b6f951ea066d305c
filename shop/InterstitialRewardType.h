#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/system/EnumTable.h"

namespace engine::render {
class Sprite;
}

// The kinds of prize of the mid-race ad break's reel.
enum class InterstitialRewardType : int { Coins = 0, Gems = 1, CommonCardPack = 2 };
SD_ENUM(InterstitialRewardType, Coins, Gems, CommonCardPack)

// One entry of the reel's prize table: its kind, icon, relative chance and possible amounts (one
// drawn uniformly).
struct InterstitialRewardData {
    InterstitialRewardType rewardType = InterstitialRewardType::Coins;
    std::string icon;
    float weight = 1.0f;
    std::vector<int> amounts;

    SD_JSON_RECORD(InterstitialRewardData, rewardType, icon, weight, amounts)
};
