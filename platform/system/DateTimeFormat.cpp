/*
 * Turns DateTime values into text and text back into DateTime values, by a culture's pattern or by
 * fixed ISO 8601, slash and RFC 1123 shapes. Formatting expands a one-letter format into a
 * pattern, then walks the pattern and appends to the caller's string. Parsing has two stages: a
 * reader moves a Scanner over the text and fills a Parsed with raw fields, then Build checks them,
 * applies the zone and makes the value. A reader that fails may leave its Parsed half filled, so a
 * new attempt needs a fresh one. The result is assigned only where Build succeeds, so a failed
 * parse leaves the caller's value as it was.
 */
#include "platform/system/DateTimeFormat.h"

#include "platform/system/CultureInfo.h"
#include "platform/system/Errors.h"
#include "platform/system/TimeZone.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine::system {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadDate = "String was not recognized as a valid DateTime.";

// The separators are quoted so they are copied as they stand; a bare ':' or '/' would become the
// culture's separator.
const char* kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
const char* kRfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
const char* kSortable = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
const char* kUniversal = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

// Maps a one-letter format to its pattern; upper and lower case can differ. The forms o, r, s and
// u also switch useCulture to the invariant culture, so their text does not vary with the user's.
// toUtc asks the caller to convert before formatting and is set for 'U' alone. An unknown letter
// returns false and leaves pattern untouched.
bool ExpandStandard(char letter, const CultureInfo& culture, std::string& pattern, const CultureInfo*& useCulture,
                    bool& toUtc) {
    useCulture = &culture;
    toUtc = false;
    switch (letter) {
        case 'd': pattern = culture.shortDatePattern; return true;
        case 'D': pattern = culture.longDatePattern; return true;
        case 'f': pattern = culture.longDatePattern + " " + culture.shortTimePattern; return true;
        case 'F': pattern = culture.longDatePattern + " " + culture.longTimePattern; return true;
        case 'g': pattern = culture.shortDatePattern + " " + culture.shortTimePattern; return true;
        case 'G': pattern = culture.shortDatePattern + " " + culture.longTimePattern; return true;
        case 'm':
        case 'M': pattern = culture.monthDayPattern; return true;
        case 'o':
        case 'O': pattern = kRoundTrip; useCulture = &CultureInfo::Invariant(); return true;
        case 'r':
        case 'R': pattern = kRfc1123; useCulture = &CultureInfo::Invariant(); return true;
        case 's': pattern = kSortable; useCulture = &CultureInfo::Invariant(); return true;
        case 't': pattern = culture.shortTimePattern; return true;
        case 'T': pattern = culture.longTimePattern; return true;
        case 'u': pattern = kUniversal; useCulture = &CultureInfo::Invariant(); return true;
        case 'U':
            pattern = culture.longDatePattern + " " + culture.longTimePattern;
            toUtc = true;
            return true;
        case 'y':
        case 'Y': pattern = culture.yearMonthPattern; return true;
        default: return false;
    }
}

