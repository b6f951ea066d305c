#pragma once

namespace Trevant::Features::Missions {

// Keys of the text parameters that come with a mission report.
enum class MissionsReportParamType : int {
    Rank = 0,
    Amount = 1,
    Cup_Name = 2,
    Card_Type = 3,
    Card_level = 4,
    Character_Name = 5,
    Floaty_Name = 6,
    Glider_Name = 7,
    PowerUp_Name = 8,
};

}  // namespace Trevant::Features::Missions
