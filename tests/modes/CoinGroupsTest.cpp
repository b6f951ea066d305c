/*
 * Raises the race-start event on a straight course and reads the laid coins back by position. The
 * fixture builds the course, hands the feature manager a shared configuration, creates the coin
 * managers and steps a frame before any race starts. Tests then edit that same configuration, or
 * the level's mode, and raise the event again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/CoinSpawnManager.h"
#include "modes/CoinsInEliminationRaceManager.h"
#include "platform/runtime/Random.h"
#include "tests/racers/CourseFixture.h"

namespace {

using Trevant::Features::CoinsInEliminationRace::CoinsInEliminationRaceManager;

// A straight 300-unit course (three pieces of 100) with the coin groups on at start.
class CoinGroupsTest : public racers_testing::CourseFixture {
protected:
    void SetUp() override {
        CourseFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Each piece starts where the last one ends, at 0, 100 and 200, so a coin's z equals
            // its distance along the course.
            const float z = 100.0f * static_cast<float>(i);
            AddPiece({engine::Vector3(0.0f, 0.0f, z), engine::Vector3(0.0f, 0.0f, z + 100.0f)});
        }
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        configuration->CoinsInEliminationRace.Config().IsEnabled = true;
        CreateObject("Coins").AddComponent<Marquel::CoinSpawnManager>();
        CreateObject("CoinGroups").AddComponent<CoinsInEliminationRaceManager>();
        // A fixed seed makes any random draw repeat from run to run.
        engine::Random::InitState(5);
        StepFrames(1);
    }

    // The course distances of the coins laid, in order.
    std::vector<float> Coins() {
        std::vector<float> z;
        for (const auto& t : course.tubes)
            for (CoinController* coin : t->GetComponentsInChildren<CoinController>(false))
                z.push_back(coin->transform().position().z);
        // Coins are collected tube by tube, so they are sorted before being compared by index.
        std::sort(z.begin(), z.end());
        return z;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

// 300 / 5 + 75 i: groups at 60, 135, 210 and 285; the last keeps 285 and 295 only.
TEST_F(CoinGroupsTest, EveryRaceStartLaysTheGroupsAlongTheCourse) {
    EventBus::OnRaceStart->Raise();
    const std::vector<float> z = Coins();
    // Each group has five coins 10 apart. The fourth would run from 285 to 325, but 305 and beyond
    // lie past the end at 300.
    const float expected[] = {60, 70, 80, 90, 100, 135, 145, 155, 165, 175, 210, 220, 230, 240, 250, 285, 295};
    ASSERT_EQ(z.size(), std::size(expected));
    for (std::size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(z[i], expected[i], 1e-2f) << i;
}

TEST_F(CoinGroupsTest, GroupCountsAndModesDecideWhatIsLaid) {
    auto& record = configuration->CoinsInEliminationRace.Config();
    record.NumberOfGroup = 0;
    EventBus::OnRaceStart->Raise();
    // The cases that lay nothing come first, so no coins from an earlier start can be mistaken for
    // theirs.
    EXPECT_TRUE(Coins().empty());
    level->Mode = LevelMode::Endless;
    record.NumberOfGroup = 1;
    EventBus::OnRaceStart->Raise();
    EXPECT_TRUE(Coins().empty()) << "only normal races get the groups";
    level->Mode = LevelMode::Normal;
    EventBus::OnRaceStart->Raise();
    const std::vector<float> z = Coins();
    ASSERT_EQ(z.size(), 5u);
    EXPECT_NEAR(z.front(), 150.0f, 1e-2f) << "one group starts at half the course";
}

}  // namespace
