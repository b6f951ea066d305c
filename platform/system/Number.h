#pragma once

#include "platform/system/Decimal.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::system {

class CultureInfo;

// Number formats and parsing, culture-aware (nullptr culture = the current one).
//
// Standard formats: D and Dn (integers only: minimum digits, sign first); Fn and Nn (n decimals,
// the culture's count when omitted; N adds group separators); G and Gn (general: up to 7
// significant digits for a float, 15 for a double, all for an integer; exponent form "E+XX" when
// the exponent is at least the precision or -5 or below); R (shortest round trip).
// Custom formats: "0", "#", ".", "," (grouping, or scaling by 1000 just before the point), "%",
// quoted literals, backslash escapes and ";" sections (positive;negative;zero).
// Decision: fixed-decimal and custom formats first take a double to 15 significant digits (a float
// to 7), then round half away from zero to the decimals asked for. Zero never prints a sign.
// A bad format is a FormatError (or false from the Try forms).
struct Number {
    static bool TryFormatInt64(std::int64_t value, std::string_view format, const CultureInfo* culture,
                               std::string& out, std::string* error = nullptr);
    static bool TryFormatUInt64(std::uint64_t value, std::string_view format, const CultureInfo* culture,
                                std::string& out, std::string* error = nullptr);
    static bool TryFormatDouble(double value, std::string_view format, const CultureInfo* culture, std::string& out,
                                std::string* error = nullptr);
    static bool TryFormatSingle(float value, std::string_view format, const CultureInfo* culture, std::string& out,
                                std::string* error = nullptr);
    static bool TryFormatDecimal(const Decimal& value, std::string_view format, const CultureInfo* culture,
                                 std::string& out, std::string* error = nullptr);

    // Throwing front end for every arithmetic type and Decimal.
    template <class T>
    static std::string ToString(T value, std::string_view format = {}, const CultureInfo* culture = nullptr);

    // Integers: optional blanks, a leading sign, digits; overflow fails.
    static bool TryParseInt32(std::string_view text, std::int32_t& result, const CultureInfo* culture = nullptr);
    static bool TryParseInt64(std::string_view text, std::int64_t& result, const CultureInfo* culture = nullptr);
    // Floats: blanks, sign, digits with the culture's group separators and decimal separator, an
    // exponent, or the NaN and infinity symbols. A value past the type's range fails.
    static bool TryParseSingle(std::string_view text, float& result, const CultureInfo* culture = nullptr);
    static bool TryParseDouble(std::string_view text, double& result, const CultureInfo* culture = nullptr);
    static bool TryParseDecimal(std::string_view text, Decimal& result, const CultureInfo* culture = nullptr);
    // "True"/"False" in any case, surrounding blanks allowed.
    static bool TryParseBool(std::string_view text, bool& result);

    // FormatError on bad text, OverflowError on an integer past the range.
    static std::int32_t ParseInt32(std::string_view text, const CultureInfo* culture = nullptr);
    static std::int64_t ParseInt64(std::string_view text, const CultureInfo* culture = nullptr);
    static float ParseSingle(std::string_view text, const CultureInfo* culture = nullptr);
    static double ParseDouble(std::string_view text, const CultureInfo* culture = nullptr);
    static bool ParseBool(std::string_view text);
};

[[noreturn]] void ThrowFormatError(const std::string& message);

template <class T>
std::string Number::ToString(T value, std::string_view format, const CultureInfo* culture) {
    std::string out;
    std::string error;
    bool ok = false;
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, float>) {
        ok = TryFormatSingle(value, format, culture, out, &error);
    } else if constexpr (std::floating_point<T>) {
        ok = TryFormatDouble(static_cast<double>(value), format, culture, out, &error);
    } else if constexpr (std::same_as<T, Decimal>) {
        ok = TryFormatDecimal(value, format, culture, out, &error);
    } else if constexpr (std::signed_integral<T>) {
        ok = TryFormatInt64(static_cast<std::int64_t>(value), format, culture, out, &error);
    } else {
        static_assert(std::unsigned_integral<T>, "Number::ToString takes numbers");
        ok = TryFormatUInt64(static_cast<std::uint64_t>(value), format, culture, out, &error);
    }
    if (!ok) ThrowFormatError(error);
    return out;
}

}  // namespace engine::system
