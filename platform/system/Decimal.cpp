/*
 * Does decimal arithmetic on a 96-bit coefficient and a power-of-ten scale by widening operands to
 * 384-bit integers and rounding at the end. Sums, products, quotients, parsed text and converted
 * doubles all pass through DecimalAccess::Normalize, which cuts the value back to 96 bits and a
 * scale of at most 28, or throws OverflowError. Text and doubles reach it through FromDigits, as a
 * digit string and an exponent. Big holds magnitudes only, so its callers settle the sign. Where
 * digits are lost before the rounding, in division or very long input, a sticky flag carries that
 * fact along.
 */
#include "platform/system/Decimal.h"

#include "platform/system/CultureInfo.h"
#include "platform/system/Errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::system {

namespace {

// Unsigned integer of 384 bits: room for a 96-bit coefficient times 10^57 during division.
struct Big {
    // Limbs run from least to most significant, so limb[0..2] line up with a Decimal's lo_, mid_
    // and hi_.
    static constexpr int kLimbs = 12;
    std::array<std::uint32_t, kLimbs> limb{};

    static Big From96(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi) {
        Big b;
        b.limb[0] = lo;
        b.limb[1] = mid;
        b.limb[2] = hi;
        return b;
    }

    bool IsZero() const {
        for (auto l : limb) {
            if (l) return false;
        }
        return true;
    }

    bool Fits96() const {
        for (int i = 3; i < kLimbs; ++i) {
            if (limb[i]) return false;
        }
        return true;
    }

    void MulSmall(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& l : limb) {
            // Cannot overflow 64 bits: (2^32-1)^2 plus a carry below 2^32 stays under 2^64.
            const std::uint64_t v = static_cast<std::uint64_t>(l) * m + carry;
            l = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) throw OverflowError("Value was either too large or too small for a Decimal.");
    }

    void AddSmall(std::uint32_t a) {
        std::uint64_t carry = a;
        for (auto& l : limb) {
            if (!carry) break;
            const std::uint64_t v = static_cast<std::uint64_t>(l) + carry;
            l = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
    }

    // Divides in place and returns the remainder, so dividing by 10 strips the last decimal digit
    // and hands it back. It works from the top limb down; rem < d keeps each partial quotient
    // within 32 bits.
    std::uint32_t DivSmall(std::uint32_t d) {
        std::uint64_t rem = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const std::uint64_t cur = (rem << 32) | limb[static_cast<std::size_t>(i)];
            limb[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint32_t>(rem);
    }

    void MulPow10(int n) {
        for (int i = 0; i < n; ++i) MulSmall(10);
    }

    friend int Cmp(const Big& a, const Big& b) {
        for (int i = kLimbs - 1; i >= 0; --i) {
            const auto x = a.limb[static_cast<std::size_t>(i)];
            const auto y = b.limb[static_cast<std::size_t>(i)];
            if (x != y) return x < y ? -1 : 1;
        }
        return 0;
    }

    void Add(const Big& o) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(limb[i]) + o.limb[i] + carry;
            limb[i] = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) throw OverflowError("Value was either too large or too small for a Decimal.");
    }

