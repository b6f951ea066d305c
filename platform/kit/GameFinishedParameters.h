#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine::kit {

// Text-keyed tables of boxed values; keys keep the order they were added in.
using Properties = json::Value;

// What the game reports when a game (a race) ends. The kit fills gameDuration itself.
struct GameFinishedParameters {
    bool status = false;
    float score = 0.0f;
    std::string level;
    int egpsUsed = 0;
    std::optional<int> nbInGameBoostersUsed;
    std::string gameEndReason;
    std::optional<Properties> eventProperties;
    std::optional<Properties> eventContextProperties;
    std::int64_t gameDuration = 0;  // milliseconds since the matching game start
};

}  // namespace engine::kit
