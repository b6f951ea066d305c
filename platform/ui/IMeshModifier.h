#pragma once

namespace engine::ui {

class VertexHelper;

// A component beside a graphic that changes its mesh after the graphic filled it (shadows,
// outlines). Modifiers run in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine::ui
