/*
 * Turns numbers into text and back under a culture's symbols. For formatting, values become Digits
 * records, a digit string with a decimal scale, which FormatInput sends to a standard letter
 * format or to the custom picture formatter; both append to the caller's string, which is cut back
 * if formatting fails. Parsing runs the other way: ReadInteger collects a sign and a magnitude,
 * while NormaliseFloat rewrites the text for from_chars. The Try methods report failure as false
 * and the Parse methods throw. A null culture means CultureInfo::Current().
 */
#include "platform/system/Number.h"

#include "platform/system/CultureInfo.h"
#include "platform/system/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine::system {

// Has external linkage, unlike the helpers below, so other translation units can raise the error
// through a plain call.
void ThrowFormatError(const std::string& message) { throw FormatError(message); }

namespace {

constexpr const char* kBadFormat = "Format specifier was invalid.";

// value = 0.d1d2d3... x 10^scale; no trailing zeros in digits; zero has no digits.
struct Digits {
    // Can stay true after the digits have rounded away to zero, so the formatters test IsZero()
    // before writing a sign.
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the first digit: 1234.5 is "12345" with scale 4,
    // and 0.005 is "5" with scale -2.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the normal form. Trailing zeros can go without touching scale because the digits
    // sit behind an implied point; each leading zero removed moves that point, so "0012" with
    // scale 3 becomes "12" with scale 1.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        if (lead) {
            digits.erase(0, lead);
            scale -= static_cast<int>(lead);
        }
        if (digits.empty()) scale = 0;
    }

    // Keeps `count` digits, rounding half away from zero on the digits already held.
    void RoundToDigits(int count) {
        // The cut lies at least one place above the first digit, so the value is under a tenth of
        // the rounding unit and becomes zero: 0.05 at 0 decimals asks for -1 digits.
        if (count < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        if (count >= static_cast<int>(digits.size())) return;
        const bool up = digits[static_cast<std::size_t>(count)] >= '5';
        digits.resize(static_cast<std::size_t>(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            // Every kept digit was 9, or none was kept, so the carry makes a new leading digit.
            // 9.99 at one decimal keeps "99", turns to "100" with scale 2 and trims to "1", which
            // is 10.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++scale;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        Trim();
    }

    // The first scale digits stand before the point, so 1234.567 at 2 decimals keeps 4 + 2 digits.
    void RoundToDecimals(int decimals) { RoundToDigits(scale + decimals); }
};

Digits FromUnsigned(std::uint64_t v, bool negative) {
    Digits d;
    d.negative = negative;
    if (v == 0) return d;
    d.digits = std::to_string(v);
    // With an implied leading point the scale of a whole number is its digit count, taken before
    // Trim: 1200 ends as "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

Digits FromInt64(std::int64_t v) {
    // Negating in unsigned arithmetic keeps the lowest int64 valid, whose magnitude of 2^63 has no
    // signed counterpart.
    const std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// Parses "d.ddde[+-]x" as printed by printf or to_chars.
Digits FromScientific(const char* text, bool negative) {
    Digits d;
    d.negative = negative;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        // Only digits are kept, so the decimal point character, which for printf follows the C
        // locale, does not matter.
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    const int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    // One digit stands before the point in scientific form, none in Digits: 1.5e+03 is 0.15 x
    // 10^4.
    d.scale = exp10 + 1;
    d.Trim();
    return d;
}

// precision counts significant digits; printf counts those after the point, hence the one less.
Digits FromDouble(double v, int precision) {
    if (v == 0) return Digits{std::signbit(v), {}, 0};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(v));
    return FromScientific(buffer, v < 0);
}

// The shortest digits that read back as the same F, so the type matters: 0.1f gives "1", while the
// same value widened to double would need many more digits.
template <class F>
Digits FromShortest(F v) {
    if (v == 0) return Digits{};
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(v), std::chars_format::scientific);
    *res.ptr = '\0';
    return FromScientific(buffer, v < 0);
}

Digits FromDecimal(const Decimal& v) {
    Digits d;
    d.negative = v.IsNegative();
    if (v.IsZero()) return d;
    d.digits = v.CoefficientDigits();
    // A coefficient of 1230 with Scale() 2 is 12.30, so two digits stand before the point.
    d.scale = static_cast<int>(d.digits.size()) - v.Scale();
    d.Trim();
    return d;
}

enum class Source { Integer, Double, Single, Decimal };

struct Input {
    Source source;
    Digits exact;     // integers and decimals: every digit; floats: the shortest round-trip digits
    double dvalue = 0;  // floats only
};

// Integer and fraction digit runs of a fixed-point value after rounding.
void SplitFixed(const Digits& d, std::string& integer, std::string& fraction) {
    integer.clear();
    fraction.clear();
    // Zero yields two empty runs, and a value below 1 an empty integer run; showing a '0' there is
    // left to the caller.
    if (d.IsZero()) return;
    if (d.scale > 0) {
        const auto n = static_cast<std::size_t>(d.scale);
        integer = d.digits.substr(0, std::min(n, d.digits.size()));
        // Digits trimmed from the end of a whole number come back as zeros: "12" with scale 4 is
        // 1200.
        if (integer.size() < n) integer.append(n - integer.size(), '0');
        if (d.digits.size() > n) fraction = d.digits.substr(n);
    } else {
        fraction.assign(static_cast<std::size_t>(-d.scale), '0');
        fraction += d.digits;
    }
}

void AppendGrouped(std::string& out, const std::string& integer, const CultureInfo& c) {
    const std::size_t n = integer.size();
    const auto group = static_cast<std::size_t>(c.groupSize > 0 ? c.groupSize : 3);
    for (std::size_t i = 0; i < n; ++i) {
        out += integer[i];
        // Counted from the right: 1234567 gets a separator after the digits with 6 and 3 more to
        // come, giving 1,234,567 for a group of 3.
        const std::size_t fromRight = n - 1 - i;
        if (fromRight > 0 && fromRight % group == 0) out += c.groupSeparator;
    }
}

// Digits for fixed and custom formats: 15 significant digits for a double, 7 for a float.
Digits FixedDigits(const Input& in) {
    // Cutting to these digits first drops binary noise before decimals are applied: 2.675 is
    // stored slightly below that, becomes exactly 2.675 at 15 digits, and then prints as 2.68
    // under F2.
    switch (in.source) {
        case Source::Double: return FromDouble(in.dvalue, 15);
        case Source::Single: return FromDouble(in.dvalue, 7);
        default: return in.exact;
    }
}

// True means the text is already written and the caller must stop; NaN and the infinities have no
// digits to format.
bool IsNonFinite(const Input& in, const CultureInfo& c, std::string& out) {
    if (in.source != Source::Double && in.source != Source::Single) return false;
    if (std::isnan(in.dvalue)) {
        out += c.nanSymbol;
        return true;
    }
    if (std::isinf(in.dvalue)) {
        out += in.dvalue > 0 ? c.positiveInfinity : c.negativeInfinity;
        return true;
    }
    return false;
}

void FormatGeneral(Digits d, int precision, const CultureInfo& c, std::string& out, bool sign = true) {
    // Also takes negative zero, which prints without a sign.
    if (d.IsZero()) {
        out += '0';
        return;
    }
    if (sign && d.negative) out += c.negativeSign;
    const int exponent = d.scale - 1;
    // Scientific notation starts when the integer part needs more than precision digits or the
    // value is below 0.0001: at 15 digits, 1E+14 still prints in full and 1E+15 does not, while
    // 0.0001 stays fixed and 0.00001 becomes 1E-05.
    if (exponent >= precision || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += c.decimalSeparator;
            out.append(d.digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? c.negativeSign : c.positiveSign;
        const int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return;
    }
    std::string integer, fraction;
    SplitFixed(d, integer, fraction);
    out += integer.empty() ? "0" : integer;
    if (!fraction.empty()) {
        out += c.decimalSeparator;
        out += fraction;
    }
}

bool FormatStandard(const Input& in, char letter, int count, bool hasCount, const CultureInfo& c, std::string& out,
                    std::string& error) {
    switch (letter) {
        case 'D':
        case 'd': {
            if (in.source != Source::Integer) {
                error = kBadFormat;
                return false;
            }
            const Digits& d = in.exact;
            std::string integer, fraction;
            SplitFixed(d, integer, fraction);
            if (d.negative && !d.IsZero()) out += c.negativeSign;
            // Pads the digits without counting the sign: -42 with D5 is -00042.
            if (static_cast<int>(integer.size()) < count) out.append(static_cast<std::size_t>(count) - integer.size(), '0');
            out += integer;
            // Zero has no digits, so D and D0 need this '0'; D5 already got five zeros from the
            // padding.
            if (integer.empty() && count == 0) out += '0';
            return true;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (IsNonFinite(in, c, out)) return true;
            const int decimals = hasCount ? count : c.numberDecimalDigits;
            Digits d = FixedDigits(in);
            // Rounding comes before the sign test, so -0.001 with F2 prints 0.00, not -0.00.
            d.RoundToDecimals(decimals);
            std::string integer, fraction;
            SplitFixed(d, integer, fraction);
            if (d.negative && !d.IsZero()) out += c.negativeSign;
            if (integer.empty()) integer.push_back('0');  // not = "0": a false -Wrestrict of GCC 12 at -O3
            if (letter == 'N' || letter == 'n') {
                AppendGrouped(out, integer, c);
            } else {
                out += integer;
            }
            if (decimals > 0) {
                out += c.decimalSeparator;
                out += fraction;
                // After rounding, the fraction never has more digits than decimals, so the
                // subtraction cannot wrap.
                out.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
            }
            return true;
        }
        case 'G':
        case 'g': {
            if (IsNonFinite(in, c, out)) return true;
            switch (in.source) {
                case Source::Double: {
                    // G0 counts as no precision. A given one is applied by printf to the binary
                    // value, not by RoundToDigits.
                    const int p = hasCount && count > 0 ? count : 15;
                    FormatGeneral(FromDouble(in.dvalue, p), p, c, out);
                    return true;
                }
                case Source::Single: {
                    const int p = hasCount && count > 0 ? count : 7;
                    FormatGeneral(FromDouble(in.dvalue, p), p, c, out);
                    return true;
                }
                default: {
                    // Integers and decimals: every digit unless a precision is given.
                    Digits d = in.exact;
                    const bool explicitPrecision = hasCount && count > 0;
                    // The margin keeps p above the exponent, so large values stay in fixed
                    // notation unless a precision is given: 12345 with G3 rounds to "123" with
                    // scale 5 and prints 1.23E+04.
                    const int p = explicitPrecision ? count : std::max(d.scale, 1) + 64;
                    if (explicitPrecision) d.RoundToDigits(p);
                    FormatGeneral(d, p, c, out);
                    return true;
                }
            }
        }
        case 'R':
        case 'r': {
            if (in.source == Source::Double) {
                if (IsNonFinite(in, c, out)) return true;
                // The digits are the shortest round-trip ones, while 15 only sets where scientific
                // notation starts; a 17-digit value is not cut.
                FormatGeneral(in.exact, 15, c, out);
                return true;
            }
            if (in.source == Source::Single) {
                if (IsNonFinite(in, c, out)) return true;
                FormatGeneral(in.exact, 7, c, out);
                return true;
            }
            error = kBadFormat;
            return false;
        }
        // Reached by any other letter, since IsStandard checks only the shape; such a format is an
        // error and is not tried as a custom one.
        default:
            error = kBadFormat;
            return false;
    }
}

// ---- custom formats ----

struct Section {
    // A view into the caller's format string, valid only while that string lives.
    std::string_view text;
    int intPlaceholders = 0;
    // From this zero on, integer positions are always filled: in "#00" it is 1, so two digits are
    // the minimum.
    int firstIntZero = -1;  // index among integer placeholders of the first '0'
    int fracPlaceholders = 0;
    int lastFracZero = -1;  // index among fraction placeholders of the last '0'
    bool hasPoint = false;
    bool grouping = false;
    int scaleShift = 0;  // powers of ten from '%' (+2) and scaling commas (-3)
    bool anyDigit = false;
};

// Splits at semicolons outside quotes and backslash escapes. The last piece is pushed even when
// empty, so the result has at least one section, which FormatCustom relies on.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '\\') {
            ++i;
        } else if (ch == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// First pass over a section. The counts must be known before output starts, because the first
// integer placeholder has to print surplus digits and the value must already be scaled and
// rounded.
Section Analyse(std::string_view text) {
    Section s;
    s.text = text;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quote) {
            if (ch == quote) quote = 0;
            continue;
        }
        switch (ch) {
            case '\'':
            case '"': quote = ch; break;
            case '\\': ++i; break;
            case '0':
            case '#':
                s.anyDigit = true;
                if (s.hasPoint) {
                    if (ch == '0') s.lastFracZero = s.fracPlaceholders;
                    ++s.fracPlaceholders;
                } else {
                    if (ch == '0' && s.firstIntZero < 0) s.firstIntZero = s.intPlaceholders;
                    ++s.intPlaceholders;
                }
                break;
            case '.':
                s.hasPoint = true;
                break;
            case ',':
                // A comma run directly followed by a digit placeholder means grouping, otherwise
                // each comma divides by 1000: "#,##0" groups, while "0,," shows 1234567 as 1.
                // Commas before the first placeholder or after the point have no effect.
                if (!s.hasPoint && s.intPlaceholders > 0) {
                    std::size_t j = i;
                    while (j < text.size() && text[j] == ',') ++j;
                    if (j < text.size() && (text[j] == '0' || text[j] == '#')) {
                        s.grouping = true;
                    } else {
                        s.scaleShift -= 3 * static_cast<int>(j - i);
                    }
                    i = j - 1;
                }
                break;
            case '%': s.scaleShift += 2; break;
            default: break;
        }
    }
    return s;
}

void EmitCustom(const Section& s, const Digits& d, const CultureInfo& c, bool sign, std::string& out) {
    std::string integer, fraction;
    SplitFixed(d, integer, fraction);
    const int minInt = s.firstIntZero < 0 ? 0 : s.intPlaceholders - s.firstIntZero;
    if (static_cast<int>(integer.size()) < minInt) integer.insert(0, static_cast<std::size_t>(minInt) - integer.size(), '0');
    const int minFrac = s.lastFracZero + 1;
    if (static_cast<int>(fraction.size()) < minFrac) fraction.append(static_cast<std::size_t>(minFrac) - fraction.size(), '0');

    // Written ahead of any literal text, so -5 with "$0" gives -$5.
    if (sign) out += c.negativeSign;
    const int n = static_cast<int>(integer.size());
    const auto group = c.groupSize > 0 ? c.groupSize : 3;
    auto emitIntDigit = [&](int index) {
        out += integer[static_cast<std::size_t>(index)];
        const int fromRight = n - 1 - index;
        if (s.grouping && fromRight > 0 && fromRight % group == 0) out += c.groupSeparator;
    };

    int intIndex = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    char quote = 0;
    const std::string_view text = s.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quote) {
            if (ch == quote) {
                quote = 0;
            } else {
                out += ch;
            }
            continue;
        }
        switch (ch) {
            case '\'':
            case '"': quote = ch; break;
            case '\\':
                if (i + 1 < text.size()) out += text[++i];
                break;
            case '0':
            case '#':
                if (!afterPoint) {
                    // Placeholders line up with digits from the right, and the first one also
                    // prints the digits that have no placeholder. 12345 in "0-00" gives 123-45; 7
                    // in "###" leaves the first two positions negative and prints one digit.
                    const int pos = s.intPlaceholders - 1 - intIndex;  // position from the right
                    const int digitIndex = n - 1 - pos;
                    if (intIndex == 0) {
                        for (int k = 0; k < digitIndex; ++k) emitIntDigit(k);
                    }
                    if (digitIndex >= 0) emitIntDigit(digitIndex);
                    ++intIndex;
                } else {
                    if (fracIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(fracIndex)];
                    ++fracIndex;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // Without integer placeholders the integer digits still go before the point.
                    if (s.intPlaceholders == 0) {
                        for (int k = 0; k < n; ++k) emitIntDigit(k);
                    }
                    // The separator depends on there being decimals to show: 5 in "0.##" prints as
                    // 5.
                    if (!fraction.empty()) out += c.decimalSeparator;
                }
                break;
            case ',': break;
            case '%': out += c.percentSymbol; break;
            default: out += ch; break;
        }
    }
}

