/*
 * Builds, combines and prints signed durations held as a single tick count. The constructors from
 * whole parts and the floating-point factories work in milliseconds first, check the range there
 * and only then scale to ticks. Arithmetic acts on the ticks directly and throws rather than
 * wrapping. Text output runs from ToString through TryFormat, which picks the constant layout or
 * the custom-code interpreter; both append to the caller's string and share the padding helper.
 */
#include "platform/system/TimeSpan.h"

#include "platform/system/Errors.h"

#include <cmath>

namespace engine::system {
namespace {

// The largest whole number of milliseconds whose tick count fits in 64 bits, 922337203685477. It
// is below 2^53, so the double holds it exactly.
constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

// Shared by the floating-point factories; scale is the number of milliseconds in one unit of
// value.
TimeSpan Interval(double value, double scale) {
    // NaN compares false with everything, so it would slip through the range check below and reach
    // the integer cast.
    if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept a floating-point value that is not a number.");
    // The cast below truncates toward zero, so adding half a unit in the direction of the sign
    // rounds halves away from zero: 2.5 ms becomes 3.0 and gives 3, -2.5 ms becomes -3.0 and gives
    // -3.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast, because converting a double outside the int64 range is undefined.
    // Infinities are caught here too.
    if (millis > kMaxMilliseconds || millis < -kMaxMilliseconds) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// Parts may be negative or exceed their usual range, since they are simply summed: 1 hour and -30
// minutes give 30 minutes, and 90 seconds give a minute and a half.
std::int64_t PartsToTicks(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                          std::int64_t milliseconds) {
    // Computed in milliseconds first so that no intermediate step can overflow for int inputs.
    const std::int64_t totalMs = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    // Dividing the limits instead of multiplying the total keeps the test itself from overflowing.
    if (totalMs > INT64_MAX / TimeSpan::TicksPerMillisecond || totalMs < INT64_MIN / TimeSpan::TicksPerMillisecond) {
        throw ArgumentOutOfRangeError("TimeSpan overflowed because the duration is too long.");
    }
    return totalMs * TimeSpan::TicksPerMillisecond;
}

// The width is a minimum, so longer numbers are written in full: 7 at width 2 gives 07, 123 at
// width 2 gives 123. Callers pass magnitudes, as a minus sign would count as a digit and end up
// behind the zeros.
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// Fraction digits of the sub-second ticks: "f" keeps all n digits, "F" trims trailing zeros.
void AppendFraction(std::string& out, std::int64_t fractionTicks, int n, bool trim) {
    std::string digits;
    // Seven digits are one second's worth of ticks, so the leading zeros carry the place value:
    // 500 ticks become 0000500.
    AppendPadded(digits, fractionTicks, 7);
    // Cuts digits without rounding: 1239999 ticks with n = 3 give 123, not 124.
    digits.resize(static_cast<std::size_t>(n));
    // Trimming may remove every digit, in which case nothing is appended; a separator written
    // earlier in the format stays.
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    out += digits;
}

// Reads the format from left to right, one run of equal characters at a time. On failure, out may
// already hold part of the result; TryFormat cuts it off again.
bool FormatCustom(TimeSpan value, std::string_view format, std::string& out, std::string& error) {
    const std::int64_t ticks = value.Ticks();
    // Every part is made positive on its own, so a negative span prints like its positive
    // counterpart unless the format supplies a sign as a literal.
    const std::int64_t absDays = std::llabs(static_cast<long long>(value.Days()));
    const int hours = std::abs(value.Hours());
    const int minutes = std::abs(value.Minutes());
    const int seconds = std::abs(value.Seconds());
    const std::int64_t fraction = std::llabs(static_cast<long long>(ticks % TimeSpan::TicksPerSecond));
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'd':
                // Eight places are enough for any span, as the largest day count is 10675199.
                if (run > 8) { error = "Input string was not in a correct format."; return false; }
                AppendPadded(out, absDays, static_cast<int>(run));
                break;
            case 'h':
                if (run > 2) { error = "Input string was not in a correct format."; return false; }
                AppendPadded(out, hours, static_cast<int>(run));
                break;
            case 'm':
                if (run > 2) { error = "Input string was not in a correct format."; return false; }
                AppendPadded(out, minutes, static_cast<int>(run));
                break;
            case 's':
                if (run > 2) { error = "Input string was not in a correct format."; return false; }
                AppendPadded(out, seconds, static_cast<int>(run));
                break;
            case 'f':
            case 'F':
                if (run > 7) { error = "Input string was not in a correct format."; return false; }
                AppendFraction(out, fraction, static_cast<int>(run), c == 'F');
                break;
            case '\'':
            case '"': {
                // The literal ends at the next quote of the same kind, so the other kind can stand
                // inside it. An unclosed quote is an error.
                const std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) { error = "Input string was not in a correct format."; return false; }
                out.append(format.substr(i + 1, end - i - 1));
                // The literal has its own length, so the position is set here and the step by run
                // at the end of the loop is skipped.
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) { error = "Input string was not in a correct format."; return false; }
                // The escaped character is copied as it is, whatever it would mean as a code. This
                // is how separators get in: hh\:mm gives 05:07.
                out += format[i + 1];
                i += 2;
                continue;
            case '%':
                // "%h" lets a single custom code stand alone.
                i += 1;
                continue;
            default:
                error = "Input string was not in a correct format.";
                return false;
        }
        i += run;
    }
    return true;
}

