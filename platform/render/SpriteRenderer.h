/*
 * Keeps the picture, tint and mirror flags of a sprite in the world. Only the picture feeds
 * KindBounds; tint and flips leave the box as it is.
 */
#pragma once

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/runtime/Color.h"

namespace engine::render {

class Sprite;

// Draws a sprite in the world, tinted by a colour.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Shares ownership, so the sprite stays alive while set here. Null is allowed and gives a
    // zero-size box.
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

protected:
    Bounds KindBounds() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine::render
