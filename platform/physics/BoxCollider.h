/*
 * Describes a box by a local centre and full size; the setters report changes through the base
 * class, so the world can rebuild the shape.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine::physics {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Full size in local units.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    Shape shape() const override { return Shape::Box; }

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace engine::physics
