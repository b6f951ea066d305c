/*
 * Forwards static calls to whichever manager kind is the current instance; FeatureEnabled reads
 * the configuration directly, so it answers even when no manager exists.
 */
#include "racers/camera/FovManger.h"

#include "core/features/FeatureManager.h"

bool FovManger::FeatureEnabled() { return static_cast<bool>(FeatureManager::Configuration().AnimatedFOV); }

void FovManger::Animate(AnimatedFOVType type) {
    if (auto* manager = Instance()) manager->DoAnimatedFOV(type);
}

void FovManger::Stop() {
    if (auto* manager = Instance()) manager->StopAnimatedFOV();
}

void FovManger::KillRunning() {
    if (auto* manager = Instance()) manager->Kill();
}
