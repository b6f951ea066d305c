/*
 * Finds an Animator among the children when none is assigned, then plays one of two dance states
 * after a random delay of up to MaxStartDelay.
 */
#include "course/AudienceCharController.h"

#include "platform/anim/Animator.h"
#include "platform/runtime/Invoke.h"
#include "platform/runtime/Random.h"

void AudienceCharController::Start() {
    if (!animator) animator = GetComponentInChildren<engine::anim::Animator>(true);
    engine::Invoke(*this, [this] { startAnim(); }, static_cast<float>(random.NextDouble()) * MaxStartDelay);
}

void AudienceCharController::startAnim() {
    if (animator) animator->Play(random.Next(2) == 0 ? "Dance1" : "Dance2");
}
