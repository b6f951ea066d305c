/*
 * Plays the end of a pick-up: the collect effect is set free with a limited life, then the model
 * is shrunk and destroyed. Both references are cleared, so a repeated call finds nothing left to
 * do.
 */
#include "events/CollectToWinEventCollectibleController.h"

#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "powerups/PickupEffects.h"

void CollectToWinEventCollectibleController::PickupCollectibleFX() {
    if (engine::GameObject* fx = collectFX.get()) {
        // Detached first, so the effect neither rides on with the pick-up nor is destroyed along
        // with it.
        fx->transform().SetParent(nullptr);
        fx->SetActive(true);
        engine::Object::Destroy(*fx, PickupEffects::CollectFXLifetime);
        collectFX = nullptr;
    }
    DestroyVisual();
}

void CollectToWinEventCollectibleController::DestroyVisual() {
    if (engine::GameObject* visual = visualObject.get()) PickupEffects::ShrinkAndDestroy(visual->transform());
    visualObject = nullptr;
}
