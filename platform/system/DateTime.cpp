/*
 * Represents a calendar date and time as a tick count from 0001-01-01 plus a kind. Two day-count
 * conversions link ticks to year, month and day, and construction, field access and month
 * arithmetic go through them; the time of day is the remainder within a day. Time-zone changes ask
 * the local zone, the current time comes from the device clock, and text goes through the
 * formatter. Try forms report failure by their result, and their counterparts turn the same
 * message into an exception.
 */
#include "platform/system/DateTime.h"

#include "platform/system/CultureInfo.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Errors.h"
#include "platform/system/TimeZone.h"

#include <cmath>

namespace engine::system {
namespace {

// In the binary form the low 62 bits hold ticks and the top two the kind. The ceiling is 2^62, one
// past the mask, and serves to wrap and unwrap negative tick counts.
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
// One more than the whole milliseconds in the range, so AddScaled can use it as an exclusive bound
// before it multiplies back to ticks.
constexpr std::int64_t kMaxMillis = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;

// Days since 1970-01-01 of a proleptic Gregorian date (valid for any year).
std::int64_t DaysFromEpoch(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // therefore belong to the year before.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years: year -1 falls in era -1,
    // not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Zero-based day counted from 1 March. The 153 formula gives the days before each month: 0 for
    // March, 31 for April, 61 for May. The -3 wraps when converted to unsigned, yet the sum still
    // comes out as m - 3.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01.
    // For that last date era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr std::int64_t kDaysTo0001 = -719162;  // DaysFromEpoch(1, 1, 1)

void CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

std::int64_t DateToTicks(int year, int month, int day) {
    // The year has to be checked here, because DaysInMonth looks at it only for February.
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return DateTime::DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

// Hour 24 and second 60 are refused, so the result is always less than a day and cannot carry into
// the next date.
std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeError("Millisecond must be between 0 and 999.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// Pins zone conversions at the ends of the range instead of letting the constructor throw.
// Midnight on 0001-01-01 in a zone ahead of UTC would be negative in UTC and becomes 0.
std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

}  // namespace

// Shifts the epoch so that 0001-01-01 is day 0 and 1970-01-01 is day 719162. The arguments are not
// validated here.
std::int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    return DaysFromEpoch(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDaysTo0001;
}

void DateTime::CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Moves the count to start at 0000-03-01, as DaysFromEpoch does. Day 0 gives z = 306, then
    // month index 10 and day 1, which ends as 0001-01-01.
    const std::int64_t z = days + kDaysTo0001 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of an era: for doe 146096 it gives 145999 / 365 = 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so the calendar year is one higher for
    // them.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return DeviceClock::UtcNow(); }
DateTime DateTime::Now() { return DeviceClock::Now(); }
DateTime DateTime::Today() { return DeviceClock::Today(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeError("Year must be between 1 and 9999.");
    // By the century rule 1900 is not a leap year, while 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeError("Month must be between one and twelve.");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

// Each field accessor repeats the whole conversion; code needing several fields saves work by
// calling CivilFromDays once.
int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    const std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    // 1 January counts as 1, so 1 March 2024 is day 31 + 29 + 1 = 61.
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares against the room left on each side rather than the sum, so huge arguments cannot
    // overflow before they are refused.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        throw ArgumentOutOfRangeError("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ + ticks, kind_);
}

// The scale is milliseconds per unit. Adding half and truncating rounds to whole milliseconds,
// halves away from zero: -1.5 ms becomes -2.
DateTime DateTime::AddScaled(double value, double scale) const {
    // NaN fails every comparison, so the range test below would let it through.
    if (std::isnan(value)) throw ArgumentOutOfRangeError("Value to add was out of range.");
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast, since converting a double outside the int64 range is undefined.
    // Infinities stop here too.
    if (millis <= -static_cast<double>(kMaxMillis) || millis >= static_cast<double>(kMaxMillis)) {
        throw ArgumentOutOfRangeError("Value to add was out of range.");
    }
    return AddTicks(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentOutOfRangeError("Months value must be between +/-120000.");
    int y = 0, m = 0, d = 0;
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    // Months counted from January of year y, negative for earlier years. The other branch is
    // needed because C++ division truncates toward zero: one month before January 2024 gives i =
    // -1, so month 12 and year 2023; i = -12 gives month 1 of 2023.
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw ArgumentOutOfRangeError("The added or subtracted value results in an un-representable DateTime.");
    const int dim = DaysInMonth(y, m);
    // 31 January 2024 plus one month becomes 29 February. The lost days do not return, so another
    // month gives 29 March.
    if (d > dim) d = dim;
    return DateTime(DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeError("The added or subtracted value results in an un-representable DateTime.");
    // The bound above keeps the product within AddMonths' limit. From 29 February, one year on
    // lands on 28 February.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // Only Utc is returned as is: an Unspecified value is taken as local time here, but as UTC in
    // ToLocalTime.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(TimeZone::Local()->LocalToUtcTicks(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(TimeZone::Local()->UtcToLocalTicks(ticks_)), DateTimeKind::Local);
}

// A Local value is stored as its UTC instant, so reading it under another zone keeps the instant
// and changes the clock time. Other kinds keep their ticks unchanged.
std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        std::int64_t stored = TimeZone::Local()->LocalToUtcTicks(ticks_);
        // Near the minimum date a positive offset gives a negative UTC tick count; it wraps inside
        // the 62 tick bits and FromBinary unwraps it.
        if (stored < 0) stored += kTicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                     (static_cast<std::uint64_t>(kind_) << 62));
}

bool DateTime::TryFromBinary(std::int64_t data, DateTime& result, std::string* error) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = data & kTicksMask;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if ((bits & kLocalMask) != 0) {
        // Kind bits 10 and 11 both mark a local value stored as its UTC instant.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        // Clamped for the offset lookup only; ticks keeps its negative value. For 00:30 on
        // 0001-01-01 at +1 hour, ticks is minus 30 minutes and the offset brings it back to plus
        // 30.
        const std::int64_t utc = ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks);
        ticks += TimeZone::Local()->OffsetAtUtc(utc).offset.Ticks();
        kind = DateTimeKind::Local;
    } else {
        // The top bit is clear in this branch, so the mask can only find bit 62, the Utc mark.
        kind = (bits & kKindMask) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    }
    // Checked after the offset is added, since that can push a local value past either end. On
    // failure result is left alone.
    if (ticks < 0 || ticks > MaxTicks) {
        if (error) {
            *error = "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
                     "DateTime.MaxValue.Ticks.";
        }
        return false;
    }
    result = DateTime(ticks, kind);
    return true;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    DateTime result;
    std::string error;
    if (!TryFromBinary(data, result, &error)) throw ArgumentError(error);
    return result;
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    const std::int64_t ticks = ToUniversalTime().Ticks() - UnixEpochTicks;
    const std::int64_t q = ticks / TimeSpan::TicksPerSecond;
    // Rounds down for times before 1970: one millisecond before the epoch has quotient 0 and a
    // negative remainder, giving -1. Without this, the seconds on both sides of the epoch would
    // read as 0.
    return (ticks % TimeSpan::TicksPerSecond < 0) ? q - 1 : q;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    const std::int64_t ticks = ToUniversalTime().Ticks() - UnixEpochTicks;
    const std::int64_t q = ticks / TimeSpan::TicksPerMillisecond;
    return (ticks % TimeSpan::TicksPerMillisecond < 0) ? q - 1 : q;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // Bounds come from the tick range and are tested before multiplying, so the product cannot
    // overflow. The upper one is truncated to the start of the last whole second.
    constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < kMin || seconds > kMax) throw ArgumentOutOfRangeError("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t kMax = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax) throw ArgumentOutOfRangeError("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format, const CultureInfo* culture) const {
    // A null culture means the one current at the time of the call; TryParseExact follows the same
    // rule.
    return DateTimeFormat::Format(*this, format, culture ? *culture : CultureInfo::Current());
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    std::string error;
    if (!TryParse(text, result, &error)) throw FormatError(error);
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result, std::string* error) {
    return DateTimeFormat::TryParseGeneral(text, result, error);
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
    DateTime result;
    std::string error;
    if (!TryParseRoundTrip(text, result, &error)) throw FormatError(error);
    return result;
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& result, std::string* error) {
    return DateTimeFormat::TryParseRoundTrip(text, result, error);
}

DateTime DateTime::ParseWebDate(std::string_view text) {
    DateTime result;
    std::string error;
    if (!TryParseWebDate(text, result, &error)) throw FormatError(error);
    return result;
}

bool DateTime::TryParseWebDate(std::string_view text, DateTime& result, std::string* error) {
    return DateTimeFormat::TryParseWebDate(text, result, error);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const CultureInfo* culture) {
    DateTime result;
    std::string error;
    if (!TryParseExact(text, format, culture, result, &error)) throw FormatError(error);
    return result;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, const CultureInfo* culture,
                             DateTime& result, std::string* error) {
    return DateTimeFormat::TryParseExact(text, format, culture ? *culture : CultureInfo::Current(), result, error);
}

}  // namespace engine::system
