/*
 * Swaps the texture or uv rect of a UI quad, marking it dirty just when the value differs, and
 * emits the quad on mesh population.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<render::Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUVRect(const Rect& rect) {
    if (uvRect_ == rect) return;
    uvRect_ = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    // Anchors must coincide first: only then does the size delta equal the rect's size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(Vector2(static_cast<float>(texture_->width()) * uvRect_.width,
                            static_cast<float>(texture_->height()) * uvRect_.height));
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    mesh.AddRectQuad(rectTransform().rect(), Color32(drawnColor()), uvRect_.min(), uvRect_.max());
}

}  // namespace engine::ui
