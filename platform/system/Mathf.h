#pragma once

#include <limits>

namespace engine::system {

// Single-precision scalar maths with the rules the game's numbers were tuned against. Every
// operation rounds to float; power, square root, exp, log and the trigonometric functions are
// computed in double on the widened arguments, then rounded to float. Rounding is half to even.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  // 1.401298e-45
    static constexpr float MaxValue = std::numeric_limits<float>::max();        // 3.4028235e38
    static constexpr float MinValue = -std::numeric_limits<float>::max();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float v) { return v < 0 ? -v : (v == 0 ? 0.0f : v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }

    static float Sqrt(float v);
    static float Pow(float v, float p);
    static float Exp(float v);
    static float Log(float v);
    static float Log(float v, float base);
    static float Log10(float v);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float v);
    static float Acos(float v);
    static float Atan(float v);
    static float Atan2(float y, float x);

    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v);  // 0 when the ends are equal
    // (3 - 2t)·t² on the clamped t, between from and to.
    static float SmoothStep(float from, float to, float t);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }  // +1 at 0
    static float MoveTowards(float current, float target, float maxDelta);  // never overshoots
    // Linear remap of v from [fromMin, fromMax] to [toMin, toMax], unclamped.
    static float Remap(float v, float fromMin, float fromMax, float toMin, float toMax);

    // Wraps into (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped spring towards target, no speed limit; updates velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

    // |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);

    static float Floor(float v);
    static float Ceil(float v);
    static float Truncate(float v);
    static float Round(float v);  // half to even
    static int FloorToInt(float v);
    static int CeilToInt(float v);
    static int TruncateToInt(float v);
    static int RoundToInt(float v);  // half to even
    // Half to even at `digits` decimals (done in double, as the base library does).
    static float Round(float v, int digits);
    static float RoundAwayFromZero(float v);
    static float RoundAwayFromZero(float v, int digits);

    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v);
};

}  // namespace engine::system
