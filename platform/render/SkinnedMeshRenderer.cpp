/*
 * Takes local bounds from the mesh, or a point-sized box without one.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/Mesh.h"

namespace engine::render {

Bounds SkinnedMeshRenderer::KindBounds() const { return mesh_ ? mesh_->bounds() : Bounds(); }

}  // namespace engine::render
