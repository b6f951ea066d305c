#pragma once

#include <cstdint>

namespace engine::system {

// Double-precision rounding helpers: half to even by default, half away from zero explicitly,
// truncation toward zero; integer division and modulo as the game's integer maths expects.
struct Math {
    static double Round(double v);              // half to even
    static double Round(double v, int digits);  // half to even at `digits` decimals (0-15)
    static double RoundAwayFromZero(double v);
    static double RoundAwayFromZero(double v, int digits);
    static double Truncate(double v);
    static double Floor(double v);
    static double Ceiling(double v);
    static std::int64_t RoundToInt64(double v);  // half to even, saturating
    static int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
    // Truncating division and a modulo with the dividend's sign (C++ already does both; kept for
    // code that spells them out).
    static int DivTruncate(int a, int b) { return a / b; }
    static int ModDividendSign(int a, int b) { return a % b; }
};

}  // namespace engine::system
