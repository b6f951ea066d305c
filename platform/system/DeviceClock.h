#pragma once

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace engine::system {

// The device's wall clock. Tests fix it (SetUtcNow) and move it (Advance); local times come from
// UTC through the device zone (TimeZone::Local).
class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime Now();    // local kind
    static DateTime Today();  // local midnight

    static void SetUtcNow(DateTime utc);  // a local value is taken as its UTC instant, an unmarked one as UTC
    static void Advance(TimeSpan span);   // fixes the clock first if it was running
    static void UseSystemClock();
    static bool IsFixed();
};

}  // namespace engine::system