// The width is a minimum: 7 with width 2 gives "07", while 2024 with width 3 stays "2024".
void Pad(std::string& out, long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The style is the length of the z run, capped at 3. For five and a half hours behind UTC, 1
// writes "-5", 2 writes "-05" and 3 writes "-05:30".
void AppendOffset(std::string& out, TimeSpan offset, int style) {
    const std::int64_t minutesTotal = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutesTotal < 0 ? '-' : '+';
    // The sign is already written, so the split works on the magnitude: -330 becomes 330, then 5
    // and 30. Dividing the negative number would put more minus signs into the text.
    const std::int64_t a = minutesTotal < 0 ? -minutesTotal : minutesTotal;
    if (style == 1) {
        out += std::to_string(a / 60);
    } else {
        Pad(out, a / 60, 2);
        if (style == 3) {
            out += ':';
            Pad(out, a % 60, 2);
        }
    }
}

// A UTC value has offset zero; a local or unmarked one asks the device zone, with its ticks taken
// as local clock time.
TimeSpan LocalOffset(DateTime value) {
    if (value.Kind() == DateTimeKind::Utc) return TimeSpan();
    return TimeZone::Local()->OffsetAtLocal(value.Ticks());
}

// Counts the repeats of the character at i, itself included, so the result is at least 1. The
// index must lie inside f.
std::size_t RunLength(std::string_view f, std::size_t i) {
    std::size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

// Appends while it walks, so on a bad pattern out already holds part of the text; TryFormat cuts
// it back. Each case must move i forward or the loop would not end. Characters without a case are
// copied as literals.
bool FormatCustom(DateTime value, std::string_view f, const CultureInfo& c, std::string& out, std::string& error) {
    int year = 0, month = 0, day = 0;
    DateTime::CivilFromDays(value.Ticks() / TimeSpan::TicksPerDay, year, month, day);
    const int hour = value.Hour();
    // Ticks within the second, 0 to 9,999,999. That is seven digits at most, which is why longer f
    // and F runs are refused.
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    for (std::size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const std::size_t n = RunLength(f, i);
        switch (ch) {
            case 'y':
                // The year 2005 gives "5" for y, "05" for yy, "2005" for yyy and yyyy, and "02005"
                // for yyyyy.
                if (n <= 2) {
                    Pad(out, year % 100, n);
                } else {
                    Pad(out, year, n);
                }
                i += n;
                break;
            case 'M':
                if (n <= 2) {
                    Pad(out, month, n);
                } else if (n == 3) {
                    out += c.abbreviatedMonthNames[static_cast<std::size_t>(month - 1)];
                } else {
                    out += c.monthNames[static_cast<std::size_t>(month - 1)];
                }
                i += n;
                break;
            case 'd':
                if (n <= 2) {
                    Pad(out, day, n);
                } else if (n == 3) {
                    // DayOfWeek starts at Sunday = 0, so the name tables must start with Sunday as
                    // well.
                    out += c.abbreviatedDayNames[static_cast<std::size_t>(value.GetDayOfWeek())];
                } else {
                    out += c.dayNames[static_cast<std::size_t>(value.GetDayOfWeek())];
                }
                i += n;
                break;
            case 'H': Pad(out, hour, std::min<std::size_t>(n, 2)); i += n; break;
            case 'h': {
                // The 12-hour clock has no zero: hour 0 shows as 12, 12 stays 12 and 13 shows as
                // 1.
                const int h12 = hour % 12 == 0 ? 12 : hour % 12;
                Pad(out, h12, std::min<std::size_t>(n, 2));
                i += n;
                break;
            }
            case 'm': Pad(out, value.Minute(), std::min<std::size_t>(n, 2)); i += n; break;
            case 's': Pad(out, value.Second(), std::min<std::size_t>(n, 2)); i += n; break;
            case 'f':
            case 'F': {
                if (n > 7) {
                    error = kBadFormat;
                    return false;
                }
                std::string digits;
                Pad(digits, fraction, 7);
                // The digits are cut, not rounded: 0.9999999 s with fff gives "999". Padding to
                // seven first keeps leading zeros, so 500,000 ticks become "0500000" and ff gives
                // "05".
                digits.resize(n);
                // F also drops trailing zeros: 2,500,000 ticks with FFF give "250", then "25".
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // An all-zero "F" part also drops the point written just before it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                i += n;
                break;
            }
            case 't': {
                const std::string& designator = hour < 12 ? c.amDesignator : c.pmDesignator;
                if (n == 1) {
                    if (!designator.empty()) out += designator[0];
                } else {
                    out += designator;
                }
                i += n;
                break;
            }
            case 'K':
                // An unmarked value gets no zone text, which is how the round-trip parse can tell
                // it from a UTC or local one.
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, LocalOffset(value), 3);
                }
                i += 1;
                break;
            // Unlike K, z writes a number for every kind: zzz gives "+00:00" for UTC and the
            // device zone's offset for an unmarked value.
            case 'z': AppendOffset(out, LocalOffset(value), static_cast<int>(std::min<std::size_t>(n, 3))); i += n; break;
            case ':': out += c.timeSeparator; i += 1; break;
            case '/': out += c.dateSeparator; i += 1; break;
            case '\'':
            case '"': {
                // The text up to the next quote of the same sort is copied as it stands, so an
                // apostrophe can sit inside double quotes.
                const std::size_t end = f.find(ch, i + 1);
                if (end == std::string_view::npos) {
                    error = "Cannot find a matching quote character for the character '" + std::string(1, ch) + "'.";
                    return false;
                }
                out.append(f.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) {
                    error = kBadFormat;
                    return false;
                }
                out += f[i + 1];
                i += 2;
                break;
            case '%':
                // The percent sign lets a single letter act as a custom pattern: "d" is the short
                // date, but "%d" has two characters, so it skips the expansion and writes the day
                // number.
                if (i + 1 >= f.size() || f[i + 1] == '%') {
                    error = kBadFormat;
                    return false;
                }
                i += 1;
                break;
            default:
                out += ch;
                i += 1;
                break;
        }
    }
    return true;
}

// ---- parsing ----

struct Scanner {
    // A view of the caller's text, which must outlive the scanner. Code that moves pos directly
    // must keep it at or below s.size(): past that, substr throws and the subtraction in
    // AcceptIgnoreCase wraps around.
    std::string_view s;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= s.size(); }
    // NUL at the end lets callers compare with a sign or a digit without a bounds check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : s[pos]; }
    // Nothing matches past the end, a NUL in the format included.
    bool Accept(char ch) {
        if (AtEnd() || s[pos] != ch) return false;
        ++pos;
        return true;
    }
    // Empty text is refused, not matched, so a caller for whom empty is fine must test for it
    // first.
    bool Accept(std::string_view text) {
        if (text.empty() || s.substr(pos, text.size()) != text) return false;
        pos += text.size();
        return true;
    }
    // Folds ASCII letters only; other bytes must be equal. The position moves only after the whole
    // text has matched.
    bool AcceptIgnoreCase(std::string_view text) {
        if (text.empty() || s.size() - pos < text.size()) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char a = s[pos + i], b = text[i];
            if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
            if (a != b) return false;
        }
        pos += text.size();
        return true;
    }
    // Between min and max digits.
    bool Digits(std::size_t min, std::size_t max, int& value, std::size_t* count = nullptr) {
        std::size_t n = 0;
        std::int64_t v = 0;
        // A long run ("yyyyyyyyyyyy") saturates instead of overflowing; the range check refuses it.
        while (n < max && pos + n < s.size() && s[pos + n] >= '0' && s[pos + n] <= '9') {
            v = std::min<std::int64_t>(v * 10 + (s[pos + n] - '0'), std::numeric_limits<int>::max());
            ++n;
        }
        // On failure neither pos nor value changes, so ReadOffset can try for optional minutes and
        // ignore the answer. On success it has taken as many digits as max allows: "123" with max
        // 2 reads 12 and leaves the 3.
        if (n < min) return false;
        pos += n;
        value = static_cast<int>(v);
        if (count) *count = n;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    }
};

