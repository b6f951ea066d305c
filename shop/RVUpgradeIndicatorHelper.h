#pragma once

#include "core/features/FeatureManager.h"

// The rewarded-video upgrade indicator.
class RVUpgradeIndicatorHelper {
public:
    RVUpgradeIndicatorHelper() = delete;

    // The RVUpgradeIndicator feature is on.
    static bool IsAvailable() { return static_cast<bool>(FeatureManager::Configuration().RVUpgradeIndicator); }
};
