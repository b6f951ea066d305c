#pragma once

#include "platform/system/EnumTable.h"

namespace Trevant::Features::Missions {

// The small vocabularies of a mission; stored and compared as integers, the values are fixed.

enum class MissionsState : int { Unselected = -1, Active = 0, Complete = 1, Closed = 2, Archived = 3 };
SD_ENUM(MissionsState, Unselected, Active, Complete, Closed, Archived)

// Also the slot of the mission among the active ones; the reward in medals is difficulty + 1.
enum class MissionsDifficulty : int { Easy = 0, Medium = 1, Hard = 2 };
SD_ENUM(MissionsDifficulty, Easy, Medium, Hard)

enum class MissionsRepetition : int { Once = 0, Repeated_Incrimental = 1, Repeated_Random = 2, Repeated_Generic = 3 };
SD_ENUM(MissionsRepetition, Once, Repeated_Incrimental, Repeated_Random, Repeated_Generic)

// A designer label only.
enum class MissionsCategory : int { Gameplay = 0, Misc = 1, Cups = 2, Powerups = 3, Cards = 4 };
SD_ENUM(MissionsCategory, Gameplay, Misc, Cups, Powerups, Cards)

// The rewards of the medal track (shared with the timed events' reward views).
enum class MissionsRewardType : int { Coins = 0, Gems = 1, CardPack = 2 };
SD_ENUM(MissionsRewardType, Coins, Gems, CardPack)

enum class MissionsRewardBubbleState : int { Available = 0, Next = 1, Claimed = 2 };
SD_ENUM(MissionsRewardBubbleState, Available, Next, Claimed)

}  // namespace Trevant::Features::Missions
