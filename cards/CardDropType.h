#pragma once

#include <cstdint>

#include "platform/system/EnumTable.h"

namespace Trevant::Features::Cards {

// How a dropped card reaches the player: as part of the pack, behind a rewarded video, or as one
// of two cards to pick from.
enum class CardDropType : std::int32_t { None = 0, Free = 1, RV = 2, Pick = 3 };
SD_ENUM(CardDropType, None, Free, RV, Pick)

}  // namespace Trevant::Features::Cards
