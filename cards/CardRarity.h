#pragma once

#include <cstdint>

#include "platform/system/EnumTable.h"

// Rarities of cards and chests.
enum class CardRarity : std::uint8_t { None = 0, Common = 1, Rare = 2, Epic = 3 };
SD_ENUM(CardRarity, None, Common, Rare, Epic)
