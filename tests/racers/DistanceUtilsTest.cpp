/*
 * Checks that DistanceUtils::GetMappedValue clamps a value to the input range and maps it linearly
 * onto the output range, where either range may run backwards.
 */
#include <gtest/gtest.h>

#include "racers/DistanceUtils.h"

namespace {

using engine::Vector2;

TEST(DistanceUtilsTest, ClampsThenMapsLinearly) {
    struct Row {
        float value;
        Vector2 in, out;
        float expected;
    };
    // In {10, 0} the value 7 is 3/10 of the way, hence 0.3; the empty range {3, 3} gives the
    // output's start, 8.
    const Row rows[] = {
        {5.0f, {0, 10}, {0, 1}, 0.5f},    {-3.0f, {0, 10}, {0, 1}, 0.0f},  {30.0f, {0, 10}, {0, 1}, 1.0f},
        {5.0f, {0, 10}, {1, 0}, 0.5f},    {2.0f, {0, 10}, {10, 20}, 12.0f}, {7.0f, {10, 0}, {0, 1}, 0.3f},
        {4.0f, {3, 3}, {8, 9}, 8.0f},
    };
    for (const Row& r : rows) EXPECT_NEAR(DistanceUtils::GetMappedValue(r.value, r.in, r.out), r.expected, 1e-6f) << r.value;
}

}  // namespace