// Fields as read, before the range checks. The defaults stand in for parts the pattern lacks, so a
// time-only pattern gives that time on 0001-01-01.
struct Parsed {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    int pm = -1;                // -1 none, 0 AM, 1 PM
    // This flag and utc both say that the text named a zone; with neither set, Build keeps the
    // clock time as written.
    bool hasOffset = false;
    bool utc = false;           // "Z" or GMT
    TimeSpan offset;
    // Counts from Sunday = 0 like DayOfWeek; -1 means no day name was read and turns off the
    // weekday check.
    int dayOfWeek = -1;
};

// Reads a fraction of a second as ticks. Digits past the seventh are consumed but dropped, so text
// with nanoseconds still parses, cut to 100 ns.
bool ReadFraction(Scanner& sc, std::size_t min, std::size_t max, std::int64_t& ticks) {
    std::size_t n = 0;
    std::int64_t v = 0;
    while (n < max && !sc.AtEnd() && sc.Peek() >= '0' && sc.Peek() <= '9') {
        if (n < 7) v = v * 10 + (sc.Peek() - '0');
        ++sc.pos;
        ++n;
    }
    if (n < min) return false;
    // Scales a short fraction up to seven digits: "25" gives 25, then five factors of ten, so
    // 2,500,000 ticks or a quarter of a second.
    for (std::size_t k = std::min<std::size_t>(n, 7); k < 7; ++k) v *= 10;
    ticks = v;
    return true;
}

