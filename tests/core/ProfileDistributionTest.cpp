/*
 * Checks how two remote configs, with their built-in values, choose four shares for a pair of
 * numbers.
 */
#include "race/records/FairRubberbandingRemoteConfig.h"
#include "race/records/SmartBotsRemoteConfig.h"

#include <gtest/gtest.h>

using Shares = std::array<float, 4>;

TEST(ProfileDistribution, RacesPastTheListsTakeTheLastEntryAndEmptyListsGiveNothing) {
    SmartBotsRemoteConfig smart;
    EXPECT_EQ(smart.GetProfileDistributionForRace(1, 0), (Shares{1.0f, 0.0f, 0.0f, 0.0f}));  // onboarding cup
    EXPECT_EQ(smart.GetProfileDistributionForRace(8, 9), (Shares{0.0f, 0.3f, 0.5f, 0.2f}));  // past the end
    smart.NeutralProfileDistribution.clear();
    // Taking the last entry needs a list that has one, so an emptied list yields an empty result,
    // for index 0 and for -1 alike.
    EXPECT_FALSE(smart.GetProfileDistributionForRace(8, 0));
    EXPECT_FALSE(smart.GetProfileDistributionForRace(8, -1));

    FairRubberbandingRemoteConfig fair;
    EXPECT_EQ(fair.GetProfileDistributionForRace(1, 2), (Shares{0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(fair.GetProfileDistributionForRace(2, 1), (Shares{0.25f, 0.25f, 0.25f, 0.25f}));
}
