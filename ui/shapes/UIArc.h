#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

// A filled circular arc inside its rect: a pie slice whose centre colour fades to the rim's.
class UIArc : public engine::ui::Graphic {
public:
    int Sides = 10;
    float From = 0.0f;
    float To = 1.5707964f;
    // The diameter, in local units.
    float Radius = 0.0f;
    // The rect's corners relative to its pivot, as of the last mesh build.
    engine::Vector2 BottomLeft{0.0f};
    engine::Vector2 UpRight{0.0f};

    const engine::Color& centreColor() const { return _centreColor; }
    void SetCentreColor(const engine::Color& color) {
        _centreColor = color;
        SetVerticesDirty();
    }
    const engine::Color& edgeColor() const { return _edgeColor; }
    void SetEdgeColor(const engine::Color& color) {
        _edgeColor = color;
        SetVerticesDirty();
    }

protected:
    void Awake() override { rt = engine::Ref<engine::ui::RectTransform>(&rectTransform()); }
    void OnPopulateMesh(engine::ui::VertexHelper& mesh) override;

private:
    engine::Color _centreColor = engine::Color::white();
    engine::Color _edgeColor = engine::Color::white();
    engine::Ref<engine::ui::RectTransform> rt;
};