// Fails when neither "Z" nor a sign comes next, so a caller for whom the zone is optional must
// look ahead first.
bool ReadOffset(Scanner& sc, Parsed& p) {
    if (sc.Accept('Z') || sc.Accept('z')) {
        p.utc = true;
        return true;
    }
    const char sign = sc.Peek();
    if (sign != '+' && sign != '-') return false;
    ++sc.pos;
    int hours = 0, minutes = 0;
    if (!sc.Digits(1, 2, hours)) return false;
    if (sc.Accept(':')) {
        if (!sc.Digits(2, 2, minutes)) return false;
    } else {
        // Without a colon the minutes may be absent: "+0530" gives 5 and 30, "+05" gives 5 and 0.
        // Hours take two digits when they can, so "+530" reads as 53 hours and is refused below.
        sc.Digits(2, 2, minutes);
    }
    if (hours > 14 || minutes > 59) return false;
    const std::int64_t t = (hours * 60 + minutes) * TimeSpan::TicksPerMinute;
    p.hasOffset = true;
    p.offset = TimeSpan(sign == '-' ? -t : t);
    return true;
}

// Builds the date; `zoneRule`: 0 general (zone -> local), 1 round trip (Z -> UTC, offset -> local),
// 2 always UTC.
bool Build(const Parsed& p, int zoneRule, DateTime& result, std::string* error) {
    int hour = p.hour;
    if (p.pm >= 0) {
        if (hour < 1 || hour > 12) {
            if (error) *error = kBadDate;
            return false;
        }
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and
        // 3 PM is 15.
        hour = hour % 12 + (p.pm == 1 ? 12 : 0);
    }
    // The year and month must be tested before DaysInMonth is called with them. The time parts
    // need no lower bound because Digits reads no sign.
    if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > DateTime::DaysInMonth(p.year, p.month) || hour > 23 || p.minute > 59 || p.second > 59) {
        if (error) *error = "The DateTime represented by the string is out of range.";
        return false;
    }
    // After these checks the sum lies between 0 and MaxTicks, so the constructor below does not
    // throw.
    const std::int64_t ticks = DateTime::DaysFromCivil(p.year, p.month, p.day) * TimeSpan::TicksPerDay +
                               hour * TimeSpan::TicksPerHour + p.minute * TimeSpan::TicksPerMinute +
                               p.second * TimeSpan::TicksPerSecond + p.fraction;
    const DateTime local(ticks);
    // The weekday is compared with the date as written, because applying the offset can move the
    // instant to another day.
    if (p.dayOfWeek >= 0 && static_cast<int>(local.GetDayOfWeek()) != p.dayOfWeek) {
        if (error) *error = "String was not recognized as a valid DateTime because the day of week was incorrect.";
        return false;
    }
    if (!p.utc && !p.hasOffset) {
        result = DateTime(ticks, zoneRule == 2 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        return true;
    }
    // An offset is local time minus UTC, so it is subtracted: 12:00+02:00 is 10:00 UTC. For "Z"
    // there is nothing to subtract.
    std::int64_t utcTicks = ticks - (p.hasOffset ? p.offset.Ticks() : 0);
    // A valid written date can still leave the range here: 0001-01-01T00:00+01:00 gives negative
    // ticks. Testing first returns false where the constructor would throw.
    if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) {
        if (error) *error = "The DateTime represented by the string is out of range.";
        return false;
    }
    const DateTime utc(utcTicks, DateTimeKind::Utc);
    if (zoneRule == 2 || (zoneRule == 1 && p.utc)) {
        result = utc;
    } else {
        // The instant is kept but the offset from the text is not; the value now shows the device
        // zone's clock.
        result = utc.ToLocalTime();
    }
    return true;
}

// Checks the shape, not the ranges: "2024-13-01" passes here and is refused by Build. A time needs
// both hour and minute; seconds, fraction and zone are optional.
bool ParseIso(std::string_view text, Parsed& p) {
    Scanner sc{text};
    if (!sc.Digits(4, 4, p.year) || !sc.Accept('-') || !sc.Digits(1, 2, p.month) || !sc.Accept('-') ||
        !sc.Digits(1, 2, p.day)) {
        return false;
    }
    if (sc.AtEnd()) return true;
    if (!sc.Accept('T') && !sc.Accept(' ')) return false;
    if (!sc.Digits(1, 2, p.hour) || !sc.Accept(':') || !sc.Digits(2, 2, p.minute)) return false;
    if (sc.Accept(':')) {
        if (!sc.Digits(2, 2, p.second)) return false;
        if (sc.Accept('.') || sc.Accept(',')) {
            if (!ReadFraction(sc, 1, 64, p.fraction)) return false;
        }
    }
    sc.SkipBlanks();
    if (sc.AtEnd()) return true;
    // What is left must be a zone with nothing after it, not even a blank, so callers trim the
    // text beforehand.
    if (!ReadOffset(sc, p)) return false;
    return sc.AtEnd();
}

