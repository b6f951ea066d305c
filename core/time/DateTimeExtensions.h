#pragma once

#include <cstdint>
#include <string>

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

// Short date formats and Unix epoch conversions.
class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // "hh:mm tt": 12-hour clock with the current culture's AM/PM designator.
    static std::string ToDayTime(engine::system::DateTime date);
    // "{0}h:{1}m" (whole total hours, minutes part) from one hour up with minutes, "{0}h" from one
    // hour up without, else "{0}m" with the minutes part.
    static std::string FormatTimeSpan(engine::system::TimeSpan timeSpan);
    // Whole seconds (milliseconds) since 1970-01-01 00:00:00 UTC of the date's instant; a date of
    // unspecified kind counts as UTC, a local one is taken at its UTC instant.
    static std::int64_t ConvertToEpochTimestamp(engine::system::DateTime dateTime);
    static std::int64_t ConvertToEpochTimestampMillis(engine::system::DateTime dateTime);
    // The local date-time of a Unix time in seconds.
    static engine::system::DateTime ToDateTime(std::int64_t epoch);
};
