#pragma once

#include <algorithm>
#include <cmath>

#include "platform/json/Json.h"
#include "platform/runtime/Random.h"

// An integer range kept as floats; results are rounded down.
struct MinMaxPairInt {
    float Min = 0.0f;
    float Max = 0.0f;

    MinMaxPairInt() = default;
    MinMaxPairInt(int min, int max) : Min(static_cast<float>(min)), Max(static_cast<float>(max)) {}

    int Clamp(float value) const { return static_cast<int>(std::floor(std::clamp(value, Min, std::max(Min, Max)))); }
    // Max itself comes only when the float draw hits it exactly.
    int RandomValue() const { return static_cast<int>(std::floor(engine::Random::Range(Min, Max))); }

    SD_JSON_RECORD(MinMaxPairInt, Min, Max)
};
