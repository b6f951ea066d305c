#pragma once

#include <vector>

#include "platform/json/Json.h"
#include "racers/records/FlyDiveConfigPreset.h"

namespace Trevant::Features::FlyGlideDive {

// The flight presets the debug console offers (designer data, data/racers/FlyGlideDivePresets.json).
struct FlyGlideDiveConfig {
    static constexpr const char* DataFile = "racers/FlyGlideDivePresets.json";

    std::vector<FlyDiveConfigPreset> Presets;

    // A missing or unreadable file is logged and gives no presets.
    static FlyGlideDiveConfig Load();

    SD_JSON_RECORD(FlyGlideDiveConfig, Presets)
};

}  // namespace Trevant::Features::FlyGlideDive
