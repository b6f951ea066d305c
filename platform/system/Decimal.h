#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::system {

class CultureInfo;

// A decimal number: a 96-bit coefficient and a scale of 0-28 (at least 28 significant digits).
// Results of +, -, x and / are rounded half to even to what fits; a result too large for the
// coefficient is an OverflowError, division by zero an ArgumentError.
class Decimal {
public:
    constexpr Decimal() = default;
    Decimal(int value) : Decimal(static_cast<std::int64_t>(value)) {}  // NOLINT: implicit like an int
    Decimal(std::int64_t value);                                        // NOLINT
    // 15 significant digits of the double (as the base library does); NaN, infinity or a value
    // past the range is an OverflowError.
    explicit Decimal(double value);

    static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);
    static Decimal MaxValue();
    static Decimal MinValue();

    // Optional blanks and sign, digits with the culture's group separators and decimal
    // separator, an optional exponent. nullptr culture means the invariant culture here.
    static bool TryParse(std::string_view text, Decimal& result, const CultureInfo* culture = nullptr);
    static Decimal Parse(std::string_view text, const CultureInfo* culture = nullptr);  // FormatError

    double ToDouble() const;
    std::int64_t ToInt64() const;  // truncated toward zero; OverflowError when out of range
    // Digits with the culture's decimal separator, trailing zeros of the scale kept ("1.50").
    std::string ToString(const CultureInfo* culture = nullptr) const;

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_ && !IsZero(); }
    bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
    // The coefficient's decimal digits (no leading zeros; "0" for zero).
    std::string CoefficientDigits() const;

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal operator/(const Decimal& o) const;
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    // By value: 1.0 equals 1.00.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
    static int Compare(const Decimal& a, const Decimal& b);

private:
    std::uint32_t lo_ = 0;
    std::uint32_t mid_ = 0;
    std::uint32_t hi_ = 0;
    bool negative_ = false;
    int scale_ = 0;

    friend struct DecimalAccess;
};

}  // namespace engine::system
