#pragma once

#include <string>
#include <string_view>

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

// Dates in the key-value store, dates for logs and remaining times for countdown labels.
class DateTimeUtility {
public:
    DateTimeUtility() = delete;

    // Stores the decimal text of the date's 64-bit binary form under `key` (not flushed).
    static void SaveDateTime(std::string_view key, engine::system::DateTime dateTime);
    // The date stored under `key`. An absent or empty text stores and returns the default; a text
    // that is not a binary form is logged, then read as a culture-independent date text and stored
    // back in binary form, or, when that fails too, answered with the default (nothing stored).
    static engine::system::DateTime LoadDateTime(std::string_view key, engine::system::DateTime defaultValue);
    // "MM/dd/yyyy HH:mm:ss", culture-independent.
    static std::string DateTimeToStringFormat(engine::system::DateTime dateTime);
    // "1h 2m 5s": whole total hours, then the minutes and seconds parts, each only from one unit
    // up; seconds are left out from one hour up when `hideSecondsOver1Hour`. Empty below 1 s.
    static std::string FormatTimeRemaining(engine::system::TimeSpan timeRemaining, bool hideSecondsOver1Hour);
};
