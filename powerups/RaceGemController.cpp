/*
 * Collecting moves the effect onto the gem's own transform, so destroying the model cannot take it
 * along, and then removes the model, shrinking it first when the new effects are enabled. Either
 * reference may be empty.
 */
#include "powerups/RaceGemController.h"

#include "core/pools/NewVFXManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "powerups/PickupEffects.h"

void RaceGemController::Collect() {
    if (engine::GameObject* fx = collectFX.get()) {
        fx->transform().SetParent(transform());
        fx->SetActive(true);
        engine::Object::Destroy(*fx, PickupEffects::CollectFXLifetime);
    }
    engine::GameObject* visual = visualObject.get();
    if (!visual) return;
    if (NewVFXManager::IsEnabled())
        PickupEffects::ShrinkAndDestroy(visual->transform());
    else
        engine::Object::Destroy(*visual);
}
