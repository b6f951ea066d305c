#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "collection/missions/MissionsEnums.h"
#include "collection/missions/MissionsType.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Missions {

// One designer entry of a missions catalogue; read-only at run time. The id ("mission_" + its
// 1-based position) is also the term of the mission's text and the stem of its stored keys.
struct MissionsSettings {
    std::string MissionId;
    bool IsDepricated = false;
    bool IsFTUE = false;
    // The goal must be reached within one race: the progress restarts between races.
    bool InOneRace = false;
    Trevant::Features::Missions::MissionsCategory MissionsCategory = Trevant::Features::Missions::MissionsCategory::Gameplay;
    Trevant::Features::Missions::MissionsDifficulty MissionsDifficulty = Trevant::Features::Missions::MissionsDifficulty::Easy;
    Trevant::Features::Missions::MissionsRepetition MissionsRepetition = Trevant::Features::Missions::MissionsRepetition::Once;
    Trevant::Features::Missions::MissionsType MissionsType = Trevant::Features::Missions::MissionsType::Race_Rank;
    std::string Icon;
    // Sent to analytics, not shown.
    std::string Title;
    // The goal of each repetition.
    std::vector<std::int32_t> Goals;

    SD_JSON_RECORD(MissionsSettings, MissionId, IsDepricated, IsFTUE, InOneRace, MissionsCategory, MissionsDifficulty,
                   MissionsRepetition, MissionsType, Icon, Title, Goals)
};

// Marks a field that holds a mission id; no behaviour.
struct MissionIDAttribute {};

}  // namespace Trevant::Features::Missions
