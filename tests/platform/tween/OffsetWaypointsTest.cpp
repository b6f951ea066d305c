#include "platform/tween/OffsetTweenNode.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Vector3;
using namespace engine::tween::detail;

// Punch and shake swings stay bounded whatever the duration: an endless boost shake must not
// overflow the swing count or build millions of waypoints.
TEST(OffsetWaypoints, SwingCountStaysBoundedForExtremeDurations) {
    const float durations[] = {-1.0f, 0.0f, std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float duration : durations) {
        const auto punch = PunchWaypoints(Vector3(1.0f), 10, 1.0f, duration);
        const auto shake = ShakeWaypoints(Vector3(1.0f), 10, 90.0f, true, duration);
        EXPECT_GE(punch.size(), 2u) << duration;
        EXPECT_LE(punch.size(), 4098u) << duration;
        EXPECT_LE(shake.size(), 4098u) << duration;
        EXPECT_EQ(punch.back(), Vector3(0.0f)) << duration;
        EXPECT_EQ(shake.back(), Vector3(0.0f)) << duration;
    }
}
