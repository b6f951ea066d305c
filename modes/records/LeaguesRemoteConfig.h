#pragma once

#include <string>
#include <vector>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Leagues {

// The league ladder: the XP curve, its step pattern and the reward texts.
struct LeaguesRemoteConfig final : Trevant::Features::FeatureConfig {
    // Coins from 600 growing by 1.25, gems from 15 growing by 15, and a pack of 15 cards, in turn.
    static constexpr const char* DefaultRewardDefinition =
        R"({"Data":[{"RewardType":1,"BaseAmount":600,"Multiplier":1.25,"Increment":0},)"
        R"({"RewardType":2,"BaseAmount":15,"Multiplier":1.0,"Increment":15},)"
        R"({"RewardType":3,"BaseAmount":15,"Multiplier":1.0,"Increment":0}]})";

    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    float XPRequirementBase = 150.0f;
    float XPRequirementMultiplier = 1.02f;
    std::vector<int> Pattern{0, 2, 1, 0, 2, 0, 1, 0, 0, 1};
    std::string RewardDefinition = DefaultRewardDefinition;
    std::string XpRewardDefinition;
    std::string CardpackRewardType = "largecardpacks";
    bool FasterAnimation = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        LeaguesRemoteConfig, IsEnabled, FirstTimeAppearance, XPRequirementBase,
        XPRequirementMultiplier, Pattern, RewardDefinition, XpRewardDefinition, CardpackRewardType,
        FasterAnimation)
};

}  // namespace Trevant::Features::Leagues
