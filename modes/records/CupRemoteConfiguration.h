#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::Cups {

// The cup career; a non-empty Json replaces the cup list. Always on from level 0.
struct CupRemoteConfiguration final : Trevant::Features::FeatureConfig {
    std::string Json;

    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    SD_JSON_RECORD(CupRemoteConfiguration, Json)
};

}  // namespace Trevant::Features::Cups
