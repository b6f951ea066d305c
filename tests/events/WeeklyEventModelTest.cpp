#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "events/WeeklyEventModel.h"

namespace {

using PlayerData = WeeklyEventModel::PlayerData;

TEST(WeeklyEventModelTest, OpponentsProgressListsTheOpponentsInSetOrder) {
    WeeklyEventModel model{WeeklyEventRemoteConfig{}};
    EXPECT_EQ(model.GetOpponentsProgressString(), "") << "no set yet";
    EXPECT_EQ(model.GetMainPlayerProgress(), 0);
    model.SetEventPlayersData({std::make_shared<PlayerData>(1, false, 40), std::make_shared<PlayerData>(0, true, 25),
                               std::make_shared<PlayerData>(2, false, 0), std::make_shared<PlayerData>(3, false, 130)});
    EXPECT_EQ(model.GetOpponentsProgressString(), "40,0,130") << "the player is left out wherever it stands";
    EXPECT_EQ(model.GetMainPlayerProgress(), 25);
}

}  // namespace
