#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "race/PlayerProfile.h"

// One tile of the pre-race grid: a racer of the round's field. The tile's look (picture, flag,
// name, the player's mark) comes with the pre-run screen's roster.
class BotPreRunProfile : public engine::Component {
public:
    std::shared_ptr<PlayerProfile> profile;
    bool isMainPlayer = false;

    void SetProfile(std::shared_ptr<PlayerProfile> playerProfile, bool mainPlayer) {
        profile = std::move(playerProfile);
        isMainPlayer = mainPlayer;
    }
};
