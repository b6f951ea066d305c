/*
 * Exercises random selection: weighted items, draws with exclusions, biased picks, shuffles and an
 * integer range. Results are repeatable in two ways: a seed set before each test serves the
 * statistical checks, and scripted unit values serve those that expect one exact outcome. The
 * script is global state, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/packages/RandomUtils.h"
#include "core/utils/ListUtils.h"
#include "core/utils/MinMaxPairInt.h"
#include "core/utils/Utilities.h"
#include "core/utils/WeightedItem.h"
#include "core/utils/WeightedItemExtensions.h"
#include "platform/runtime/Random.h"

namespace {

using Item = Util::WeightedItem<std::string>;

class WeightedChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(1234); }
    void TearDown() override { engine::Random::ClearScript(); }

    // The zero weight sits between the other two, where a wrong comparison at their boundary would
    // pick it.
    std::vector<Item> items{Item("first", 1), Item("never", 0), Item("third", 3)};
};

TEST_F(WeightedChoiceTest, DrawWalksTheWeightsInOrder) {
    // r is drawn from [0, 4): 0 lands on the first item, 1 to 3 on the third.
    const std::array<std::pair<double, const char*>, 4> cases{{{0.0, "first"}, {0.25, "third"}, {0.5, "third"}, {1.0, "third"}}};
    // Unit 0.25 scales to exactly 1, which already belongs to the third item because the first
    // covers only values below its weight of 1. Unit 1.0 must still give an item instead of
    // running off the end.
    for (const auto& [unit, expected] : cases) {
        engine::Random::Script({unit});
        const Item* chosen = WeightedItemExtensions::GetRandomWeightedItem(items);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->Item(), expected) << "unit " << unit;
    }
    EXPECT_EQ(WeightedItemExtensions::GetTotalWeight(items), 4);
}

TEST_F(WeightedChoiceTest, SeededDrawsNeverPickAZeroWeight) {
    int first = 0, third = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string& chosen = WeightedItemExtensions::GetRandomWeightedItem(items)->Item();
        ASSERT_NE(chosen, "never");
        (chosen == "first" ? first : third)++;
    }
    // Weights of 1 and 3 predict about 100 and 300 of the 400 draws. The limits leave room for
    // chance but still tell this apart from an even split.
    EXPECT_GT(first, 50);
    EXPECT_GT(third, 2 * first);
}

TEST_F(WeightedChoiceTest, NothingToChooseAnswersNone) {
    EXPECT_EQ(WeightedItemExtensions::GetRandomWeightedItem(std::vector<Item>{}), nullptr);
    // A total weight of 0 is handled like an empty list, so a caller has to check for null before
    // using the result.
    EXPECT_EQ(WeightedItemExtensions::GetRandomWeightedItem(std::vector<Item>{Item("a", 0), Item("b", 0)}), nullptr);
}

TEST_F(WeightedChoiceTest, RandomExceptFailsWhenEveryValueIsExcluded) {
    try {
        // The upper bound is exclusive, so 3 is the only value in the range and every draw is
        // rejected until the limit ends the loop.
        Utilities::RandomExcept(3, 4, 3);
        FAIL() << "expected the iteration error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "The number of iterations for finding non-matching random integer for list exceeded 1000");
    }
    EXPECT_THROW(Utilities::RandomExceptList(0, 3, {0, 1, 2}), std::runtime_error);
    EXPECT_EQ(Utilities::RandomExcept(5, 5, 4), 5);
    for (int i = 0; i < 50; ++i) {
        const int value = Utilities::RandomExceptList(0, 5, {1, 3});
        EXPECT_TRUE(value == 0 || value == 2 || value == 4) << value;
    }
}

TEST_F(WeightedChoiceTest, BiasedPickUsesTheRunningSum) {
    const std::vector<char> letters{'a', 'b'};
    // The weights sum to 4, so 0.2 scales to 0.8, below the first running sum of 1, and 0.5 scales
    // to 2, which passes it.
    engine::Random::Script({0.2});
    EXPECT_EQ(Kelmor::Util::RandomUtils::BiasedRandomListItem(letters, {1.0f, 3.0f}), 'a');
    engine::Random::Script({0.5});
    EXPECT_EQ(Kelmor::Util::RandomUtils::BiasedRandomListItem(letters, {1.0f, 3.0f}), 'b');
    EXPECT_THROW(Kelmor::Util::RandomUtils::BiasedRandomListItem(letters, {}), engine::system::ArgumentOutOfRangeError);
}

TEST_F(WeightedChoiceTest, ShufflesReachEveryOrder) {
    std::vector<std::vector<int>> seenInPlace, seenCopied;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{1, 2, 3};
        ListUtils::ShuffleList(list);
        if (std::find(seenInPlace.begin(), seenInPlace.end(), list) == seenInPlace.end()) seenInPlace.push_back(list);
        const std::vector<int> copy = Utilities::ShuffleList(std::vector<int>{1, 2, 3});
        if (std::find(seenCopied.begin(), seenCopied.end(), copy) == seenCopied.end()) seenCopied.push_back(copy);
    }
    // Three items have 3 * 2 * 1 = 6 orders. An even shuffle gives each about 50 times in 300
    // rounds, so a missing one points to a biased shuffle.
    EXPECT_EQ(seenInPlace.size(), 6u);
    EXPECT_EQ(seenCopied.size(), 6u);
    std::vector<int> single{7};
    ListUtils::ShuffleList(single);
    EXPECT_EQ(single, std::vector<int>{7});
}

TEST_F(WeightedChoiceTest, IntRangeClampsAndRoundsDown) {
    const MinMaxPairInt range(2, 5);
    EXPECT_EQ(range.Clamp(7.0f), 5);
    EXPECT_EQ(range.Clamp(-1.0f), 2);
    EXPECT_EQ(range.Clamp(3.9f), 3);
    for (int i = 0; i < 50; ++i) {
        const int value = range.RandomValue();
        EXPECT_TRUE(value >= 2 && value <= 5);
    }
}

}  // namespace
