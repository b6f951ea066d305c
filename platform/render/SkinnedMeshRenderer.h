#pragma once

#include <memory>

#include "platform/render/Renderer.h"

namespace engine::render {

class Mesh;

// A deforming mesh; headless it keeps the mesh and uses its bounds.
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool on) { updateWhenOffscreen_ = on; }

protected:
    Bounds KindBounds() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine::render