bool FormatCustom(const Input& in, std::string_view format, const CultureInfo& c, std::string& out) {
    if (IsNonFinite(in, c, out)) return true;
    const auto sections = SplitSections(format);
    const Digits base = FixedDigits(in);

    // Scaling must precede rounding: 0.1234 with "0.0%" becomes 12.34, then 12.3. Each section
    // starts again from base, so an earlier rounding does not leak into the next.
    auto prepare = [&](const Section& s) {
        Digits d = base;
        d.scale += s.scaleShift;
        if (d.IsZero()) d.scale = 0;
        d.RoundToDecimals(s.fracPlaceholders);
        return d;
    };

    Section s = Analyse(sections[0]);
    bool useSign = true;
    // The second section supplies its own marks, so no sign is added: -5 with "0;(0)" gives (5).
    // An empty section falls back to the first.
    if (base.negative && !base.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        s = Analyse(sections[1]);
        useSign = false;
    }
    Digits d = prepare(s);
    // Tested after rounding, so 0.4 with "0;(0);none" rounds to zero and prints none.
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        s = Analyse(sections[2]);
        d = prepare(s);
        useSign = false;
    }
    EmitCustom(s, d, c, useSign && base.negative && !d.IsZero(), out);
    return true;
}

bool IsStandard(std::string_view format, char& letter, int& count, bool& hasCount) {
    // A standard format is a letter and at most two digits, so the precision is 0 to 99; anything
    // longer is a custom format.
    if (format.empty() || format.size() > 3) return false;
    const char l = format[0];
    if (!((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'))) return false;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
    }
    letter = l;
    hasCount = format.size() > 1;
    count = hasCount ? std::atoi(std::string(format.substr(1)).c_str()) : 0;
    return true;
}

bool FormatInput(const Input& in, std::string_view format, const CultureInfo* culture, std::string& out,
                 std::string* error) {
    const CultureInfo& c = culture ? *culture : CultureInfo::Current();
    const std::size_t start = out.size();
    std::string message;
    char letter = 0;
    int count = 0;
    bool hasCount = false;
    bool ok = true;
    if (format.empty()) {
        if (in.source == Source::Double || in.source == Source::Single) {
            ok = FormatStandard(in, 'G', 0, false, c, out, message);
        } else {
            // The huge precision keeps integers of any size out of scientific notation.
            FormatGeneral(in.exact, 1 << 20, c, out);
        }
    } else if (IsStandard(format, letter, count, hasCount)) {
        ok = FormatStandard(in, letter, count, hasCount, c, out, message);
    } else {
        ok = FormatCustom(in, format, c, out);
    }
    if (!ok) {
        out.resize(start);
        if (error) *error = message.empty() ? kBadFormat : message;
    }
    return ok;
}

// ---- parsing ----

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Sign and magnitude digits of an integer text; false on anything else.
bool ReadInteger(std::string_view text, const CultureInfo& c, bool& negative, std::uint64_t& magnitude,
                 bool& overflow) {
    std::string_view s = TrimBlanks(text);
    negative = false;
    overflow = false;
    // The empty check matters because every string starts with an empty sign. Only one sign is
    // taken; a second fails the digit test.
    if (!c.negativeSign.empty() && s.starts_with(c.negativeSign)) {
        negative = true;
        s.remove_prefix(c.negativeSign.size());
    } else if (!c.positiveSign.empty() && s.starts_with(c.positiveSign)) {
        s.remove_prefix(c.positiveSign.size());
    }
    if (s.empty()) return false;
    magnitude = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return false;
        const auto digit = static_cast<std::uint64_t>(ch - '0');
        // Tests before multiplying, as the product itself would wrap. The loop goes on after an
        // overflow so that later bad characters still make the text malformed rather than too
        // large; magnitude has no meaning then.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            overflow = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    return true;
}

// Rewrites a culture number into the C form from_chars reads.
bool NormaliseFloat(std::string_view text, const CultureInfo& c, std::string& out, int& special) {
    std::string_view s = TrimBlanks(text);
    // Codes read by ParseFloating: 1 is NaN, 2 positive and 3 negative infinity; out is left alone
    // for these.
    special = 0;
    if (s == c.nanSymbol) {
        special = 1;
        return true;
    }
    if (s == c.positiveInfinity || s == "Infinity" || s == "+Infinity") {
        special = 2;
        return true;
    }
    if (s == c.negativeInfinity || s == "-Infinity") {
        special = 3;
        return true;
    }
    out.clear();
    if (!c.negativeSign.empty() && s.starts_with(c.negativeSign)) {
        out += '-';
        s.remove_prefix(c.negativeSign.size());
    } else if (!c.positiveSign.empty() && s.starts_with(c.positiveSign)) {
        // The plus is dropped, since from_chars does not accept a leading one.
        s.remove_prefix(c.positiveSign.size());
    }
    bool digits = false;
    bool point = false;
    while (!s.empty()) {
        const char ch = s.front();
        if (ch >= '0' && ch <= '9') {
            out += ch;
            digits = true;
            s.remove_prefix(1);
        } else if (!point && s.starts_with(c.decimalSeparator)) {
            out += '.';
            point = true;
            s.remove_prefix(c.decimalSeparator.size());
        } else if (!point && digits && !c.groupSeparator.empty() && s.starts_with(c.groupSeparator)) {
            // Separators are skipped without checking group sizes: with a comma, "1,2,3" reads as
            // 123. They count only after a digit and before the point.
            s.remove_prefix(c.groupSeparator.size());
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        out += 'e';
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            out += s.front();
            s.remove_prefix(1);
        }
        bool expDigits = false;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            out += s.front();
            s.remove_prefix(1);
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    return s.empty();
}

template <class F>
bool ParseFloating(std::string_view text, F& result, const CultureInfo* culture) {
    const CultureInfo& c = culture ? *culture : CultureInfo::Current();
    std::string normal;
    int special = 0;
    if (!NormaliseFloat(text, c, normal, special)) return false;
    if (special == 1) {
        result = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    if (special == 2 || special == 3) {
        result = special == 2 ? std::numeric_limits<F>::infinity() : -std::numeric_limits<F>::infinity();
        return true;
    }
    F value{};
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec != std::errc() || ptr != normal.data() + normal.size()) {
        // Underflow to zero is fine; overflow is not.
        if (ec == std::errc::result_out_of_range) {
            // from_chars gives the same code for too large and too small, so strtod decides: 1e-50
            // as a float comes out below 1 and becomes zero, while 1e39 is refused.
            const double probe = std::strtod(normal.c_str(), nullptr);
            if (std::fabs(probe) < 1) {
                result = normal[0] == '-' ? -F(0) : F(0);
                return true;
            }
        }
        return false;
    }
    result = value;
    return true;
}

}  // namespace

bool Number::TryFormatInt64(std::int64_t value, std::string_view format, const CultureInfo* culture, std::string& out,
                            std::string* error) {
    return FormatInput(Input{Source::Integer, FromInt64(value)}, format, culture, out, error);
}

bool Number::TryFormatUInt64(std::uint64_t value, std::string_view format, const CultureInfo* culture,
                             std::string& out, std::string* error) {
    return FormatInput(Input{Source::Integer, FromUnsigned(value, false)}, format, culture, out, error);
}

bool Number::TryFormatDouble(double value, std::string_view format, const CultureInfo* culture, std::string& out,
                             std::string* error) {
    // NaN and the infinities carry no digits; IsNonFinite recognises them from dvalue.
    Input in{Source::Double, std::isfinite(value) ? FromShortest(value) : Digits{}, value};
    return FormatInput(in, format, culture, out, error);
}

bool Number::TryFormatSingle(float value, std::string_view format, const CultureInfo* culture, std::string& out,
                             std::string* error) {
    Input in{Source::Single, std::isfinite(value) ? FromShortest(value) : Digits{}, static_cast<double>(value)};
    return FormatInput(in, format, culture, out, error);
}

bool Number::TryFormatDecimal(const Decimal& value, std::string_view format, const CultureInfo* culture,
                              std::string& out, std::string* error) {
    // Goes straight to Decimal::ToString rather than through FromDecimal, which trims trailing
    // zeros.
    if (format.empty() || format == "G" || format == "g") {
        out += value.ToString(culture ? culture : &CultureInfo::Current());
        return true;
    }
    return FormatInput(Input{Source::Decimal, FromDecimal(value)}, format, culture, out, error);
}

bool Number::TryParseInt32(std::string_view text, std::int32_t& result, const CultureInfo* culture) {
    std::int64_t wide = 0;
    if (!TryParseInt64(text, wide, culture)) return false;
    // The range is tested on the 64-bit value before narrowing, and result is unchanged on
    // failure.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) return false;
    result = static_cast<std::int32_t>(wide);
    return true;
}

bool Number::TryParseInt64(std::string_view text, std::int64_t& result, const CultureInfo* culture) {
    const CultureInfo& c = culture ? *culture : CultureInfo::Current();
    bool negative = false, overflow = false;
    std::uint64_t mag = 0;
    if (!ReadInteger(text, c, negative, mag, overflow) || overflow) return false;
    if (negative) {
        // The negative side reaches one further: a magnitude of 2^63 is allowed, and the unsigned
        // negation turns it into the lowest int64.
        if (mag > 0x8000'0000'0000'0000ULL) return false;
        result = static_cast<std::int64_t>(0 - mag);
    } else {
        if (mag > 0x7FFF'FFFF'FFFF'FFFFULL) return false;
        result = static_cast<std::int64_t>(mag);
    }
    return true;
}

bool Number::TryParseSingle(std::string_view text, float& result, const CultureInfo* culture) {
    return ParseFloating(text, result, culture);
}

bool Number::TryParseDouble(std::string_view text, double& result, const CultureInfo* culture) {
    return ParseFloating(text, result, culture);
}

bool Number::TryParseDecimal(std::string_view text, Decimal& result, const CultureInfo* culture) {
    return Decimal::TryParse(text, result, culture ? culture : &CultureInfo::Current());
}

bool Number::TryParseBool(std::string_view text, bool& result) {
    // Blanks go first, then NUL characters at the end, so "True" followed by NULs is accepted.
    std::string_view s = TrimBlanks(text);
    while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
    // Folds only the first argument, so the second must be lower case.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (x != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(s, "true")) {
        result = true;
        return true;
    }
    if (equalsIgnoreCase(s, "false")) {
        result = false;
        return true;
    }
    return false;
}

std::int32_t Number::ParseInt32(std::string_view text, const CultureInfo* culture) {
    // Malformed text and values past 64 bits already throw in ParseInt64; only the narrower range
    // is left to test.
    const std::int64_t v = ParseInt64(text, culture);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        throw OverflowError("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(v);
}

std::int64_t Number::ParseInt64(std::string_view text, const CultureInfo* culture) {
    const CultureInfo& c = culture ? *culture : CultureInfo::Current();
    bool negative = false, overflow = false;
    std::uint64_t mag = 0;
    // Read here first to tell malformed text from a value that is too large, which TryParseInt64
    // reports alike as false.
    if (!ReadInteger(text, c, negative, mag, overflow)) throw FormatError("Input string was not in a correct format.");
    std::int64_t result = 0;
    if (overflow || !TryParseInt64(text, result, &c)) throw OverflowError("Value was either too large or too small for an Int64.");
    return result;
}

float Number::ParseSingle(std::string_view text, const CultureInfo* culture) {
    float v = 0;
    if (!TryParseSingle(text, v, culture)) throw FormatError("Input string was not in a correct format.");
    return v;
}

double Number::ParseDouble(std::string_view text, const CultureInfo* culture) {
    double v = 0;
    if (!TryParseDouble(text, v, culture)) throw FormatError("Input string was not in a correct format.");
    return v;
}

bool Number::ParseBool(std::string_view text) {
    bool v = false;
    if (!TryParseBool(text, v)) throw FormatError("String was not recognized as a valid Boolean.");
    return v;
}

}  // namespace engine::system
