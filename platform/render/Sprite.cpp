/*
 * Builds sprites and works out their world-unit box.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture2D.h"

namespace engine::render {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const PixelRect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    std::shared_ptr<Sprite> s(new Sprite());
    // Read the name first: the move below empties the pointer.
    if (texture) s->name_ = texture->name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Zero, negative or NaN falls back to 100, so bounds() never divides by zero.
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    return s;
}

Bounds Sprite::bounds() const {
    const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    // 200x100 pixels at 100 per unit, pivot (0, 0): size (2, 1), centre (1, 0.5).
    const Vector3 centre((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(centre, size);
}

}  // namespace engine::render
