#pragma once

#include <memory>

#include "platform/runtime/Component.h"

namespace engine::render {

class Mesh;

// The mesh a mesh renderer on the same object draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        instanced_ = false;
    }
    // This filter's own copy of the mesh, made on first read.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        instanced_ = true;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool instanced_ = false;
};

}  // namespace engine::render