    void Sub(const Big& o) {  // requires *this >= o
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            std::int64_t v = static_cast<std::int64_t>(limb[i]) - o.limb[i] - borrow;
            borrow = v < 0 ? 1 : 0;
            // v is at least -2^32 here, so a single borrow is enough.
            if (v < 0) v += (std::int64_t{1} << 32);
            limb[i] = static_cast<std::uint32_t>(v);
        }
    }

    // Schoolbook multiplication that drops whatever lands past the top limb. Two 96-bit
    // coefficients give at most 192 bits, so operator* loses nothing.
    static Big Mul(const Big& a, const Big& b) {
        Big r;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            if (!a.limb[i]) continue;
            std::uint64_t carry = 0;
            for (std::size_t j = 0; i + j < kLimbs; ++j) {
                // The worst case is exactly 2^64-1: the product of two full limbs plus two more
                // full limbs.
                const std::uint64_t v = static_cast<std::uint64_t>(a.limb[i]) * b.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<std::uint32_t>(v);
                carry = v >> 32;
            }
        }
        return r;
    }

    bool Bit(int i) const { return (limb[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u; }

    void ShiftLeft1() {
        std::uint32_t carry = 0;
        for (auto& l : limb) {
            const std::uint32_t next = l >> 31;
            l = (l << 1) | carry;
            carry = next;
        }
    }

    // Quotient and remainder by long division, bit by bit.
    static Big DivMod(const Big& n, const Big& d, Big& rem) {
        // Brings down one bit of n per step. rem is below d before each shift, so one subtraction
        // at most is needed and the quotient bit is 0 or 1. d must not be zero; operator/ checks
        // that first.
        Big q;
        rem = Big();
        for (int i = kLimbs * 32 - 1; i >= 0; --i) {
            rem.ShiftLeft1();
            if (n.Bit(i)) rem.limb[0] |= 1u;
            if (Cmp(rem, d) >= 0) {
                rem.Sub(d);
                q.limb[static_cast<std::size_t>(i / 32)] |= 1u << (i % 32);
            }
        }
        return q;
    }

    std::string Digits() const {
        // The loop below would produce no digits for zero.
        if (IsZero()) return "0";
        Big t = *this;
        std::string s;
        while (!t.IsZero()) s.push_back(static_cast<char>('0' + t.DivSmall(10)));
        return {s.rbegin(), s.rend()};
    }
};

// An unpacked operand whose coefficient may grow past 96 bits while scales are being aligned.
struct Exact {
    Big coef;
    int scale = 0;
    bool negative = false;
};

}  // namespace

// Decimal names this struct a friend, which lets it move values between the private fields and the
// file-local Big.
struct DecimalAccess {
    static Big Coef(const Decimal& d) { return Big::From96(d.lo_, d.mid_, d.hi_); }

    // Rounds half to even until the coefficient fits 96 bits and the scale is at most 28.
    // `sticky` tells that non-zero digits were already cut below the coefficient.
    static Decimal Normalize(Big coef, int scale, bool negative, bool sticky = false) {
        for (;;) {
            int roundDigit = -1;
            while (scale > 28 || !coef.Fits96()) {
                // With no decimals left to drop, cutting another digit would change the magnitude,
                // so the value is out of range.
                if (scale == 0) throw OverflowError("Value was either too large or too small for a Decimal.");
                // The previously cut digit now lies below the rounding digit; it matters only as
                // "something non-zero was there". The last digit cut stays in roundDigit and is
                // judged by itself.
                if (roundDigit > 0) sticky = true;
                roundDigit = static_cast<int>(coef.DivSmall(10));
                --scale;
            }
            if (roundDigit < 0) break;  // nothing was cut
            const bool odd = (coef.limb[0] & 1u) != 0;
            // A bare 5 is a tie and goes to the even neighbour; a 5 with anything non-zero below
            // it is more than half. At scale 30, coefficient 1250 becomes 12, 1350 becomes 14 and
            // 1251 becomes 13.
            if (roundDigit > 5 || (roundDigit == 5 && (sticky || odd))) {
                coef.AddSmall(1);
                // Only a coefficient of 2^96-1 gets here, now 2^96 =
                // 79228162514264337593543950336. Another pass cuts the 6 and rounds up to
                // 7922816251426433759354395034 with one decimal less, or throws if the scale is
                // already 0.
                if (!coef.Fits96()) {
                    sticky = false;
                    continue;
                }
            }
            break;
        }
        Decimal d;
        d.lo_ = coef.limb[0];
        d.mid_ = coef.limb[1];
        d.hi_ = coef.limb[2];
        d.scale_ = scale;
        // A result that rounds to zero drops its minus sign.
        d.negative_ = negative && !coef.IsZero();
        return d;
    }

    static Exact ToExact(const Decimal& d) { return Exact{Coef(d), d.scale_, d.negative_}; }

