/*
 * Takes local bounds from the sprite, or a point-sized box without one.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Sprite.h"

namespace engine::render {

Bounds SpriteRenderer::KindBounds() const { return sprite_ ? sprite_->bounds() : Bounds(); }

}  // namespace engine::render
