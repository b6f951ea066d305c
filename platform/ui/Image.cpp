/*
 * Builds one quad for a sprite, shrunk to the sprite's proportions and cut by a linear fill, and
 * reports a preferred size to the layout. Setters whose value feeds the preferred size dirty
 * layout and vertices; those for fill and aspect dirty only the vertices.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void Image::SetSprite(std::shared_ptr<render::Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

std::string_view Image::spriteName() const { return sprite_ ? std::string_view(sprite_->name()) : std::string_view(); }

void Image::SetType(Type type) {
    if (type_ == type) return;
    type_ = type;
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ == method) return;
    fillMethod_ = method;
    // An origin means a different edge for each method, so the old one is dropped. Set the method
    // before the origin, or the origin is lost.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (fillOrigin_ == origin) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before comparing, so passing 1.5 to a full image doesn't cause a rebuild.
    const float a = Mathf::Clamp01(amount);
    if (fillAmount_ == a) return;
    fillAmount_ = a;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (fillClockwise_ == clockwise) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The multiplier is a divisor in the preferred sizes, so zero, negative and NaN values all
    // become 0.01.
    pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f;
    SetAllDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels span 32 units. A missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / (reference > 0.0f ? reference : 100.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    const float ppu = pixelsPerUnit();
    if (ppu <= 0.0f) return;
    RectTransform& rt = rectTransform();
    // Anchors are joined first, because the size delta equals the size only when they don't
    // stretch with the parent.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(Vector2(sprite_->rect().width / ppu, sprite_->rect().height / ppu));
    SetAllDirty();
}

float Image::preferredWidth() const {
    if (!sprite_) return 0.0f;
    // Sliced and tiled sprites ask only for their borders, as the middle can take any size:
    // borders of 10 and 10 at 1 pixel per unit with multiplier 2 give 10.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border().x + sprite_->border().z) / (pixelsPerUnit() * pixelsPerUnitMultiplier_);
    return sprite_->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border().y + sprite_->border().w) / (pixelsPerUnit() * pixelsPerUnitMultiplier_);
    return sprite_->rect().height / pixelsPerUnit();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = rectTransform().rect();
    if (preserveAspect_ && sprite_ && sprite_->rect().height > 0.0f && r.height > 0.0f) {
        // Shrink one side around the pivot so the sprite keeps its proportions.
        const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform().pivot();
        // A square sprite in a 200 x 100 rect becomes 100 wide; with pivot 0.5 the left edge moves
        // in by 50, with pivot 0 it stays.
        if (spriteRatio > rectRatio) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    Vector2 uvMin(0.0f), uvMax(1.0f);
    if (type_ == Type::Filled) {
        // Rebuild has already cleared the mesh, so returning here draws nothing.
        if (fillAmount_ <= 0.0f) return;
        // Linear fills cut the quad; radial fills keep it (their wedge is the renderer's business).
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : (fillMethod_ == FillMethod::Vertical ? 1 : -1);
        if (axis >= 0) {
            float start = axis == 0 ? r.x : r.y;
            float length = axis == 0 ? r.width : r.height;
            const float kept = length * fillAmount_;
            // Position and UV are cut together so the picture is cropped, not squeezed. Width 200
            // at amount 0.25 keeps 50: origin 1 moves the start by 150 and begins at u = 0.75,
            // otherwise the quad stays at the start and ends at u = 0.25.
            if (fillOrigin_ == 1) {
                start += length - kept;
                uvMin[axis] = 1.0f - fillAmount_;
            } else {
                uvMax[axis] = fillAmount_;
            }
            if (axis == 0) {
                r.x = start;
                r.width = kept;
            } else {
                r.y = start;
                r.height = kept;
            }
        }
    }
    mesh.AddRectQuad(r, Color32(drawnColor()), uvMin, uvMax);
}

}  // namespace engine::ui
