#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace engine::render {

class RenderTexture;

// A texture whose pixels code can read and write.
class Texture2D final : public Texture {
public:
    // width x height RGBA32, cleared to transparent black.
    static std::shared_ptr<Texture2D> Create(int width, int height, bool mipChain = false);

    bool mipmaps() const { return mipmaps_; }
    int mipmapCount() const;

    Color GetPixel(int x, int y) const { return Color(PixelAt(x, y)); }
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // False (nothing changed) when the count is not width x height.
    bool SetPixels(const std::vector<Color>& colors);
    bool SetPixels32(const std::vector<Color32>& colors);
    // Marks the pixels as uploaded (headless: counted only).
    void Apply(bool updateMipmaps = true);
    int applyCount() const { return applyCount_; }
    // New size, pixels cleared.
    void Reinitialize(int width, int height);
    void Resize(int width, int height) { Reinitialize(width, height); }

    // Replaces size and pixels from PNG bytes; false (texture unchanged) for unreadable data.
    bool LoadImage(std::span<const std::uint8_t> png);
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Copies pixels from a render target's rectangle to (destX, destY).
    void ReadPixels(const RenderTexture& source, int x, int y, int width, int height, int destX, int destY);

private:
    Texture2D() = default;
    bool mipmaps_ = false;
    int applyCount_ = 0;
};

}  // namespace engine::render
