#include "course/AudienceCharController.h"

#include "platform/anim/Animator.h"
#include "platform/runtime/Invoke.h"
#include "platform/runtime/Random.h"

void AudienceCharController::Start() {
    if (!animator) animator = GetComponentInChildren<engine::anim::Animator>(true);
    engine::Invoke(*this, [this] { startAnim(); }, engine::Random::Range(0.0f, MaxStartDelay));
}

void AudienceCharController::startAnim() {
    if (animator) animator->Play(engine::Random::Range(0, 2) == 0 ? "Dance1" : "Dance2");
}
