/*
 * Defines two colour forms: floats for arithmetic and bytes for compact storage. Each converts
 * implicitly to the other, but going to bytes clamps and rounds, so values outside [0, 1] and fine
 * steps are lost. Float arithmetic treats alpha like the other channels and clamps nothing.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color32;

// Float RGBA colour; components are usually in [0, 1] but are not clamped.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    // Alpha defaults to 1 here but to 0 in the default constructor: Color(0, 0, 0) is opaque
    // black, Color() is transparent.
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(const Color32& c);  // NOLINT: converts like the 8-bit type does

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // In bytes this is (255, 235, 4), not pure (255, 255, 0).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static Color Lerp(const Color& a, const Color& b, float t);
    // A t outside [0, 1] runs past the ends: from 0 to 1 at 1.5 gives 1.5. Lerp clamps t first.
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    // The weights add up to 1, so white gives 1. Alpha is ignored.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    friend Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Alpha is subtracted too, so two opaque colours leave alpha 0; operator== relies on this to
    // compare all four channels.
    friend Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend Color operator*(float s, const Color& x) { return x * s; }
    friend Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    // Equal when the squared difference is below 1e-10, as vectors compare.
    friend bool operator==(const Color& x, const Color& y);
};

// 8-bit RGBA colour.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each component is clamp01(c) * 255 rounded half to even.
    Color32(const Color& c);  // NOLINT

    // Exact, unlike the tolerant comparison of float colours.
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
