#pragma once

// Kind of race toaster: the key of every toaster template and toaster list entry.
enum class NotificationType : int {
    None = 0,
    Kill = 1,
    Land = 2,
    PerfectLand = 3,
    Coin = 4,
    Gem = 5,
    Shark = 6,
    Collectable = 7,
    StartBoost = 8,
    AirTime = 9,
    PoolLanding = 10,
};

enum class NotifSide : int { RIGHT = 0, LEFT = 1 };