    // Drops trailing zeros while the scale is above minScale, without changing the value. The
    // trial division runs on a copy, because DivSmall has already altered its operand by the time
    // the remainder is known.
    static void TrimTo(Decimal& d, int minScale) {
        Big c = Coef(d);
        int scale = d.scale_;
        while (scale > minScale) {
            Big t = c;
            if (t.DivSmall(10) != 0) break;
            c = t;
            --scale;
        }
        d.lo_ = c.limb[0];
        d.mid_ = c.limb[1];
        d.hi_ = c.limb[2];
        d.scale_ = scale;
    }
};

namespace {

// Expects digits to hold only '0' to '9'. A negative exponent becomes the scale, so written
// trailing zeros survive: "150" with exponent -2 gives 1.50.
Decimal FromDigits(std::string_view digits, std::int64_t exponent, bool negative) {
    // value = digits x 10^exponent
    Big coef;
    std::int64_t scale = 0;
    bool sticky = false;
    int digitsUsed = 0;
    for (char c : digits) {
        // Beyond 40 significant digits nothing more can survive the rounding; keep a sticky bit.
        if (digitsUsed >= 40) {
            if (c != '0') sticky = true;
            // A skipped digit still counts as a place, so the exponent grows by one to keep the
            // magnitude.
            ++exponent;
            continue;
        }
        coef.MulSmall(10);
        coef.AddSmall(static_cast<std::uint32_t>(c - '0'));
        // Leading zeros do not use up the 40 digits, so a long run of them cannot push out the
        // significant ones.
        if (digitsUsed > 0 || c != '0') ++digitsUsed;
    }
    if (exponent >= 0) {
        // A non-zero coefficient times 10^41 is already past the 96-bit range. The check also
        // bounds the MulPow10 loop and keeps the product, below 10^80, inside Big. Zero is exempt:
        // "0e99" is simply 0.
        if (exponent > 40 && !coef.IsZero()) throw OverflowError("Value was either too large or too small for a Decimal.");
        if (!coef.IsZero()) coef.MulPow10(static_cast<int>(exponent));
        scale = 0;
    } else {
        scale = -exponent;
        // Very small values round to zero; cut early to keep the loop short, and stop once
        // nothing is left to cut.
        while (scale > 80) {
            if (coef.IsZero()) {
                scale = 80;
                break;
            }
            if (coef.DivSmall(10) != 0) sticky = true;
            --scale;
        }
    }
    return DecimalAccess::Normalize(coef, static_cast<int>(scale), negative, sticky);
}

// Brings both operands to the larger scale, then adds magnitudes for equal signs or subtracts the
// smaller from the larger, which Sub requires. The larger scale is kept if it fits: 1.50 + 1.5 is
// 3.00.
Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    Exact x = DecimalAccess::ToExact(a);
    Exact y = DecimalAccess::ToExact(b);
    if (negateB) y.negative = !y.negative;
    const int scale = std::max(x.scale, y.scale);
    x.coef.MulPow10(scale - x.scale);
    y.coef.MulPow10(scale - y.scale);
    if (x.negative == y.negative) {
        x.coef.Add(y.coef);
        return DecimalAccess::Normalize(x.coef, scale, x.negative);
    }
    if (Cmp(x.coef, y.coef) >= 0) {
        x.coef.Sub(y.coef);
        return DecimalAccess::Normalize(x.coef, scale, x.negative);
    }
    y.coef.Sub(x.coef);
    return DecimalAccess::Normalize(y.coef, scale, y.negative);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

Decimal::Decimal(std::int64_t value) {
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude 2^63 has
    // no positive int64 counterpart.
    const std::uint64_t mag = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    lo_ = static_cast<std::uint32_t>(mag);
    mid_ = static_cast<std::uint32_t>(mag >> 32);
    negative_ = value < 0;
}

Decimal::Decimal(double value) {
    if (!std::isfinite(value)) throw OverflowError("Value was either too large or too small for a Decimal.");
    if (value == 0) return;
    char buffer[64];
    // One digit before the point and 14 after it make 15 significant digits, with the rounding
    // left to snprintf.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // d.dddddddddddddde[+-]xx
    std::string digits;
    const char* p = buffer;
    // Only digits are collected, so the decimal point character the C locale chooses does not
    // matter.
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    }
    // The digits are read as an integer, so the exponent shifts by their count less one. 1250
    // prints as 1.25000000000000e+03, leaving "125" and 3 - 3 + 1 = 1, that is 125 x 10^1.
    const int exp10 = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    *this = FromDigits(digits, exp10 - static_cast<int>(digits.size()) + 1, value < 0);
}

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale) {
    if (scale < 0 || scale > 28) throw ArgumentOutOfRangeError("Decimal's scale value must be between 0 and 28, inclusive.");
    Decimal d;
    d.lo_ = lo;
    d.mid_ = mid;
    d.hi_ = hi;
    d.negative_ = negative;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::MaxValue() { return FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0); }
