#pragma once

#include "platform/physics/Collider.h"

namespace engine::physics {

class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Total height, caps included.
    float height() const { return height_; }
    void SetHeight(float height);
    // Axis of the capsule: 0 X, 1 Y, 2 Z (local).
    int direction() const { return direction_; }
    void SetDirection(int axis);

    Shape shape() const override { return Shape::Capsule; }

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine::physics
