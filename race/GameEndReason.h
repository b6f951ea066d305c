#pragma once

#include "platform/system/EnumTable.h"

// How the last race ended.
enum class GameEndReason : int { None = 0, Failed = 1, Aborted = 2, Eliminated = 3, Finished = 4 };
SD_ENUM(GameEndReason, None, Failed, Aborted, Eliminated, Finished)
