/*
 * Answers the effect switches from the feature configuration anew on each call; the two flags kept
 * in the record read false while there is none.
 */
#include "core/pools/NewVFXManager.h"

#include "core/features/FeatureManager.h"

bool NewVFXManager::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().NewVFX); }

bool NewVFXManager::CameraShake() {
    const auto& record = FeatureManager::Configuration().NewVFX.ConfigPtr();
    return record && record->CameraShake;
}

bool NewVFXManager::NewVFXEnabled() {
    const auto& record = FeatureManager::Configuration().NewVFX.ConfigPtr();
    return record && record->NewVFXEnabled;
}