Decimal Decimal::MinValue() { return FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 0); }

// Collects digits and an exponent from left to right and leaves the rounding to FromDigits. On
// failure, overflow included, result keeps its old value.
bool Decimal::TryParse(std::string_view text, Decimal& result, const CultureInfo* culture) {
    const CultureInfo& c = culture ? *culture : CultureInfo::Invariant();
    std::string_view s = Trim(text);
    bool negative = false;
    if (s.starts_with(c.negativeSign)) {
        negative = true;
        s.remove_prefix(c.negativeSign.size());
    } else if (s.starts_with(c.positiveSign)) {
        s.remove_prefix(c.positiveSign.size());
    }
    std::string digits;
    std::int64_t exponent = 0;
    bool any = false;
    bool point = false;
    while (!s.empty()) {
        if (s.front() >= '0' && s.front() <= '9') {
            digits.push_back(s.front());
            // Each digit after the point lowers the exponent: "12.50" becomes "1250" with exponent
            // -2.
            if (point) --exponent;
            any = true;
            s.remove_prefix(1);
        } else if (!point && s.starts_with(c.decimalSeparator)) {
            point = true;
            // Group sizes are not checked: with "," as the separator, "1,23" reads as 123.
            // Separators are refused before the first digit and after the point.
            s.remove_prefix(c.decimalSeparator.size());
        } else if (!point && any && !c.groupSeparator.empty() && s.starts_with(c.groupSeparator)) {
            s.remove_prefix(c.groupSeparator.size());
        } else {
            break;
        }
    }
    // At least one digit is required, on either side of the point: "5." and ".5" pass, "." does
    // not.
    if (!any) return false;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        bool expNeg = false;
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
            expNeg = s.front() == '-';
            s.remove_prefix(1);
        }
        // Past this any exponent overflows or rounds to zero (for any text under a gigabyte), so a
        // larger one is clamped and answered at once.
        constexpr std::int64_t kExponentClamp = 1'000'000'000;
        std::int64_t e = 0;
        std::size_t n = 0;
        for (; n < s.size() && s[n] >= '0' && s[n] <= '9'; ++n) e = std::min(e * 10 + (s[n] - '0'), kExponentClamp);
        if (n == 0) return false;
        s.remove_prefix(n);
        exponent += expNeg ? -e : e;
    }
    if (!s.empty()) return false;
    try {
        result = FromDigits(digits, exponent, negative);
    } catch (const OverflowError&) {
        return false;
    }
    return true;
}

Decimal Decimal::Parse(std::string_view text, const CultureInfo* culture) {
    Decimal d;
    // Overflow is reported as FormatError too, since TryParse answers false for both.
    if (!TryParse(text, d, culture)) throw FormatError("Input string was not in a correct format.");
    return d;
}

std::string Decimal::CoefficientDigits() const { return DecimalAccess::Coef(*this).Digits(); }

double Decimal::ToDouble() const {
    std::string text = CoefficientDigits();
    // Lets from_chars round the exact decimal text once, instead of dividing by an inexact power
    // of ten: 1.25 is read as "125e-2".
    text += "e-" + std::to_string(scale_);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return negative_ ? -v : v;
}