bool ReadAmPm(Scanner& sc, Parsed& p) {
    sc.SkipBlanks();
    if (sc.AcceptIgnoreCase("AM")) {
        p.pm = 0;
        return true;
    }
    if (sc.AcceptIgnoreCase("PM")) {
        p.pm = 1;
        return true;
    }
    return false;
}

// The month comes first, so 03/04/2024 is 4 March, and the year needs four digits.
bool ParseSlash(std::string_view text, Parsed& p) {
    Scanner sc{text};
    if (!sc.Digits(1, 2, p.month) || !sc.Accept('/') || !sc.Digits(1, 2, p.day) || !sc.Accept('/') ||
        !sc.Digits(4, 4, p.year)) {
        return false;
    }
    sc.SkipBlanks();
    if (sc.AtEnd()) return true;
    if (!sc.Digits(1, 2, p.hour) || !sc.Accept(':') || !sc.Digits(1, 2, p.minute)) return false;
    if (sc.Accept(':')) {
        if (!sc.Digits(1, 2, p.second)) return false;
        if (sc.Accept('.')) {
            if (!ReadFraction(sc, 1, 64, p.fraction)) return false;
        }
    }
    // The designator is optional, so the answer is ignored. It must come before the zone, as in
    // "1:05 PM +02:00".
    ReadAmPm(sc, p);
    sc.SkipBlanks();
    if (!sc.AtEnd() && !ReadOffset(sc, p)) return false;
    return sc.AtEnd();
}

// Returns the index of the name at the scanner's position, ignoring ASCII case, or -1 with the
// scanner unmoved. The array must hold at least count names. Each probe runs on a copy so that a
// try does not shift sc.
int IndexOfName(Scanner& sc, const std::string* names, std::size_t count) {
    // Longest match first so "June" is not read as "Jun".
    int best = -1;
    std::size_t bestLen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Scanner probe = sc;
        if (probe.AcceptIgnoreCase(names[i]) && names[i].size() > bestLen) {
            best = static_cast<int>(i);
            bestLen = names[i].size();
        }
    }
    if (best >= 0) sc.pos += bestLen;
    return best;
}

// The day name may be missing, but one that is present needs a comma right after it. Names come
// from the invariant culture whatever the user's is.
bool ParseRfc1123(std::string_view text, Parsed& p) {
    const CultureInfo& inv = CultureInfo::Invariant();
    Scanner sc{text};
    const int dow = IndexOfName(sc, inv.abbreviatedDayNames.data(), 7);
    if (dow >= 0) {
        if (!sc.Accept(',')) return false;
        p.dayOfWeek = dow;
        sc.SkipBlanks();
    }
    if (!sc.Digits(1, 2, p.day)) return false;
    sc.SkipBlanks();
    const int month = IndexOfName(sc, inv.abbreviatedMonthNames.data(), 12);
    if (month < 0) return false;
    p.month = month + 1;
    sc.SkipBlanks();
    if (!sc.Digits(4, 4, p.year)) return false;
    sc.SkipBlanks();
    if (!sc.Digits(2, 2, p.hour) || !sc.Accept(':') || !sc.Digits(2, 2, p.minute) || !sc.Accept(':') ||
        !sc.Digits(2, 2, p.second)) {
        return false;
    }
    sc.SkipBlanks();
    // "UTC" must be tried before "UT"; otherwise "UT" would match and the leftover "C" would fail
    // the end check. The zone is required and its case matters.
    if (!(sc.Accept("GMT") || sc.Accept("UTC") || sc.Accept("UT") || sc.Accept('Z'))) return false;
    p.utc = true;
    sc.SkipBlanks();
    return sc.AtEnd();
}

