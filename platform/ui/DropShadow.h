#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/ui/IMeshModifier.h"

namespace engine::ui {

// Draws a copy of its graphic's mesh behind it, moved by `effectDistance` and tinted with
// `effectColor` (its alpha times the graphic's when useGraphicAlpha).
class DropShadow : public Component, public IMeshModifier {
public:
    const Color& effectColor() const { return color_; }
    void SetEffectColor(const Color& color);
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& mesh) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

private:
    void Refresh();

    Color color_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 distance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine::ui
