/*
 * Creates a pixel buffer in memory and fills it, either with one colour or by sampling another
 * texture across its whole area.
 */
#include "platform/render/RenderTexture.h"

namespace engine::render {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth) {
    std::shared_ptr<RenderTexture> t(new RenderTexture());
    t->Allocate(width, height);
    t->depth_ = depth;
    return t;
}

void RenderTexture::Clear(const Color& color) {
    const Color32 c(color);
    for (Color32& p : pixels_) p = c;
}

void RenderTexture::Blit(const Texture& source) {
    // Release sets both sizes to 0, so a released target is left alone.
    if (width_ <= 0 || height_ <= 0) return;
    for (int y = 0; y < height_; ++y) {
        // The half offset samples at pixel centres: a height of 4 gives 0.125, 0.375, 0.625 and
        // 0.875.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height_);
        for (int x = 0; x < width_; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width_);
            pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(source.Sample(u, v));
        }
    }
}

}  // namespace engine::render
