/*
 * Gives one multiplier to the first racer that touches it, then shrinks away while its particle
 * burst plays on.
 */
#include "course/Multiplier.h"

#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "racers/CharRigidController.h"

void Multiplier::Start() { multiplerText = GetComponentInChildren<engine::render::TextMesh>(true); }

void Multiplier::OnTriggerEnter(engine::physics::Collider& other) {
    if (isTriggered) return;
    auto* racer = other.gameObject().GetComponent<Controller::CharRigidController>();
    if (!racer) return;
    // Set only once a racer is found, so other colliders do not use the pickup up; contacts during
    // the shrink are then ignored.
    isTriggered = true;
    if (auto* burst = GetComponentInChildren<engine::render::ParticleSystem>(true)) {
        // Detached with its world placement kept, because as a child the burst would shrink along
        // with the pickup.
        burst->transform().SetParent(nullptr, true);
        burst->Play(true);
    }
    engine::tween::Scale(transform(), 0.0f, ShrinkSeconds);
    racer->AddMultiplier();
}
