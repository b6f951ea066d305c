#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace engine::render {

class Texture2D;

// A render target in software: cameras that render into one leave their clear colour in it, and
// Blit draws textures scaled into it.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24);

    int depth() const { return depth_; }
    void Clear(const Color& color);
    // The source scaled (bilinear unless the source filters by point) over the whole target.
    void Blit(const Texture& source);
    std::vector<Color32> ReadPixels() const { return pixels_; }
    void Release() { pixels_.clear(); width_ = height_ = 0; }

private:
    RenderTexture() = default;
    int depth_ = 24;
};

}  // namespace engine::render
