/*
 * Turns a count of seconds into a short countdown text, picking the units by the size of the span.
 */
#include "core/time/TimeFormatter.h"

#include <cstdint>

#include "platform/system/Errors.h"
#include "platform/system/Format.h"
#include "platform/system/TimeSpan.h"

namespace Trevant::Common::Utils {

using engine::system::Format;
using engine::system::TimeSpan;

std::string TimeFormatter::FormatTimeAdaptive(double seconds) {
    if (!(seconds > 0)) return "0s";  // NaN too
    TimeSpan span;
    try {
        span = TimeSpan::FromSeconds(seconds);
    } catch (const engine::system::OverflowError&) {
        span = TimeSpan::MaxValue();
    }
    const std::int64_t ticks = span.Ticks();
    // Hours() is what remains after whole days, so 90000 seconds give "1d 01h".
    if (span.Days() >= 1) return Format("{0:D1}d {1:D2}h", span.Days(), span.Hours());
    if (ticks >= TimeSpan::TicksPerHour) return Format("{0:D1}h {1:D2}m", ticks / TimeSpan::TicksPerHour, span.Minutes());
    if (ticks >= TimeSpan::TicksPerMinute)
        return Format("{0:D1}m {1:D2}s", ticks / TimeSpan::TicksPerMinute, span.Seconds());
    return Format("{0:D1}s", span.Seconds());
}

}  // namespace Trevant::Common::Utils
