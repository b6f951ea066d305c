#pragma once

#include "course/ICollectable.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
class Transform;
namespace physics {
class Collider;
}  // namespace physics
}  // namespace engine

// A plain coin on the course: it spins, and vanishes when the player takes it.
class CoinController : public engine::Component, public ICollectable {
public:
    // Degrees per second about the visual's own up axis.
    float rotationSpeed = 0.0f;
    engine::Ref<engine::Transform> visualContainer;
    engine::Ref<engine::physics::Collider> boxCollider;
    engine::Ref<engine::GameObject> collectFx;

    void Collect() override;
    void DestroyVisual();

protected:
    void Update() override;
};
