/*
 * Fills the mesh through a stored callback, adding nothing without one; replacing it marks the
 * vertices dirty.
 */
#include "platform/ui/MeshGraphic.h"

namespace engine::ui {

void MeshGraphic::SetPopulate(Populate populate) {
    populate_ = std::move(populate);
    SetVerticesDirty();
}

void MeshGraphic::OnPopulateMesh(VertexHelper& mesh) {
    if (populate_) populate_(*this, mesh);
}

}  // namespace engine::ui
