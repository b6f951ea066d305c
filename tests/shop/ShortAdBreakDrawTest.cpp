// The ad break reel's prize draw: the weights decide, a cell avoids its neighbour's kind, and a
// table of one kind still gives a cell.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/runtime/Random.h"
#include "shop/ShortAdBreakScreen.h"

namespace {

using Type = InterstitialRewardType;

// Weights of 3 and 1 sum to 4, which gives coins the rolls below 0.75 and gems the rest.
const std::vector<InterstitialRewardData> kCoinsAndGems{{Type::Coins, "coins", 3.0f, {50, 100}},
                                                        {Type::Gems, "gems", 1.0f, {5}}};

TEST(ShortAdBreakDrawTest, TheRollFallsOnTheWeightsAndSkipsTheNeighboursKind) {
    // Two coins entries in a row make the step away from a neighbour pass more than one entry
    // before it reaches gems at index 2.
    const std::vector<InterstitialRewardData> three{{Type::Coins, "coins", 1.0f, {1}},
                                                    {Type::Coins, "coins", 1.0f, {2}},
                                                    {Type::Gems, "gems", 2.0f, {3}}};
    struct Case {
        const char* name;
        const std::vector<InterstitialRewardData>* table;
        float roll;
        std::optional<Type> neighbour;
        // An index into the table, or -1 when there is nothing to draw.
        int drawn;
    };
    const std::vector<InterstitialRewardData> gemsOnly{{Type::Gems, "gems", 1.0f, {5}}, {Type::Gems, "gems", 2.0f, {9}}};
    const std::vector<InterstitialRewardData> empty;
    // On the 3 and 1 table a roll of 0.74 reaches 2.96, still coins, while 0.75 reaches 3.0, which
    // already belongs to gems. A roll of 1 lands on no share and falls back to entry 0. In the
    // table of gems only, 0.5 of 3 is 1.5, past the first weight, so entry 1 is drawn and kept.
    for (const Case& c : {
             Case{"below the first share", &kCoinsAndGems, 0.74f, std::nullopt, 0},
             Case{"past the first share", &kCoinsAndGems, 0.75f, std::nullopt, 1},
             Case{"a roll of 1 falls past the sum", &kCoinsAndGems, 1.0f, std::nullopt, 0},
             Case{"coins next to coins step to gems", &kCoinsAndGems, 0.1f, Type::Coins, 1},
             Case{"gems next to gems wrap round to coins", &kCoinsAndGems, 0.9f, Type::Gems, 0},
             Case{"the step passes a second coins entry", &three, 0.0f, Type::Coins, 2},
             Case{"every entry of the neighbour's kind: the repeat stands", &gemsOnly, 0.5f, Type::Gems, 1},
             Case{"no table", &empty, 0.5f, std::nullopt, -1},
         })
        EXPECT_EQ(ShortAdBreakScreen::DrawEntry(*c.table, c.roll, c.neighbour), c.drawn) << c.name;
}

TEST(ShortAdBreakDrawTest, OnASeededRandomCoinsComeAboutThreeTimesInFour) {
    // A fixed seed repeats the same draws on every run, so the result cannot vary from run to run.
    engine::Random::InitState(11);
    int coins = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i)
        coins += ShortAdBreakScreen::DrawEntry(kCoinsAndGems, engine::Random::value(), std::nullopt) == 0;
    // For 4000 draws at 0.75 the standard deviation is about 0.007, so a margin of 0.03 is more
    // than four of them and still far from an even split.
    EXPECT_NEAR(static_cast<double>(coins) / kDraws, 0.75, 0.03);
}

}  // namespace
