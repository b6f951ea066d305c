/*
 * Keeps dates in the key-value store as decimal text and formats dates and countdowns. A load can
 * also write: after using the default for an empty value or reading a plain date text, it stores
 * the binary form for the next load.
 */
#include "core/time/DateTimeUtility.h"

#include <cstdint>

#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"

using engine::storage::KeyValueStore;
using engine::system::CultureInfo;
using engine::system::DateTime;
using engine::system::Number;
using engine::system::TimeSpan;

void DateTimeUtility::SaveDateTime(std::string_view key, DateTime dateTime) {
    KeyValueStore::SetString(key, std::to_string(dateTime.ToBinary()));
}

DateTime DateTimeUtility::LoadDateTime(std::string_view key, DateTime defaultValue) {
    const std::string text = KeyValueStore::GetString(key);
    if (text.empty()) {
        SaveDateTime(key, defaultValue);
        return defaultValue;
    }
    std::int64_t binary = 0;
    std::string error;
    DateTime result;
    // The text must be an integer and the integer a valid binary date; failing either leads to the
    // log and the second reading.
    if (Number::TryParseInt64(text, binary, &CultureInfo::Invariant())) {
        if (DateTime::TryFromBinary(binary, result, &error)) return result;
    } else {
        error = "\"" + text + "\" is not a 64-bit integer";
    }
    engine::Log::Error("Error on loading DateTime from binary: " + error);
    if (DateTime::TryParse(text, result)) {
        SaveDateTime(key, result);
        return result;
    }
    // The unreadable text stays stored, so the next load logs the error again.
    return defaultValue;
}

std::string DateTimeUtility::DateTimeToStringFormat(DateTime dateTime) {
    return dateTime.ToString("MM/dd/yyyy HH:mm:ss", &CultureInfo::Invariant());
}

std::string DateTimeUtility::FormatTimeRemaining(TimeSpan timeRemaining, bool hideSecondsOver1Hour) {
    const std::int64_t ticks = timeRemaining.Ticks();
    // Exactly one hour already counts, so with seconds hidden it gives "1h 0m".
    const bool overOneHour = ticks >= TimeSpan::TicksPerHour;
    std::string text;
    // Whole hours straight from the ticks: rounding a fraction just below an hour boundary must
    // not show the next hour beside 59 minutes.
    if (overOneHour) text += std::to_string(ticks / TimeSpan::TicksPerHour) + "h ";
    // The whole span is compared, not its minutes part, so a zero in the middle still shows: "1h
    // 0m 5s".
    if (ticks >= TimeSpan::TicksPerMinute) text += std::to_string(timeRemaining.Minutes()) + "m ";
    if (ticks >= TimeSpan::TicksPerSecond && (!hideSecondsOver1Hour || !overOneHour))
        text += std::to_string(timeRemaining.Seconds()) + "s";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
