/*
 * Turns the coin until the player's living racer touches it, then pays out and removes itself.
 * OnTriggerEnter filters the touch and calls Collect, whose flag blocks a second payout and
 * switches Update from turning to waiting for the burst.
 */
#include "course/CoinTarget.h"

#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerController.h"

void CoinTarget::Awake() { collider = GetComponent<engine::physics::Collider>(); }

void CoinTarget::Update() {
    if (!collected) {
        if (inner) inner->Rotate(engine::Vector3(0.0f, 0.0f, rotationSpeed * engine::Time::deltaTime()));
        return;
    }
    // Applied per update, not per second: a scale of 1 becomes 0.3, then 0.09.
    if (inner) inner->SetLocalScale(inner->localScale() * 0.3f);
    const engine::render::ParticleSystem* burst = collectParticles.get();
    // Without a burst the target goes on the first update after collection.
    if (!burst || !burst->IsAlive()) engine::Object::Destroy(gameObject());
}

void CoinTarget::Collect() {
    collected = true;
    if (collider) collider->SetEnabled(false);
    if (inner) inner->gameObject().SetActive(false);
    if (collectParticles) collectParticles->Play(true);
}

void CoinTarget::OnTriggerEnter(engine::physics::Collider& other) {
    if (collected) return;
    // The touching collider may sit on a child of the racer's body.
    const auto* body = other.gameObject().GetComponentInParent<Controller::CharRigidController>();
    Controller::CharController* racer = body ? body->charController.get() : nullptr;
    if (!racer || !racer->IsPlayer() || !racer->CharacterAlive) return;
    Collect();
    racer->CoinsCollected += amount;
    if (auto* player = PlayerController::Instance()) player->CoinCollect(amount);
}
