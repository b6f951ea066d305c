#pragma once

#include "platform/ui/Graphic.h"

#include <functional>

namespace engine::ui {

// A graphic whose mesh comes from code: the populate function (or an override of OnPopulateMesh
// in a derived class) fills the vertices and triangles, and runs again in the pre-render pass
// after SetVerticesDirty.
class MeshGraphic : public Graphic {
public:
    using Populate = std::function<void(MeshGraphic& graphic, VertexHelper& mesh)>;

    MeshGraphic() = default;
    MeshGraphic(const MeshGraphic&) = default;

    void SetPopulate(Populate populate);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Populate populate_;
};

}  // namespace engine::ui
