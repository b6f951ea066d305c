#pragma once

#include <algorithm>

#include "platform/json/Json.h"
#include "platform/runtime/Random.h"

// A float range of the designer data.
struct MinMaxPair {
    float Min = 0.0f;
    float Max = 0.0f;

    MinMaxPair() = default;
    MinMaxPair(float min, float max) : Min(min), Max(max) {}

    float Clamp(float value) const { return std::clamp(value, Min, std::max(Min, Max)); }
    // Uniform in [Min, Max].
    float RandomValue() const { return engine::Random::Range(Min, Max); }

    SD_JSON_RECORD(MinMaxPair, Min, Max)
};
