/*
 * Switches a model between animation and physics by toggling the animator and the kinematic flag
 * of its bodies. It starts animated; StartRagdoll hands over after one second.
 */
#include "racers/RagdollController.h"

void RagdollController::Awake() { DisableRagdoll(); }

const std::vector<engine::Ref<engine::physics::Rigidbody>>& RagdollController::Rigidbodies() {
    // Set even when no body is found, so the search runs once.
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

engine::Routine RagdollController::RagdollRoutine() {
    co_await engine::WaitForSeconds(1.0f);
    // Stopped before the bodies are released, so that animation and physics do not both move the
    // bones.
    if (_animator) _animator->SetEnabled(false);
    EnableRagdoll();
}
