#pragma once

#include "platform/physics/Collider.h"

namespace engine::physics {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // radius x the largest absolute component of the lossy scale.
    float worldRadius() const;

    Shape shape() const override { return Shape::Sphere; }

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine::physics
