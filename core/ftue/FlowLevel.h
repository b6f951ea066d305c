#pragma once

#include "core/ftue/Feature.h"
#include "platform/json/Json.h"

namespace Trevant::Features::FTUE {

// One entry of the first-time flow: from flow level `Level` on, the steps `Features` are unlocked
// (every step unlocked so far, not only the new ones).
struct FlowLevel {
    int Level = 0;
    Feature Features = Feature::None;

    SD_JSON_RECORD(FlowLevel, Level, Features)
};

}  // namespace Trevant::Features::FTUE
