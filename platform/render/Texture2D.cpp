/*
 * Gives code direct access to a texture's pixels: single and bulk reads and writes, PNG in and
 * out, and copies from a render target. All of it works on the row-by-row buffer inherited from
 * Texture. Writes land in that buffer at once, so reads see them without Apply, which only counts
 * calls.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <bit>

#include "platform/render/PngCodec.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Log.h"

namespace engine::render {

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, bool mipChain) {
    std::shared_ptr<Texture2D> t(new Texture2D());
    t->Allocate(width, height);
    t->mipmaps_ = mipChain;
    return t;
}

// Counts the levels from the larger side down to 1 by its bit width: 256x64 gives 9, and a side of
// 5 gives 3 (5, 2, 1). An empty texture counts as 1.
int Texture2D::mipmapCount() const {
    if (!mipmaps_) return 1;
    const unsigned largest = static_cast<unsigned>(std::max(1, std::max(width_, height_)));
    return static_cast<int>(std::bit_width(largest));
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Writes outside are dropped, while GetPixel clamps such coordinates to the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Stored as bytes, so a read may differ slightly from the colour written.
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const Color32& c : pixels_) out.emplace_back(c);
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    // The whole list is checked before the first write, so there is never a partial update.
    if (colors.size() != pixels_.size()) return false;
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) return false;
    pixels_ = colors;
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/) { ++applyCount_; }

// The name, filter and wrap modes, mipmap flag and apply count survive.
void Texture2D::Reinitialize(int width, int height) { Allocate(width, height); }

bool Texture2D::LoadImage(std::span<const std::uint8_t> png) {
    PngCodec::Image image;
    std::string error;
    // Decoding fills a local image and Allocate runs only after success, which is what keeps the
    // old pixels on failure.
    if (!PngCodec::Decode(png, image, &error)) {
        Log::Warning("Texture could not load the image: " + error);
        return false;
    }
    Allocate(image.width, image.height);
    // PNG rows run from the top; texture rows from the bottom.
    for (int y = 0; y < height_; ++y) {
        // Four bytes per pixel. At height 4, texture row 0 reads PNG row 3.
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    PngCodec::Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y) {
        // The same flip as in LoadImage; change both together or a round trip turns the picture
        // upside down.
        std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const Color32& c = pixels_[static_cast<std::size_t>(y) * width_ + x];
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    std::string error;
    std::vector<std::uint8_t> out = PngCodec::Encode(image, &error);
    // An empty result is how failure shows; it is logged and still returned, so callers can test
    // for it.
    if (out.empty()) Log::Warning("Texture could not be encoded: " + error);
    return out;
}

// Clips pixel by pixel against both textures; skipped targets keep their old colour. With x = -1,
// destX = 0 and width 3, column 0 is untouched and columns 1 and 2 receive source columns 0 and 1.
void Texture2D::ReadPixels(const RenderTexture& source, int x, int y, int width, int height, int destX, int destY) {
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const int sx = x + i;
            const int sy = y + j;
            const int dx = destX + i;
            const int dy = destY + j;
            if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            pixels_[static_cast<std::size_t>(dy) * width_ + dx] = source.PixelAt(sx, sy);
        }
    }
}

}  // namespace engine::render
