#pragma once

#include <cstdint>

// Rarities of cards and chests.
enum class CardRarity : std::uint8_t { None = 0, Common = 1, Rare = 2, Epic = 3 };
