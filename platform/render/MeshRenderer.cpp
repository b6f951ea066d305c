/*
 * Takes local bounds from the filter's shared mesh; calling mesh() instead would make a private
 * copy just to measure it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/GameObject.h"

namespace engine::render {

Bounds MeshRenderer::KindBounds() const {
    if (const MeshFilter* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh())
        return filter->sharedMesh()->bounds();
    return Bounds();
}

}  // namespace engine::render
