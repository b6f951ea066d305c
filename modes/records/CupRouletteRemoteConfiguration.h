#pragma once

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

namespace Trevant::Features::CupRoulette {

// The world roulette before the first race of a new cup.
struct CupRouletteRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    bool UseNeutralMainMenu = false;

    bool GetIsEnabledValue() const override { return IsEnabled; }
    int GetFirstTimeAppearanceValue() const override { return FirstTimeAppearance; }

    SD_JSON_RECORD(
        CupRouletteRemoteConfiguration, IsEnabled, FirstTimeAppearance, UseNeutralMainMenu)
};

}  // namespace Trevant::Features::CupRoulette
