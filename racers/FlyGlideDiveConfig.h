#pragma once

#include <vector>

#include "racers/records/FlyDiveConfigPreset.h"

namespace Trevant::Features::FlyGlideDive {

// The flight presets the debug console offers.
struct FlyGlideDiveConfig {
    std::vector<FlyDiveConfigPreset> Presets;
};

}  // namespace Trevant::Features::FlyGlideDive
