#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The meta game of cards, chests and leaderboards. The feature is on at every level, whatever the
// stored switch says.
struct HybridMetaRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool KillCountEnabled = false;
    float ReviveCountDownDuration = 5.0f;
    int RvCardPackCapCount = 2;
    int RvCardCount = 2;
    bool ChestRoomEnabled = true;
    bool WorldwideLeaderboardEnabled = true;
    int WorldwideLeaderboardFirstTimeAppearance = 4;
    std::string CommunityUrl = "https://splashdown.game/community";

    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    SD_JSON_RECORD(
        HybridMetaRemoteConfiguration, IsEnabled, FirstTimeAppearance, KillCountEnabled,
        ReviveCountDownDuration, RvCardPackCapCount, RvCardCount, ChestRoomEnabled,
        WorldwideLeaderboardEnabled, WorldwideLeaderboardFirstTimeAppearance, CommunityUrl)
};