std::int64_t Decimal::ToInt64() const {
    Big c = DecimalAccess::Coef(*this);
    // Discarding the remainders truncates toward zero, so -1.9 gives -1.
    for (int i = 0; i < scale_; ++i) c.DivSmall(10);
    const std::uint64_t mag = (static_cast<std::uint64_t>(c.limb[1]) << 32) | c.limb[0];
    // The negative side reaches one further, to 2^63, which the unsigned negation below turns into
    // the smallest int64.
    if (c.limb[2] != 0 || mag > (negative_ ? 0x8000'0000'0000'0000ULL : 0x7FFF'FFFF'FFFF'FFFFULL)) {
        throw OverflowError("Value was either too large or too small for an Int64.");
    }
    return negative_ ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
}

std::string Decimal::ToString(const CultureInfo* culture) const {
    const CultureInfo& c = culture ? *culture : CultureInfo::Current();
    std::string digits = CoefficientDigits();
    // Pads with zeros so that one digit stands before the separator: coefficient 5 at scale 2
    // becomes "005" and prints as 0.05.
    if (static_cast<int>(digits.size()) <= scale_) {
        digits.insert(0, static_cast<std::size_t>(scale_ + 1) - digits.size(), '0');
    }
    std::string out;
    if (IsNegative()) out += c.negativeSign;
    const std::size_t intLen = digits.size() - static_cast<std::size_t>(scale_);
    out.append(digits, 0, intLen);
    if (scale_ > 0) {
        out += c.decimalSeparator;
        out.append(digits, intLen, std::string::npos);
    }
    return out;
}

Decimal Decimal::operator+(const Decimal& o) const { return AddSigned(*this, o, false); }
Decimal Decimal::operator-(const Decimal& o) const { return AddSigned(*this, o, true); }

Decimal Decimal::operator*(const Decimal& o) const {
    const Big p = Big::Mul(DecimalAccess::Coef(*this), DecimalAccess::Coef(o));
    // Scales add up, to 56 at most, before Normalize: 1.5 x 1.50 is 2.250.
    return DecimalAccess::Normalize(p, scale_ + o.scale_, negative_ != o.negative_);
}

Decimal Decimal::operator/(const Decimal& o) const {
    if (o.IsZero()) throw ArgumentError("Attempted to divide by zero.");
    // Scale the dividend so that the quotient carries one digit past 28 decimals: the rounding
    // then always sees the next digit and the remainder.
    const int k = 29 - scale_ + o.scale_;
    // k lies between 1 and 57, so the scaled dividend stays within Big.
    Big n = DecimalAccess::Coef(*this);
    n.MulPow10(k);
    Big rem;
    const Big q = Big::DivMod(n, DecimalAccess::Coef(o), rem);
    Decimal d = DecimalAccess::Normalize(q, 29, negative_ != o.negative_, !rem.IsZero());
    // The quotient comes back padded with zeros. Trimming stops at the difference of the operand
    // scales: 1 / 4 gives 0.25, while 1.00 / 2 keeps two decimals as 0.50.
    DecimalAccess::TrimTo(d, std::max(0, scale_ - o.scale_));
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    // Zero may end up with the flag set; IsNegative hides it from Compare and ToString.
    d.negative_ = !negative_;
    return d;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const bool an = a.IsNegative();
    const bool bn = b.IsNegative();
    // IsNegative is false for any zero, so zeros compare equal whatever their flag.
    if (an != bn) return an ? -1 : 1;
    Big x = DecimalAccess::Coef(a);
    Big y = DecimalAccess::Coef(b);
    const int scale = std::max(a.scale_, b.scale_);
    x.MulPow10(scale - a.scale_);
    y.MulPow10(scale - b.scale_);
    const int c = Cmp(x, y);
    // Magnitudes were compared, so the order flips for two negatives: -2 is below -1.
    return an ? -c : c;
}

}  // namespace engine::system
