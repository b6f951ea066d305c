#pragma once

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
