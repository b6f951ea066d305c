/*
 * Combines the feature switch with a race cap: a cap of 3 covers race 3 but not 4 and needs a
 * CupManager, while zero or less means no limit.
 */
#include "racers/LandingGuidanceManager.h"

#include "core/features/FeatureManager.h"
#include "modes/CupManager.h"

namespace Trevant::Features::LandingGuidance::Scripts {

bool LandingGuidanceManager::IsEnabled() {
    const auto& feature = FeatureManager::Configuration().LandingGuidanceConfig;
    if (!feature) return false;
    const int cap = feature.Config().RaceNumberCap;
    if (cap <= 0) return true;
    const CupManager* cup = CupManager::Instance();
    return cup && cup->GetCurrentRaceNumber() <= cap;
}

}  // namespace Trevant::Features::LandingGuidance::Scripts
