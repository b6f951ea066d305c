#pragma once

#include "platform/render/Renderer.h"

namespace engine::render {

// Draws the mesh of the object's MeshFilter; its bounds are that mesh's.
class MeshRenderer final : public Renderer {
protected:
    Bounds KindBounds() const override;
};

}  // namespace engine::render
