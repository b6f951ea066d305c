/*
 * Checks the rank a player gets after a run: how far it moves, when it reaches the store, which
 * medal and colours go with it, and how a shown board saves and resets it. Rank 1 is the best, so
 * a climb lowers the number. Three tests drive LeaderboardRankLogic directly; the last goes
 * through Leaderboard and the LeaderboardLayout whose rank logic it uses. Logic, layout and tests
 * meet in one KeyValueStore entry named after the board's config name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modes/Leaderboard.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using engine::storage::KeyValueStore;
using namespace Kelmor::Meta;

class LeaderboardRankTest : public engine::testing::WorldTest {
protected:
    // The first test expects rank 10000 with nothing stored, so it relies on a store that holds no
    // rank yet.
    void SetUp() override { KeyValueStore::UseInMemory(); }

    static LeaderboardRankData Board(int startRank) {
        LeaderboardRankData data;
        data.configName = "WORLDWIDE";
        data.playerStartRank = startRank;
        return data;
    }
    // Writes past the rank logic. The key ends in the configName set by Board, so the two must
    // change together.
    static void Store(int rank) { KeyValueStore::SetInt("LeaderboardPlayerRankWORLDWIDE", rank); }
};

TEST_F(LeaderboardRankTest, AHigherScoreClimbsByTheRandomRangeAndALowerOneDropsTwoToFour) {
    LeaderboardRankLogic logic(Board(10000));
    std::set<int> climbs, drops;
    for (int i = 0; i < 400; ++i) {
        // Nothing is saved in the loop, so each round starts again from rank 10000.
        logic.Initialize(100, 200);
        EXPECT_TRUE(logic.RankUp());
        EXPECT_EQ(logic.PreviousRank(), 10000);
        climbs.insert(logic.RankStep());
        EXPECT_EQ(logic.NewRank(), 10000 - logic.RankStep());
        // An equal score is not a higher one: 200 after 200 counts as a drop.
        logic.Initialize(200, 200);
        drops.insert(logic.RankStep());
        EXPECT_EQ(logic.NewRank(), 10000 + logic.RankStep());
    }
    // A random draw need not hit the ends of the climb range, so these are bounds. Three drop
    // values over 400 draws are practically certain to turn up, so that set is compared exactly.
    EXPECT_GE(*climbs.begin(), 8);
    EXPECT_LE(*climbs.rbegin(), 486);
    EXPECT_EQ(drops, (std::set<int>{2, 3, 4}));

    // Without the random range the curve gives the climb: 5000 ranks at score 0, 8 at 15000.
    LeaderboardRankData curve = Board(10000);
    curve.allowRankRandomRange = false;
    LeaderboardRankLogic fromCurve(curve);
    // A previous score of -1 lets even a new score of 0 count as a climb.
    fromCurve.Initialize(-1, 15000);
    EXPECT_EQ(fromCurve.RankStep(), 8);
    fromCurve.Initialize(-1, 0);
    EXPECT_EQ(fromCurve.RankStep(), 5000);
}

TEST_F(LeaderboardRankTest, AClimbStopsAtRankOneAndTheStoredRankMovesOnlyWhenSaved) {
    LeaderboardRankData data = Board(10000);
    // The upper end is left out, so the range holds just 40. From rank 5 that climb is cut to 4,
    // since 5 - 4 = 1.
    data.rankRandomRange = {40, 41};
    LeaderboardRankLogic logic(data);
    Store(5);
    logic.Initialize(0, 10);
    EXPECT_EQ(logic.RankStep(), 4);
    EXPECT_EQ(logic.NewRank(), 1);
    EXPECT_EQ(logic.GetPlayerRank(), 5) << "stored only by SaveNewRank";
    logic.SaveNewRank();
    EXPECT_EQ(logic.GetPlayerRank(), 1);
    logic.Initialize(0, 10);
    EXPECT_EQ(logic.NewRank(), 1) << "no climb past rank 1";

    // The default start rank 0 clamps to rank 1, not below.
    KeyValueStore::DeleteKey("LeaderboardPlayerRankWORLDWIDE");
    LeaderboardRankLogic unset(Board(0));
    unset.Initialize(0, 10);
    EXPECT_EQ(unset.NewRank(), 1);
    logic.ResetRank();
    EXPECT_EQ(logic.GetPlayerRank(), 10000);
}

TEST_F(LeaderboardRankTest, ColoursAndMedalsComeFromTheFirstRangeHoldingTheRank) {
    LeaderboardRankData data = Board(10000);
    // A pair (low, high) holds ranks above low up to and including high: {2, 3} holds 3, and {1,
    // 1} holds nothing.
    data.medalData = {{{{0, 1}}, "gold"}, {{{1, 2}}, "silver"}, {{{2, 3}, {1, 1}}, "bronze"}};
    LeaderboardRankColorData top;
    top.rankRanges = {{0, 3}};
    top.backgroundColor = {1, 0, 0, 1};
    top.playerBackgroundColor = {0, 1, 0, 1};
    data.colorData = {top};
    LeaderboardRankLogic logic(data);
    EXPECT_EQ(logic.GetMedalByRank(1), "gold");
    EXPECT_EQ(logic.GetMedalByRank(2), "silver");
    EXPECT_EQ(logic.GetMedalByRank(3), "bronze");
    EXPECT_EQ(logic.GetMedalByRank(4), "");
    EXPECT_EQ(logic.GetMedalByRank(0), "") << "a pair leaves out its lower bound";
    EXPECT_EQ(logic.GetBackgroundColorsByRank(3, false).backgroundColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(logic.GetBackgroundColorsByRank(3, true).backgroundColor, engine::Color(0, 1, 0, 1));
    // Rank 4 lies in no range, which gives the zero colour.
    EXPECT_EQ(logic.GetBackgroundColorsByRank(4, false).backgroundColor, engine::Color(0, 0, 0, 0));
}

TEST_F(LeaderboardRankTest, AShowStoresTheNewRankAndABoardWonAtRankOneRestartsNextSession) {
    engine::GameObject& object = CreateObject("Leaderboard");
    auto& layout = object.AddComponent<LeaderboardLayout>();
    layout.SetRankData(Board(10000));
    auto& board = object.AddComponent<Leaderboard>();
    board._layout = &layout;
    EXPECT_EQ(Leaderboard::First->get(), &board);
    int done = 0;
    board.Show(100, 200, [&] { ++done; });
    StepFrames(2);
    const int reached = layout.rankLogic.NewRank();
    EXPECT_LT(reached, 10000);
    EXPECT_EQ(layout.GetPlayerRank(), reached);
    EXPECT_EQ(done, 0) << "with skipping allowed the board waits for the player";
    // The first Next brings up the interaction canvas, the second ends the show and runs the
    // callback.
    board.Next();
    StepFrames(1);
    EXPECT_TRUE(board.IsInteractionCanvasVisible());
    board.Next();
    EXPECT_EQ(done, 1);
    auto& analytics = world().Service<engine::kit::PublisherKit>().GetAnalytics();
    for (const char* name : {"show_leaderboard", "hide_leaderboard"}) {
        const auto events = analytics.CustomEvents(name);
        ASSERT_EQ(events.size(), 1u) << name;
        // The new rank is already stored when the board is hidden, yet both events must still
        // carry the rank from before the show.
        EXPECT_EQ(events[0]->line["properties"]["previous_rank"], 10000) << name;
        EXPECT_EQ(events[0]->line["properties"]["new_rank"], reached) << name;
    }

    // Rank 1 reached: the first show of the next run starts again from the start rank.
    Store(1);
    board.Show(0, 10, {});
    EXPECT_EQ(layout.GetPlayerRank(), 1) << "not on a later show of the same run";
    // A second Leaderboard stands for the next run, as the reset belongs to a board's first show.
    // The rank is read before a frame passes, while the new climb is not stored yet.
    auto& nextRun = CreateObject("NextRun").AddComponent<Leaderboard>();
    nextRun._layout = &layout;
    nextRun.Show(0, 10, {});
    EXPECT_EQ(layout.GetPlayerRank(), 10000);
    EXPECT_TRUE(log().Contains("Resetting worldwide leaderboard"));
}

}  // namespace
