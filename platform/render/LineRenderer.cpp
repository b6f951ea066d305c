/*
 * Stores a line's points behind checked indices and computes the box around them in the object's
 * local space.
 */
#include "platform/render/LineRenderer.h"

#include "platform/runtime/Transform.h"

namespace engine::render {

void LineRenderer::SetPosition(int index, const Vector3& position) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

Bounds LineRenderer::KindBounds() const {
    if (positions_.empty()) return Bounds();
    // Bounds are local: world-space points are brought into the object's space first.
    const Matrix4x4 toLocal = transform().worldToLocalMatrix();
    auto local = [&](const Vector3& p) { return useWorldSpace_ ? Mat::MultiplyPoint3x4(toLocal, p) : p; };
    // Seeding with the first point keeps the local origin out of the box unless the line reaches
    // it.
    Bounds b(local(positions_.front()), Vector3(0.0f));
    for (const Vector3& p : positions_) b.Encapsulate(local(p));
    return b;
}

}  // namespace engine::render
