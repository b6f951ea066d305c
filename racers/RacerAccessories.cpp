/*
 * Four independent components that dress a racer: a ragdoll switch, a projector with fixed
 * orientation, the player's blob shadow and the spinning crown. The ragdoll starts under animator
 * control and hands over to physics after a delay. The shadow is driven by status events that set
 * its visibility and a flag, which LateUpdate reads to move it.
 */
#include "racers/RacerAccessories.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

// ---- ragdoll ----

void RagdollController::Awake() { DisableRagdoll(); }

const std::vector<engine::Ref<engine::physics::Rigidbody>>& RagdollController::Rigidbodies() {
    // A flag and not an empty check, so a model without bodies is searched once. Bodies added
    // after the first call are not picked up.
    if (!gathered_) {
        gathered_ = true;
        for (auto* body : GetComponentsInChildren<engine::physics::Rigidbody>(true)) _rigidbodies.emplace_back(body);
    }
    return _rigidbodies;
}

void RagdollController::DisableRagdoll() {
    if (_animator) _animator->SetEnabled(true);
    for (const auto& body : Rigidbodies())
        if (body) body->SetIsKinematic(true);
}

void RagdollController::EnableRagdoll() {
    for (const auto& body : Rigidbodies())
        if (body) body->SetIsKinematic(false);
}

void RagdollController::StartRagdoll() { StartRoutine(RagdollRoutine()); }

// The animator goes off before the bodies turn dynamic, so that it does not pose the bones physics
// now moves.
engine::Routine RagdollController::RagdollRoutine() {
    co_await engine::WaitForSeconds(1.0f);
    if (_animator) _animator->SetEnabled(false);
    EnableRagdoll();
}

// ---- projector ----

void ProjectorController::LateUpdate() { transform().SetEulerAngles(angle); }

// ---- blob shadow ----

void PlayerBlobShadowProjectorManager::Start() {
    // Without this subscription nothing shows the shadow again after the Show(false) below.
    if (!FeatureManager::Configuration().LandingPositionIndicator.Config().DisplayAsShadow) {
        subscription_.value = EventBus::OnCharacterStatusChange->Subscribe(
            [this](Controller::CharController* racer, Controller::CharacterStatus, Controller::CharacterStatus now) {
                // The event reports other racers too, so the player's own controller is compared
                // by pointer.
                const PlayerController* glue = PlayerController::Instance();
                if (!glue || !racer || racer != glue->characterController.get()) return;
                // Any status but OnTube counts as airborne.
                const bool airborne = now != Controller::CharacterStatus::OnTube;
                Show(airborne);
                mustAlign = airborne;
            });
    }
    Show(false);
}

void PlayerBlobShadowProjectorManager::Show(bool show) {
    if (playerBlobShadowProjectorRootTransform) playerBlobShadowProjectorRootTransform->gameObject().SetActive(show);
}

void PlayerBlobShadowProjectorManager::LateUpdate() {
    // Copies the position alone; the projector keeps its own rotation.
    if (mustAlign && playerBlobShadowProjectorRootTransform && playerPositionTransform)
        playerBlobShadowProjectorRootTransform->SetPosition(playerPositionTransform->position());
}

// ---- crown ----

void crownScript::LateUpdate() {
    engine::Vector3 euler = transform().localEulerAngles();
    // The enum value doubles as the vector index: x is 0, y is 1, z is 2. The angle comes from
    // absolute time, not from added steps: at 90 degrees per second and time 2 it is 180. Changing
    // RotSpeed while running therefore makes the crown jump.
    euler[static_cast<int>(RotAxis)] = RotSpeed * engine::Time::time();
    transform().SetLocalEulerAngles(euler);
}
