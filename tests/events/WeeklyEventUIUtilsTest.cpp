/*
 * Checks the ordinal suffix of positions, including the teens: 11 to 13, 111 and 112 take "th",
 * while 21, 22, 23 and 101 follow their last digit, and 0 also takes "th".
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "events/WeeklyEventUIUtils.h"

namespace {

TEST(WeeklyEventUIUtilsTest, PositionSuffixes) {
    const std::vector<std::pair<int, std::string>> rows{{1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},  {0, "th"},
                                                        {11, "th"},  {12, "th"},  {13, "th"},  {21, "st"}, {22, "nd"},
                                                        {23, "rd"},  {101, "st"}, {111, "th"}, {112, "th"}};
    for (const auto& [position, suffix] : rows) EXPECT_EQ(WeeklyEventUIUtils::GetPositionSuffix(position), suffix) << position;
}

}  // namespace
