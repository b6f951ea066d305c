#include "ui/shapes/UIArc.h"

#include "ui/shapes/DrawUtils.h"

void UIArc::OnPopulateMesh(engine::ui::VertexHelper& mesh) {
    engine::ui::Graphic::OnPopulateMesh(mesh);
    const engine::ui::RectTransform& rect = rt ? *rt : rectTransform();
    const engine::Vector2 pivot = rect.pivot();
    const engine::Vector2 size(rect.rect().width, rect.rect().height);
    BottomLeft = (engine::Vector2(0.0f) - pivot) * size;
    UpRight = (engine::Vector2(1.0f) - pivot) * size;
    const engine::Vector2 centre = (BottomLeft + UpRight) * 0.5f;
    const float r = Radius * 0.5f;
    // The rim runs from To back to From; the slice is the same either way.
    DrawUtils::DrawArc(mesh, centre, {r, r}, To, From, Sides, engine::Color32(_centreColor),
                       engine::Color32(_edgeColor));
}
