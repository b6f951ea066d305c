#pragma once

#include <cstdint>

#include "platform/system/EnumTable.h"

namespace Trevant::Features::Cards {

// What a card is at run time: an item the player wears, a currency pay-out or an ads-free period.
enum class CardDataType : std::int32_t { Item = 0, Currency = 1, AdsFreePeriod = 2 };
SD_ENUM(CardDataType, Item, Currency, AdsFreePeriod)

}  // namespace Trevant::Features::Cards
