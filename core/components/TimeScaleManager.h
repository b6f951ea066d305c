#pragma once

#include "platform/runtime/WorldLocal.h"

namespace Marquel {

// A global pause of game time: Pause saves the time scale and stops time, Resume restores it.
class TimeScaleManager {
public:
    TimeScaleManager() = delete;

    // Only when nothing is saved; a second Pause keeps the first saved scale.
    static void Pause();
    // Only when the saved scale is above 0.
    static void Resume();

private:
    static inline engine::WorldLocal<float> _timeScale{-1.0f};
};

}  // namespace Marquel
