#pragma once

#include <string>

#include "collection/missions/MissionsType.h"

namespace Trevant::Features::Missions {

// The variable object of a generic mission (a cup, a power-up, a card or a card level), drawn
// from the player's progress when the mission is activated.
class MissionsGenericParams {
public:
    MissionsGenericParams() = delete;

    // Empty for kinds without one, and when nothing fits (no power-up, no card of the kind).
    static std::string GetGenericParam(MissionsType missionsType, int value);
    // False only for an upgrade-power-up mission that no power-up can reach by `value` levels.
    static bool IsMissionSolvable(MissionsType missionsType, int value, bool isGenericParam);
};

}  // namespace Trevant::Features::Missions
