#pragma once

#include "platform/system/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::system {

class CultureInfo;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time: 100 ns ticks since 0001-01-01 00:00:00 up to 9999-12-31 23:59:59.9999999, with
// a kind. Comparison and equality use the ticks only, whatever the kinds. Leaving the range is an
// ArgumentOutOfRangeError.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // Device clock (DeviceClock): UTC now, local now, local midnight today.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    // Decision: a fractional amount is rounded to the nearest whole millisecond, halves away from
    // zero, before it is added.
    DateTime AddDays(double value) const { return AddScaled(value, 86'400'000.0); }
    DateTime AddHours(double value) const { return AddScaled(value, 3'600'000.0); }
    DateTime AddMinutes(double value) const { return AddScaled(value, 60'000.0); }
    DateTime AddSeconds(double value) const { return AddScaled(value, 1000.0); }
    DateTime AddMilliseconds(double value) const { return AddScaled(value, 1.0); }
    // The day is clamped to the length of the resulting month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    TimeSpan operator-(DateTime o) const { return Subtract(o); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = *this - s; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Through the device zone (TimeZone::Local). To-UTC treats an unmarked value as local, to-local
    // treats it as UTC; a value already of the target kind comes back unchanged. Results past the
    // range are clamped to the minimum or maximum.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Bits 0-61 ticks, 62-63 kind (00 unmarked, 01 UTC, 10 local). A local value stores the ticks
    // of the same instant in UTC; decoding converts back with the device's current zone.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);  // ArgumentError on an invalid form
    static bool TryFromBinary(std::int64_t data, DateTime& result, std::string* error = nullptr);

    // Unix time of the instant (an unmarked value counts as local, like ToUniversalTime), floored.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;
    // UTC dates of a Unix time.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // Formats (DateTimeFormat): the default is the culture's short date + " " + long time.
    // FormatError on a bad pattern. nullptr culture means the current culture.
    std::string ToString(std::string_view format = {}, const CultureInfo* culture = nullptr) const;

    // General, culture-independent parse: "MM/dd/yyyy HH:mm:ss" (one-digit parts allowed, optional
    // AM/PM), ISO 8601 date or date-time (fraction, "Z" or an offset), RFC 1123. Without a zone the
    // value is unmarked; with one it is converted to local time. FormatError on failure.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result, std::string* error = nullptr);
    // Round-trip ("o") text keeping the kind: "Z" UTC, an offset local, none unmarked.
    static DateTime ParseRoundTrip(std::string_view text);
    static bool TryParseRoundTrip(std::string_view text, DateTime& result, std::string* error = nullptr);
    // RFC 1123 ("Sun, 06 Nov 1994 08:49:37 GMT") to a UTC date.
    static DateTime ParseWebDate(std::string_view text);
    static bool TryParseWebDate(std::string_view text, DateTime& result, std::string* error = nullptr);
    // Exact parse with a custom (or one-letter standard) pattern in a culture.
    static DateTime ParseExact(std::string_view text, std::string_view format, const CultureInfo* culture = nullptr);
    static bool TryParseExact(std::string_view text, std::string_view format, const CultureInfo* culture,
                              DateTime& result, std::string* error = nullptr);

    // Calendar helpers shared with the zone rules and the formatters.
    static std::int64_t DaysFromCivil(int year, int month, int day);  // days since 0001-01-01
    static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

private:
    DateTime AddScaled(double value, double scale) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine::system
