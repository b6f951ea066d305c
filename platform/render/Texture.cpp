/*
 * Stores pixels row by row and reads them back, singly or blended. Sample does its reads through
 * PixelAt and relies on its edge clamping.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

void Texture::Allocate(int width, int height) {
    // Negative sizes become 0 and give an empty buffer.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32(0, 0, 0, 0));
}

Color32 Texture::PixelAt(int x, int y) const {
    // Must come before the clamps: with a width of 0 the upper limit would be -1, below the lower
    // one, which std::clamp does not allow.
    if (pixels_.empty()) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color Texture::Sample(float u, float v) const {
    if (pixels_.empty()) return Color(0, 0, 0, 0);
    // The half shift puts texel centres on whole numbers: u = 0.5 at width 4 gives 1.5, midway
    // between texels 1 and 2.
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height_) - 0.5f;
    if (filterMode_ == FilterMode::Point) {
        return Color(PixelAt(static_cast<int>(std::lround(fx)), static_cast<int>(std::lround(fy))));
    }
    // Floor, not truncation: -0.5 must give -1 with a weight of 0.5. Both neighbours then clamp to
    // texel 0.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color c00(PixelAt(x0, y0));
    const Color c10(PixelAt(x0 + 1, y0));
    const Color c01(PixelAt(x0, y0 + 1));
    const Color c11(PixelAt(x0 + 1, y0 + 1));
    const Color bottom = Color::LerpUnclamped(c00, c10, tx);
    const Color top = Color::LerpUnclamped(c01, c11, tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace engine::render
