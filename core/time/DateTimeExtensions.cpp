/*
 * Formats dates and spans for display and converts between dates and Unix time. Both epoch
 * conversions share TicksSinceEpoch and differ only in the unit they divide by.
 */
#include "core/time/DateTimeExtensions.h"

using engine::system::DateTime;
using engine::system::DateTimeKind;
using engine::system::TimeSpan;

namespace {

std::int64_t TicksSinceEpoch(DateTime dateTime) {
    // Decision: the count is of the instant, so a local date gives the same number in every zone.
    const DateTime utc = dateTime.Kind() == DateTimeKind::Local ? dateTime.ToUniversalTime() : dateTime;
    return utc.Ticks() - DateTime::UnixEpochTicks;
}

}  // namespace

std::string DateTimeExtensions::ToDayTime(DateTime date) { return date.ToString("hh:mm tt"); }

std::string DateTimeExtensions::FormatTimeSpan(TimeSpan timeSpan) {
    // Total hours rather than the hours part: 1 day, 2 hours and 5 minutes give "26h:5m".
    const std::int64_t hours = timeSpan.Ticks() / TimeSpan::TicksPerHour;
    if (hours >= 1) {
        if (timeSpan.Minutes() > 0) return std::to_string(hours) + "h:" + std::to_string(timeSpan.Minutes()) + "m";
        return std::to_string(hours) + "h";
    }
    return std::to_string(timeSpan.Minutes()) + "m";
}

std::int64_t DateTimeExtensions::ConvertToEpochTimestamp(DateTime dateTime) {
    // Integer division cuts toward zero, so half a second before the epoch gives 0, not -1.
    return TicksSinceEpoch(dateTime) / TimeSpan::TicksPerSecond;
}

std::int64_t DateTimeExtensions::ConvertToEpochTimestampMillis(DateTime dateTime) {
    return TicksSinceEpoch(dateTime) / TimeSpan::TicksPerMillisecond;
}

DateTime DateTimeExtensions::ToDateTime(std::int64_t epoch) { return DateTime::FromUnixTimeSeconds(epoch).ToLocalTime(); }
