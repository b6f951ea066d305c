#pragma once

#include "platform/system/EnumTable.h"

namespace Trevant::Features {

// The life of one timed event run, stored as an integer.
enum class EventStates : int {
    Unavailable = 0,
    Available = 1,
    Activated = 2,
    Complete_Win = 3,
    Complete_Loose = 4,
    Complete_TimeUp = 5,
};
SD_ENUM(EventStates, Unavailable, Available, Activated, Complete_Win, Complete_Loose, Complete_TimeUp)

}  // namespace Trevant::Features
