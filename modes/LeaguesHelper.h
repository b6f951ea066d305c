#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace Trevant::Features::Leagues {

// The league badges racer widgets show while leagues are unlocked.
class LeaguesHelper {
public:
    LeaguesHelper() = delete;

    // The player's badge, and that of a league picked near it; none without the ladder.
    static std::shared_ptr<engine::render::Sprite> GetPlayerRankIcon();
    static std::shared_ptr<engine::render::Sprite> GetOpponentRankIcon();
    // The player's league a quarter of the time below, half the time the same, a quarter above.
    static std::string GetRandomRankId();
    // The first league at or after (before) the step index; the player's (or "rank_0") past the end.
    static std::string GetNextRank(const std::string& playerRank, int startStepIndex);
    static std::string GetPreviousRank(const std::string& playerRank, int startStepIndex);
};

}  // namespace Trevant::Features::Leagues
