#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "powerups/RidingPickupController.h"

// One collect-to-win pick-up riding the course ahead of the player on the tube's surface; the
// event's racer contact hands it to the event manager.
class CollectToWinEventCollectibleController : public RidingPickupController {
public:
    static constexpr const char* TubeTag = "tube";

    // The part placed on the tube's surface, the visible model and the collect effect.
    engine::Ref<engine::Transform> PowerupContainer;
    engine::Ref<engine::GameObject> visualObject;
    engine::Ref<engine::GameObject> collectFX;
    bool collected = false;

    // The effect, detached and left for its lifetime, then the model shrinks away; the pick-up
    // itself rides on to the course end.
    void PickupCollectibleFX();
    void DestroyVisual();
    // The point is counted by the event manager; the contact only reaches it.
    void Collect() override {}

protected:
    engine::Transform* SurfaceTransform() const override { return PowerupContainer.get(); }
};
