/*
 * Numbers the mission kinds that a catalogue entry in MissionsSettings can name, and registers
 * their names with SD_ENUM.
 */
#pragma once

#include "platform/system/EnumTable.h"

namespace Trevant::Features::Missions {

// The kinds of mission events; the values are stored and fixed.
enum class MissionsType : int {
    // Values are written out so that reordering lines cannot change them. A new kind takes the
    // next free number, 42, wherever it is placed; giving an old number a new meaning would make
    // stored missions change kind.
    Race_Rank = 0,
    Kill = 1,
    Coins = 2,
    Gems = 3,
    Keys = 4,
    Speed_Boost = 5,
    Landing = 6,
    Landing_Perfect = 7,
    WinRace_NoJump = 8,
    Jump = 9,
    Gliding = 10,
    Floating = 11,
    Obstacles = 12,
    Fountains = 13,
    Revive = 14,
    Shark_Boost = 15,
    Community = 16,
    Profile = 17,
    Claim_Gems = 18,
    Claim_Coins = 19,
    Double_Reward = 20,
    Complete_Cup = 21,
    Unlock_Powerup = 22,
    Upgrade_Powerup = 23,
    Use_Powerup = 24,
    Collect_Cardpack = 25,
    Collect_Cards = 26,
    Upgrade_Card = 27,
    WinRace_Character = 28,
    WinRace_Glider = 29,
    WinRace_Floatie = 30,
    Collect_Characters = 31,
    Collect_Floaties = 32,
    Collect_Gliders = 33,
    Upgrade_Characters = 34,
    Upgrade_Floaties = 35,
    Upgrade_Gliders = 36,
    Upgrade_Characters_Level = 37,
    Upgrade_Floaties_Level = 38,
    Upgrade_Gliders_Level = 39,
    Upgrade_Card_Level = 40,
    Die = 41,
};
// Repeats the enumerators above by name and in the same order. The compiler does not add a new
// kind here by itself, so both lists have to be edited together.
SD_ENUM(MissionsType, Race_Rank, Kill, Coins, Gems, Keys, Speed_Boost, Landing, Landing_Perfect, WinRace_NoJump, Jump,
        Gliding, Floating, Obstacles, Fountains, Revive, Shark_Boost, Community, Profile, Claim_Gems, Claim_Coins,
        Double_Reward, Complete_Cup, Unlock_Powerup, Upgrade_Powerup, Use_Powerup, Collect_Cardpack, Collect_Cards,
        Upgrade_Card, WinRace_Character, WinRace_Glider, WinRace_Floatie, Collect_Characters, Collect_Floaties,
        Collect_Gliders, Upgrade_Characters, Upgrade_Floaties, Upgrade_Gliders, Upgrade_Characters_Level,
        Upgrade_Floaties_Level, Upgrade_Gliders_Level, Upgrade_Card_Level, Die)

}  // namespace Trevant::Features::Missions
