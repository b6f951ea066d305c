/*
 * Computes roots, powers, logarithms, trigonometry and rounding to nearest in double and narrows
 * the result once, while the interpolation, angle and spring helpers work in float. The angle
 * helpers build on each other: Repeat feeds DeltaAngle, which gives MoveTowardsAngle and
 * SmoothDampAngle the short way round. The conversions to int pass through ToInt, which gives
 * out-of-range values a defined result.
 */
#include "platform/system/Mathf.h"

#include "platform/system/Math.h"

#include <climits>
#include <cmath>

namespace engine::system {
namespace {

float D(double v) { return static_cast<float>(v); }

// A float past the int range (or NaN) converts to INT_MIN, as the processor's conversion does,
// instead of being undefined.
int ToInt(float v) {
    // Negated so that NaN, which fails both comparisons, also lands here. The upper bound is
    // exclusive because 2^31 itself does not fit an int.
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

float Mathf::Sqrt(float v) { return D(std::sqrt(static_cast<double>(v))); }
float Mathf::Pow(float v, float p) { return D(std::pow(static_cast<double>(v), static_cast<double>(p))); }
float Mathf::Exp(float v) { return D(std::exp(static_cast<double>(v))); }
float Mathf::Log(float v) { return D(std::log(static_cast<double>(v))); }
float Mathf::Log(float v, float base) { return D(std::log(static_cast<double>(v)) / std::log(static_cast<double>(base))); }
float Mathf::Log10(float v) { return D(std::log10(static_cast<double>(v))); }
float Mathf::Sin(float r) { return D(std::sin(static_cast<double>(r))); }
float Mathf::Cos(float r) { return D(std::cos(static_cast<double>(r))); }
float Mathf::Tan(float r) { return D(std::tan(static_cast<double>(r))); }
float Mathf::Asin(float v) { return D(std::asin(static_cast<double>(v))); }
float Mathf::Acos(float v) { return D(std::acos(static_cast<double>(v))); }
float Mathf::Atan(float v) { return D(std::atan(static_cast<double>(v))); }
float Mathf::Atan2(float y, float x) { return D(std::atan2(static_cast<double>(y), static_cast<double>(x))); }

float Mathf::InverseLerp(float a, float b, float v) {
    if (a != b) return Clamp01((v - a) / (b - a));
    return 0.0f;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    const float s = (3.0f - 2.0f * t) * t * t;
    return to * s + from * (1.0f - s);
}

// -30 over 360 gives -30 + 360 = 330; the clamp holds rounding error inside [0, length].
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 5, t = 7 stays 7 within the 10-long cycle and folds back to 5 - 2 = 3.
    return length - Abs(t - length);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Remap(float v, float fromMin, float fromMax, float toMin, float toMax) {
    return toMin + (v - fromMin) * (toMax - toMin) / (fromMax - fromMin);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta, not target, so 350 towards 10 by 5 gives 355. The result is not
    // wrapped.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x); at deltaTime 0 it is 1 and velocity stays unchanged.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float result = target + (change + temp) * k;
    // A step past the target lands on it and stops; otherwise the leftover velocity would carry on
    // beyond.
    if ((target > current && result > target) || (target < current && result < target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term keeps the strict comparison true for two zeros.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Floor(float v) { return std::floor(v); }
float Mathf::Ceil(float v) { return std::ceil(v); }
float Mathf::Truncate(float v) { return std::trunc(v); }
float Mathf::Round(float v) { return D(Math::Round(static_cast<double>(v))); }
int Mathf::FloorToInt(float v) { return ToInt(std::floor(v)); }
int Mathf::CeilToInt(float v) { return ToInt(std::ceil(v)); }
int Mathf::TruncateToInt(float v) { return ToInt(std::trunc(v)); }
int Mathf::RoundToInt(float v) { return ToInt(Round(v)); }
float Mathf::Round(float v, int digits) { return D(Math::Round(static_cast<double>(v), digits)); }
float Mathf::RoundAwayFromZero(float v) { return D(Math::RoundAwayFromZero(static_cast<double>(v))); }
float Mathf::RoundAwayFromZero(float v, int digits) {
    return D(Math::RoundAwayFromZero(static_cast<double>(v), digits));
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    // Starting from v - 1 leaves exact powers as they are. The shifts fill every bit below the top
    // one: 5 gives 4, then 7, then 8. Above 2^30 the next power is 2^31, which an int cannot hold,
    // so INT_MIN comes back.
    unsigned u = static_cast<unsigned>(v - 1);
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return u >= 0x7FFFFFFFu ? INT_MIN : static_cast<int>(u + 1);
}

}  // namespace engine::system
