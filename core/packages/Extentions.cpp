/*
 * Converts a date-time to Unix seconds by way of ticks.
 */
#include "core/packages/Extentions.h"

#include "platform/system/TimeSpan.h"

namespace Kelmor::Utils {

double Extentions::ToUnixTimestamp(engine::system::DateTime dateTime) {
    const std::int64_t ticks = dateTime.Ticks() - engine::system::DateTime::UnixEpochTicks;
    // Dividing as doubles keeps the fraction; date-times before 1970 come out negative.
    return static_cast<double>(ticks) / static_cast<double>(engine::system::TimeSpan::TicksPerSecond);
}

}  // namespace Kelmor::Utils
