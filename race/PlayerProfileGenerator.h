#pragma once

#include <memory>

#include "platform/runtime/WorldLocal.h"
#include "race/PlayerProfile.h"

// Makes racer profiles: the player's once, bots' and event opponents' at random.
class PlayerProfileGenerator {
public:
    PlayerProfileGenerator() = delete;

    // The player's own profile.
    static inline engine::WorldLocal<std::shared_ptr<PlayerProfile>> playerProfile;
};
