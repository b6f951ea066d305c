#pragma once

#include <cstdint>

#include "platform/system/EnumTable.h"

// The kinds of cards; the numbers are those of the assets and the remote JSON.
enum class CardType : std::uint8_t { Character = 0, Floatie = 1, Glider = 2, Currency = 3, AdsFreePeriod = 4 };
SD_ENUM(CardType, Character, Floatie, Glider, Currency, AdsFreePeriod)