std::string_view TrimText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// The counterpart of FormatCustom: it consumes text by the same pattern letters and leaves range
// checks to Build. The text is matched as passed, without trimming.
bool ParseWithPattern(std::string_view text, std::string_view f, const CultureInfo& c, Parsed& p,
                      std::string& error) {
    Scanner sc{text};
    bool twoDigitYear = false;
    for (std::size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const std::size_t n = RunLength(f, i);
        bool ok = true;
        switch (ch) {
            case 'y':
                if (n <= 2) {
                    // One y takes one or two digits and yy exactly two; the century is added after
                    // the loop.
                    ok = sc.Digits(n, 2, p.year);
                    twoDigitYear = true;
                } else {
                    // Here yyy takes three or four digits and yyyy exactly four; a longer run
                    // needs as many digits as it has letters.
                    ok = sc.Digits(n, std::max<std::size_t>(n, 4), p.year);
                }
                i += n;
                break;
            case 'M':
                if (n <= 2) {
                    ok = sc.Digits(n, 2, p.month);
                } else {
                    const int m = n == 3 ? IndexOfName(sc, c.abbreviatedMonthNames.data(), 12)
                                         : IndexOfName(sc, c.monthNames.data(), 12);
                    ok = m >= 0;
                    p.month = m + 1;
                }
                i += n;
                break;
            case 'd':
                if (n <= 2) {
                    ok = sc.Digits(n, 2, p.day);
                } else {
                    const int d = n == 3 ? IndexOfName(sc, c.abbreviatedDayNames.data(), 7)
                                         : IndexOfName(sc, c.dayNames.data(), 7);
                    ok = d >= 0;
                    p.dayOfWeek = d;
                }
                i += n;
                break;
            case 'H': ok = sc.Digits(std::min<std::size_t>(n, 2), 2, p.hour); i += n; break;
            case 'h':
                ok = sc.Digits(std::min<std::size_t>(n, 2), 2, p.hour);
                // An h hour counts as AM until a designator says otherwise: without one, "12"
                // becomes hour 0 and 13 is refused in Build. A designator read earlier in the
                // pattern is kept.
                if (p.pm < 0) p.pm = 0;
                i += n;
                break;
            case 'm': ok = sc.Digits(std::min<std::size_t>(n, 2), 2, p.minute); i += n; break;
            case 's': ok = sc.Digits(std::min<std::size_t>(n, 2), 2, p.second); i += n; break;
            // A run of f needs exactly n digits, while F takes from none up to n.
            case 'f': ok = n <= 7 && ReadFraction(sc, n, n, p.fraction); i += n; break;
            case 'F': ok = n <= 7 && ReadFraction(sc, 0, n, p.fraction); i += n; break;
            case 't':
                if (sc.AcceptIgnoreCase(c.amDesignator)) {
                    p.pm = 0;
                } else if (sc.AcceptIgnoreCase(c.pmDesignator)) {
                    p.pm = 1;
                } else {
                    ok = false;
                }
                i += n;
                break;
            case 'K':
                // The zone is optional for K: without a mark nothing is consumed and no zone is
                // recorded.
                if (sc.Peek() == 'Z' || sc.Peek() == '+' || sc.Peek() == '-') ok = ReadOffset(sc, p);
                i += 1;
                break;
            // ReadOffset also accepts "Z", but z stands for a numeric offset, so that case is
            // refused afterwards.
            case 'z': ok = ReadOffset(sc, p) && !p.utc; i += n; break;
            case ':': ok = sc.Accept(c.timeSeparator); i += 1; break;
            case '/': ok = sc.Accept(c.dateSeparator); i += 1; break;
            case '\'':
            case '"': {
                const std::size_t end = f.find(ch, i + 1);
                if (end == std::string_view::npos) {
                    error = kBadFormat;
                    return false;
                }
                // Empty quotes ask for no text and must succeed, yet Accept refuses empty text, so
                // they are tested first.
                ok = f.substr(i + 1, end - i - 1).empty() || sc.Accept(f.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) {
                    error = kBadFormat;
                    return false;
                }
                ok = sc.Accept(f[i + 1]);
                i += 2;
                break;
            case '%': i += 1; break;
            case ' ':
                // A space in the pattern matches a run of spaces and tabs of whatever length, none
                // included.
                sc.SkipBlanks();
                i += 1;
                break;
            default:
                ok = sc.Accept(ch);
                i += 1;
                break;
        }
        if (!ok) {
            error = kBadDate;
            return false;
        }
    }
    if (!sc.AtEnd()) {
        error = kBadDate;
        return false;
    }
    // Two-digit years fall between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
    if (twoDigitYear) p.year += p.year <= 49 ? 2000 : 1900;
    return true;
}

}  // namespace

