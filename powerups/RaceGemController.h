#pragma once

#include "platform/runtime/Ref.h"
#include "powerups/RidingPickupController.h"

namespace engine {
class GameObject;
}  // namespace engine

// The race gem riding the course; collecting it credits one gem (the racer's side).
class RaceGemController : public RidingPickupController {
public:
    // The container placed on the tube's surface, the visible model and the collect effect.
    engine::Ref<engine::Transform> PowerupContainer;
    engine::Ref<engine::GameObject> visualObject;
    engine::Ref<engine::GameObject> collectFX;

    // The collect effect and the end of the visible gem; the object stays until cleared.
    void Collect() override;

protected:
    engine::Transform* SurfaceTransform() const override { return PowerupContainer.get(); }
};
