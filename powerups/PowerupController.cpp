/*
 * Carries out a power-up box's collect effect, boost animation and removal, skipping a step whose
 * Ref is empty.
 */
#include "powerups/PowerupController.h"

#include "core/pools/NewVFXManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "powerups/PickupEffects.h"

void PowerupController::Collect() {
    if (!NewVFXManager::IsEnabled()) return;
    // The effect is shown on a copy, so it does not depend on the box staying alive.
    if (engine::GameObject* fx = PowerUpCollectFX.get()) PickupEffects::LeaveCopyBehind(*fx);
}

void PowerupController::Boost() {
    if (engine::anim::Animator* a = animator.get()) a->Play("Boost");
}

void PowerupController::DestroyVisual() {
    if (engine::Transform* visual = PowerupVisual.get()) PickupEffects::ShrinkAndDestroy(*visual);
}
