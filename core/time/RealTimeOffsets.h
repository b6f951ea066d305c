#pragma once

#include "core/prefs/PlayerPrefsFloat.h"

// The three stored offsets by which the debug tools move the game clock's local time: hours,
// minutes and seconds, each default 0 and flushed on every write. The game clock adds them at
// every refresh, so a change shows on the next frame. The debug tools own the values; they live
// here because the clock below them reads them.
class RealTimeOffsets {
public:
    RealTimeOffsets() = delete;

    static inline PlayerPrefsVars::PlayerPrefsFloat RealTimeOffsetHours{"CheatsManager_RealTimeOffsetHours", 0.0f, true};
    static inline PlayerPrefsVars::PlayerPrefsFloat RealTimeOffsetMinutes{"CheatsManager_RealTimeOffsetMinutes", 0.0f,
                                                                          true};
    static inline PlayerPrefsVars::PlayerPrefsFloat RealTimeOffsetSeconds{"CheatsManager_RealTimeOffsetSeconds", 0.0f,
                                                                          true};
};
