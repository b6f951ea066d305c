#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Color.h"

namespace engine::render {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// Pixels of a texture: 8-bit RGBA, row 0 at the bottom, kept in memory (headless: nothing is
// uploaded anywhere).
class Texture {
public:
    virtual ~Texture() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = std::string(name); }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    const std::vector<Color32>& pixels32() const { return pixels_; }
    // Clamped to the edges.
    Color32 PixelAt(int x, int y) const;
    // Bilinear (or nearest with Point filtering) at uv in [0, 1], clamped.
    Color Sample(float u, float v) const;

protected:
    Texture() = default;
    void Allocate(int width, int height);

    int width_ = 0;
    int height_ = 0;
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::vector<Color32> pixels_;
};

}  // namespace engine::render
