/*
 * Converts between float and byte colours, and blends and compares float ones. A byte turned into
 * a float and back keeps its value.
 */
#include "platform/runtime/Color.h"

#include "platform/runtime/Math.h"

namespace engine {

namespace {
// NaN reads as 0: converting it to an integer would be undefined.
std::uint8_t ToByte(float c) {
    // Written negated on purpose: NaN fails every comparison, so c <= 0 would let it through.
    if (!(c > 0.0f)) return 0;
    // 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(c) * 255.0f));
}
}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

bool operator==(const Color& x, const Color& y) {
    const Color d = x - y;
    // One byte step is about 0.0039, far above the 0.00001 tolerance, so neighbouring byte values
    // stay distinct.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
