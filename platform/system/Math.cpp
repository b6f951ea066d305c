/*
 * Rounds doubles by comparing the fraction with one half, and builds decimal rounding and 64-bit
 * conversion on top of that.
 */
#include "platform/system/Math.h"

#include <cmath>
#include <limits>

namespace engine::system {
namespace {

constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

int ClampDigits(int digits) { return digits < 0 ? 0 : (digits > 15 ? 15 : digits); }

}  // namespace

double Math::Round(double v) {
    if (!std::isfinite(v)) return v;
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // A tie goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and becomes
    // 4.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

double Math::Round(double v, int digits) {
    // Doubles this large have no fraction left to round, and skipping them avoids overflow in v *
    // p.
    if (!std::isfinite(v) || std::fabs(v) >= 1e16) return v;
    const double p = kPowers[ClampDigits(digits)];
    return Round(v * p) / p;
}

double Math::RoundAwayFromZero(double v) {
    if (!std::isfinite(v)) return v;
    const double t = std::trunc(v);
    // A tie moves outward: -2.5 truncates to -2 and steps to -3.
    if (std::fabs(v - t) >= 0.5) return t + (v < 0 ? -1.0 : 1.0);
    return t;
}

double Math::RoundAwayFromZero(double v, int digits) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e16) return v;
    const double p = kPowers[ClampDigits(digits)];
    return RoundAwayFromZero(v * p) / p;
}

double Math::Truncate(double v) { return std::trunc(v); }
double Math::Floor(double v) { return std::floor(v); }
double Math::Ceiling(double v) { return std::ceil(v); }

std::int64_t Math::RoundToInt64(double v) {
    if (std::isnan(v)) return 0;
    const double r = Round(v);
    // The bound is 2^63; casting a value at or past it would be undefined.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

}  // namespace engine::system
