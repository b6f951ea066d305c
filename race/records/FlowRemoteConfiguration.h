#pragma once

#include <string>

#include "core/records/FeatureConfig.h"
#include "platform/json/Json.h"

// The first-time flow: a non-empty Json replaces the flow list; IsPlayedBased counts played games
// instead of races. Always on from level 0.
struct FlowRemoteConfiguration final : Trevant::Features::FeatureConfig {
    bool IsPlayedBased = false;
    std::string Json;

    bool GetIsEnabledValue() const override { return true; }
    int GetFirstTimeAppearanceValue() const override { return 0; }

    SD_JSON_RECORD(FlowRemoteConfiguration, IsPlayedBased, Json)
};
