/*
 * Grows a racer's body for the giant time, then tweens it back and destroys the shield object.
 * `SetTarget` stores the normal scale that `OnPowerUpDisabled` returns to, while `Start` sets the
 * timer that ends the power-up.
 */
#include "powerups/effects/ShieldController.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharVisualController.h"

void ShieldController::Start() {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    const float giantTime = manager ? manager->GetGiantTime() : 0.0f;
    // The timer can outlive the shield, so it holds a `Ref` and ends the power-up only if the
    // shield still exists; without a manager the time is 0.
    engine::Ref<ShieldController> self(this);
    engine::tween::DelayedCall(
        giantTime,
        [self] {
            if (ShieldController* shield = self.get()) shield->DisablePowerUp();
        },
        true);
}

void ShieldController::SetTarget(Controller::CharController* cc) {
    BeginPowerUp();
    racer = cc;
    Controller::CharRigidController* body = cc ? cc->GetCharRigidController() : nullptr;
    targetTransfom = body ? &body->transform() : nullptr;
    const Controller::CharVisualController* visual = cc ? cc->charVisualController.get() : nullptr;
    if (const Controller::HumanoidController* model = visual ? visual->humanoidController.get() : nullptr) giantShield = model->GiantShield;
    if (engine::Transform* target = targetTransfom.get()) {
        // Read before the growth tween starts, because the shrink goes back to this value.
        localScaleCache = target->localScale();
        engine::tween::Kill(*target);
        engine::tween::Scale(*target, giantShield.ScaleUpSize, giantShield.ScaleUpDownDuration);
    }
    if (engine::render::MeshRenderer* mesh = mr.get()) mesh->SetEnabled(false);
}

void ShieldController::OnPowerUpDisabled() {
    engine::Ref<engine::GameObject> shield(&gameObject());
    engine::Transform* target = targetTransfom.get();
    // With no body left to shrink there is no tween to wait for, so the object goes at once.
    if (!target) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::tween::Kill(*target);
    engine::tween::Scale(*target, localScaleCache, giantShield.ScaleUpDownDuration).OnComplete([shield] {
        if (engine::GameObject* live = shield.get()) engine::Object::Destroy(*live);
    });
}
