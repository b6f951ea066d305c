/*
 * Tests a vector for NaN one component at a time; infinities do not count.
 */
#pragma once

#include <cmath>

#include "platform/runtime/Math.h"

class Vector3Extended {
public:
    Vector3Extended() = delete;

    static bool ContainsNaN(const engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
};
