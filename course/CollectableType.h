/*
 * Fixes a number for each collectable kind, because pickup records store the kind as an integer.
 */
#pragma once

#include "platform/system/EnumTable.h"

// Kinds of course collectables.
enum class CollectableType : int {
    None = 0,
    Keys = 1,
    Coins = 2,
    KeysBig = 3,
    Stars = 4,
    StarsBig = 5,
    PowerUps = 6,
    Turbos = 7,
    Gems = 8,
};
SD_ENUM(CollectableType, None, Keys, Coins, KeysBig, Stars, StarsBig, PowerUps, Turbos, Gems)
