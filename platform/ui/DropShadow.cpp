/*
 * Doubles a graphic's mesh in place: the original vertices become the shadow and the copies
 * appended after them become the graphic. The setters and enabling or disabling only mark the
 * graphic's vertices dirty, so new values show once ModifyMesh runs again.
 */
#include "platform/ui/DropShadow.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

#include <vector>

namespace engine::ui {

void DropShadow::SetEffectColor(const Color& color) {
    color_ = color;
    Refresh();
}

void DropShadow::SetEffectDistance(Vector2 distance) {
    distance_ = distance;
    Refresh();
}

void DropShadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha_ = value;
    Refresh();
}

void DropShadow::Refresh() {
    if (Graphic* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void DropShadow::ModifyMesh(VertexHelper& mesh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex>& verts = mesh.vertices();
    std::vector<std::uint32_t>& indices = mesh.indices();
    const std::size_t count = verts.size();
    const std::size_t indexCount = indices.size();
    // Shadow first, so the graphic draws over it: shift the originals' indices by `count`.
    verts.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) verts.push_back(verts[i]);
    for (std::size_t i = 0; i < count; ++i) {
        UIVertex& v = verts[i];
        v.position += Vector3(distance_, 0.0f);
        // A colour alpha of 0.5 on a vertex with alpha 128 gives 0.5 * 128 / 255, about 0.25.
        const float alpha = useGraphicAlpha_ ? color_.a * (static_cast<float>(v.color.a) / 255.0f) : color_.a;
        v.color = Color32(Color(color_.r, color_.g, color_.b, alpha));
    }
    indices.reserve(indexCount * 2);
    // For a quad of 4 vertices, the triangle 0, 1, 2 is repeated as 4, 5, 6.
    for (std::size_t i = 0; i < indexCount; ++i) indices.push_back(indices[i] + static_cast<std::uint32_t>(count));
}

}  // namespace engine::ui
