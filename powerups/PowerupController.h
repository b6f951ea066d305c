#pragma once

#include "platform/anim/Animator.h"
#include "platform/runtime/Ref.h"
#include "powerups/RidingPickupController.h"

namespace engine {
class GameObject;
}  // namespace engine

// A power-up box riding the course. Touching it starts the racer's pickup sequence; the pickup
// destroys every box.
class PowerupController : public RidingPickupController {
public:
    // The visible box, placed on the tube's surface.
    engine::Ref<engine::Transform> PowerupVisual;
    engine::Ref<engine::anim::Animator> animator;
    engine::Ref<engine::GameObject> PowerUpCollectFX;

    // The collect effect: a copy of PowerUpCollectFX left where it was, for 2 s (new visual
    // effects only).
    void Collect() override;
    void Boost();
    // The box model shrinks to nothing in 0.15 s and is destroyed.
    void DestroyVisual();

protected:
    engine::Transform* SurfaceTransform() const override { return PowerupVisual.get(); }
};
