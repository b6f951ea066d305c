#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace Trevant::Features::Leagues {

// The league badges racer widgets show while leagues are unlocked.
class LeaguesHelper {
public:
    LeaguesHelper() = delete;

    // The player's rank badge, and that of a random rank near it; none until the ladder exists.
    static std::shared_ptr<engine::render::Sprite> GetPlayerRankIcon() { return nullptr; }
    static std::shared_ptr<engine::render::Sprite> GetOpponentRankIcon() { return nullptr; }
};

}  // namespace Trevant::Features::Leagues
