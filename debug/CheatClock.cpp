/*
 * Loads the three clock offsets, shifts them as one span and writes them back; the weekday helpers
 * give the dates from which callers work out that span.
 */
#include "debug/CheatClock.h"

#include <cmath>

#include "core/time/RealTimeOffsets.h"

using engine::system::DateTime;
using engine::system::TimeSpan;

CheatClock CheatClock::MovedBy(TimeSpan delta) const {
    const TimeSpan stored = TimeSpan::FromTicks(static_cast<std::int64_t>(std::trunc(hours)) * TimeSpan::TicksPerHour +
                                                static_cast<std::int64_t>(std::trunc(minutes)) * TimeSpan::TicksPerMinute +
                                                static_cast<std::int64_t>(std::trunc(seconds)) * TimeSpan::TicksPerSecond);
    const TimeSpan sum = stored + delta;
    // Days are folded into the hours: a sum of 2 days 3 hours gives 51, where a plain hours
    // component would lose the days.
    const std::int64_t wholeHours = sum.Ticks() / TimeSpan::TicksPerHour;  // truncates toward zero
    return {static_cast<float>(wholeHours), static_cast<float>(sum.Minutes()), static_cast<float>(sum.Seconds())};
}

namespace {

DateTime NextWeekday(DateTime from, int target) {
    // Days count from Sunday as 0, and the added 7 keeps the remainder from going negative:
    // Saturday (6) to Monday (1) gives 8 - 6 = 2, while Friday to Friday gives 0 and becomes 7.
    int days = (target + 7 - static_cast<int>(from.GetDayOfWeek())) % 7;
    if (days == 0) days = 7;
    return from.Date().AddDays(days);
}

}  // namespace

DateTime CheatClock::GetNextFriday(DateTime from) { return NextWeekday(from, 5); }

DateTime CheatClock::GetBetweenEventsTime(DateTime from) { return NextWeekday(from, 1).AddHours(12); }

CheatClock CheatClock::Stored() {
    return {RealTimeOffsets::RealTimeOffsetHours.Value(), RealTimeOffsets::RealTimeOffsetMinutes.Value(),
            RealTimeOffsets::RealTimeOffsetSeconds.Value()};
}

void CheatClock::Store(const CheatClock& offsets) {
    RealTimeOffsets::RealTimeOffsetHours.SetValue(offsets.hours);
    RealTimeOffsets::RealTimeOffsetMinutes.SetValue(offsets.minutes);
    RealTimeOffsets::RealTimeOffsetSeconds.SetValue(offsets.seconds);
}
