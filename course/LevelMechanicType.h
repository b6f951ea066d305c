#pragma once

// Flag set of the level mechanics a course can run.
enum class LevelMechanicType : int {
    None = 0,
    ClosedTube = 1,
    CutTube = 2,
    DownwardTube = 4,
    AirBoostRing = 8,
    BouncePad = 16,
    MovingObstacle = 32,
};

constexpr LevelMechanicType operator|(LevelMechanicType a, LevelMechanicType b) {
    return static_cast<LevelMechanicType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LevelMechanicType operator&(LevelMechanicType a, LevelMechanicType b) {
    return static_cast<LevelMechanicType>(static_cast<int>(a) & static_cast<int>(b));
}