// Appends to out and, on failure, cuts it back to its length at entry. An empty format means "G".
bool DateTimeFormat::TryFormat(DateTime value, std::string_view format, const CultureInfo& culture, std::string& out,
                               std::string* error) {
    std::string pattern;
    const CultureInfo* use = &culture;
    bool toUtc = false;
    std::string_view f = format;
    if (f.empty()) f = "G";
    if (f.size() == 1) {
        if (!ExpandStandard(f[0], culture, pattern, use, toUtc)) {
            if (error) *error = kBadFormat;
            return false;
        }
        // From here f points into pattern, so pattern must stay alive and unchanged until
        // formatting is done.
        f = pattern;
    }
    const std::size_t start = out.size();
    std::string message;
    if (!FormatCustom(toUtc ? value.ToUniversalTime() : value, f, *use, out, message)) {
        out.resize(start);
        if (error) *error = message;
        return false;
    }
    return true;
}

std::string DateTimeFormat::Format(DateTime value, std::string_view format, const CultureInfo& culture) {
    std::string out;
    std::string error;
    if (!TryFormat(value, format, culture, out, &error)) throw FormatError(error);
    return out;
}

// The first reader that accepts the shape decides. A range or weekday error from Build is returned
// at once and later shapes are not tried, so "2024-13-01" reports a range error.
bool DateTimeFormat::TryParseGeneral(std::string_view text, DateTime& result, std::string* error) {
    const std::string_view s = TrimText(text);
    for (auto parser : {&ParseIso, &ParseSlash, &ParseRfc1123}) {
        Parsed p;
        if (parser(s, p)) return Build(p, 0, result, error);
    }
    if (error) *error = kBadDate;
    return false;
}

// Uses the same ISO reader as the general parse, so text with fewer than seven fraction digits, or
// none, also passes.
bool DateTimeFormat::TryParseRoundTrip(std::string_view text, DateTime& result, std::string* error) {
    Parsed p;
    if (!ParseIso(TrimText(text), p)) {
        if (error) *error = kBadDate;
        return false;
    }
    return Build(p, 1, result, error);
}

bool DateTimeFormat::TryParseWebDate(std::string_view text, DateTime& result, std::string* error) {
    Parsed p;
    if (!ParseRfc1123(TrimText(text), p)) {
        if (error) *error = kBadDate;
        return false;
    }
    return Build(p, 2, result, error);
}

bool DateTimeFormat::TryParseExact(std::string_view text, std::string_view format, const CultureInfo& culture,
                                   DateTime& result, std::string* error) {
    // Unlike formatting, an exact parse has no default pattern.
    if (format.empty()) {
        if (error) *error = "Format specifier was invalid.";
        return false;
    }
    if (format.size() == 1) {
        switch (format[0]) {
            // These letters need their own readers: rule 0 below would turn a "Z" time into local
            // time, and a pattern would match GMT as bare text without noting the zone. Both
            // readers trim the text and ignore the culture.
            case 'o':
            case 'O': return TryParseRoundTrip(text, result, error);
            case 'r':
            case 'R': return TryParseWebDate(text, result, error);
            default: break;
        }
    }
    std::string pattern;
    const CultureInfo* use = &culture;
    bool toUtc = false;
    std::string_view f = format;
    if (f.size() == 1) {
        if (!ExpandStandard(f[0], culture, pattern, use, toUtc)) {
            if (error) *error = "Format specifier was invalid.";
            return false;
        }
        f = pattern;
    }
    Parsed p;
    std::string message;
    if (!ParseWithPattern(text, f, *use, p, message)) {
        if (error) *error = message;
        return false;
    }
    // A zone read by K or z makes the result local; without one the value stays unmarked.
    return Build(p, 0, result, error);
}

}  // namespace engine::system