// Takes the sign from the ticks, since the days part is zero for spans shorter than a day. Minus
// 26 hours and half a second gives -1.02:00:00.5000000. Absolute values are taken part by part, so
// even MinValue, whose ticks cannot be negated, prints.
void FormatConstant(TimeSpan value, std::string& out) {
    const std::int64_t ticks = value.Ticks();
    if (ticks < 0) out += '-';
    const std::int64_t days = std::llabs(static_cast<long long>(value.Days()));
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendPadded(out, std::abs(value.Hours()), 2);
    out += ':';
    AppendPadded(out, std::abs(value.Minutes()), 2);
    out += ':';
    AppendPadded(out, std::abs(value.Seconds()), 2);
    const std::int64_t fraction = std::llabs(static_cast<long long>(ticks % TimeSpan::TicksPerSecond));
    if (fraction != 0) {
        out += '.';
        AppendPadded(out, fraction, 7);
    }
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(PartsToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(PartsToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

double TimeSpan::TotalMilliseconds() const {
    const double ms = static_cast<double>(ticks_) / TicksPerMillisecond;
    // MaxValue is about 922337203685477.58 ms; the result is held to the whole-millisecond limit
    // on both sides.
    if (ms > kMaxMilliseconds) return kMaxMilliseconds;
    if (ms < -kMaxMilliseconds) return -kMaxMilliseconds;
    return ms;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin reports overflow as its return value; a plain signed addition that overflows
    // would be undefined.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // The lowest int64 has no positive counterpart, so negating it would overflow. Duration has
    // the same exception.
    if (ticks_ == INT64_MIN) throw OverflowError("The negation of the minimum TimeSpan is not representable.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw OverflowError("The duration of the minimum TimeSpan is not representable.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

// Appends to out, keeping what is there. A failure leaves out at its former length and, when error
// is given, stores the message.
bool TimeSpan::TryFormat(TimeSpan value, std::string_view format, std::string& out, std::string* error) {
    std::string message;
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        FormatConstant(value, out);
        return true;
    }
    if (format.size() == 1) {
        // A lone letter names a standard format; only the constant form exists ("%h" for a code).
        if (error) *error = "Input string was not in a correct format.";
        return false;
    }
    // Remembered so that output written before a bad code is found can be removed without touching
    // the caller's earlier text.
    const std::size_t start = out.size();
    if (!FormatCustom(value, format, out, message)) {
        out.resize(start);
        if (error) *error = message;
        return false;
    }
    return true;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    std::string error;
    if (!TryFormat(*this, format, out, &error)) throw FormatError(error);
    return out;
}

}  // namespace engine::system
