/*
 * Defines the clock state shared by all of Time's static accessors, and the setters that check
 * their input. A refused value is logged and leaves the old one in force.
 */
#include "platform/runtime/Time.h"

#include "platform/runtime/Log.h"

#include <fmt/format.h>

namespace engine {

detail::TimeState Time::s_;

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
    // 0.00005 is also refused.
    if (!(seconds >= 0.0001f)) {
        Log::Error(fmt::format("Physics step length {} is too small; it stays {}.", seconds, s_.fixedDeltaTime));
        return;
    }
    s_.fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Log::Error(fmt::format("Maximum frame delta {} must be positive; it stays {}.", seconds, s_.maximumDeltaTime));
        return;
    }
    s_.maximumDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // Zero passes, unlike in SetMaximumDeltaTime.
    if (!(scale >= 0.0f)) {
        Log::Error(fmt::format("Time scale {} must be at least 0; it stays {}.", scale, s_.timeScale));
        return;
    }
    s_.timeScale = scale;
}

}  // namespace engine
