#pragma once

#include "platform/system/EnumTable.h"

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
SD_FLAGS(LevelMechanicType, None, ClosedTube, CutTube, DownwardTube, AirBoostRing, BouncePad, MovingObstacle)

constexpr LevelMechanicType operator|(LevelMechanicType a, LevelMechanicType b) {
    return static_cast<LevelMechanicType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LevelMechanicType operator&(LevelMechanicType a, LevelMechanicType b) {
    return static_cast<LevelMechanicType>(static_cast<int>(a) & static_cast<int>(b));
}

// Every member of `type` is in `set` (None is in every set).
constexpr bool IsInSet(LevelMechanicType type, LevelMechanicType set) {
    return (static_cast<int>(type) & ~static_cast<int>(set)) == 0;
}

// The generator's passes, as flags: every middle piece, the first piece, the finish piece.
enum class LevelMechanicProcessingType : int {
    None = 0,
    Default = 1,
    PreProcess = 2,
    PostProcess = 4,
};

constexpr LevelMechanicProcessingType operator|(LevelMechanicProcessingType a, LevelMechanicProcessingType b) {
    return static_cast<LevelMechanicProcessingType>(static_cast<int>(a) | static_cast<int>(b));
}
