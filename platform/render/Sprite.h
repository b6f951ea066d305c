#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Bounds.h"
#include "platform/runtime/Math.h"

namespace engine::render {

class Texture2D;

// A rectangle in pixels (x, y from the bottom left).
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture cut from a texture.
class Sprite {
public:
    // `pivot` in 0..1 of the rectangle; `pixelsPerUnit` maps pixels to world units.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const PixelRect& rect,
                                          const Vector2& pivot = Vector2(0.5f), float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4(0.0f));

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = std::string(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const PixelRect& rect() const { return rect_; }
    // In pixels from the rectangle's bottom left.
    Vector2 pivot() const { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top in pixels.
    const Vector4& border() const { return border_; }
    // In world units around the pivot.
    Bounds bounds() const;

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    PixelRect rect_;
    Vector2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0.0f};
};

}  // namespace engine::render
