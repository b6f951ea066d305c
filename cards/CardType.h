#pragma once

#include "platform/system/EnumTable.h"

// The kinds of cards.
enum class CardType : int { Character = 0, Floatie = 1, Glider = 2, Currency = 3, AdsFreePeriod = 4 };
SD_ENUM(CardType, Character, Floatie, Glider, Currency, AdsFreePeriod)
