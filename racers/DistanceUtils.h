#pragma once

#include <algorithm>

#include "platform/runtime/Math.h"

// Distance helpers of the racers' effects.
class DistanceUtils {
public:
    DistanceUtils() = delete;

    // Clamps `value` into the input range and maps it linearly onto the output range; an input
    // range of zero width gives the output range's first value.
    static float GetMappedValue(float value, const engine::Vector2& inputRange, const engine::Vector2& outputRange) {
        const float low = std::min(inputRange.x, inputRange.y);
        const float high = std::max(inputRange.x, inputRange.y);
        const float width = inputRange.y - inputRange.x;
        if (width == 0.0f) return outputRange.x;
        const float t = (std::clamp(value, low, high) - inputRange.x) / width;
        return outputRange.x + (outputRange.y - outputRange.x) * t;
    }
};
