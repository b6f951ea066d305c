/*
 * Checks the rows of a leaderboard: which ranks the window shows, where rows sit, and how they are
 * recycled while the player's row travels to its new rank. Board stores a rank, sets up a
 * LeaderboardLayout and builds its rows; Initialize with the old and new score then fills them,
 * and LaunchAnimation plays the move. Opponents are held in Slots(), the player's row apart in
 * PlayerSlot(). Time passes through StepSeconds, so callbacks are checked after simulated seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "modes/Leaderboard.h"
#include "modes/LeaderboardLayoutUI.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

using engine::storage::KeyValueStore;
using namespace Kelmor::Meta;

// With the spacing this gives a pitch of 60 units from one row to the next.
constexpr float kRowHeight = 50.0f;
constexpr float kSpacing = 10.0f;

// The row window and its climb on a board of 9 rows of 50 units, 10 apart, the player's row 5th.
class LeaderboardRowsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        KeyValueStore::UseInMemory();
        // The name must match the one in data.rows. The slot's rank label is wired by hand because
        // a test reads its text.
        RegisterTemplate("TestRow", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>().SetSizeDelta(engine::Vector2(400.0f, kRowHeight));
            auto& slot = root.AddComponent<LeaderboardPlayerSlot>();
            engine::GameObject& rank = engine::GameObject::Create("Rank", root);
            rank.AddComponent<engine::ui::RectTransform>();
            slot._rankTxt = &rank.AddComponent<engine::ui::TextLabel>();
        });
    }

    // The default range {6, 7} leaves out its upper end, so a climb is 6 ranks unless rank 1 stops
    // it. The rank key is shared by the boards of a test: a later call overwrites the rank of an
    // earlier one.
    LeaderboardLayout& Board(int storedRank, LeaderboardRange climb = {6, 7}) {
        KeyValueStore::SetInt("LeaderboardPlayerRankENDLESS", storedRank);
        LeaderboardRankData data;
        data.configName = "ENDLESS";
        data.playerStartRank = 10000;
        data.rankRandomRange = climb;
        // Nine rows are eight opponents and the player; the 5 puts five opponents above the
        // player.
        data.rows = {"TestRow", 9, 5, kSpacing};
        engine::GameObject& object = CreateObject("Board");
        object.AddComponent<engine::ui::RectTransform>();
        auto& layout = object.AddComponent<LeaderboardLayout>();
        layout.SetRankData(data);
        engine::GameObject& slots = CreateObject("Slots", &object.transform());
        layout.slotParent = &slots.AddComponent<engine::ui::RectTransform>();
        // Comes after the rank data and slotParent, as the rows are made from the first and hang
        // under the second.
        layout.InitializeRows();
        return layout;
    }

    static std::vector<int> Ranks(const LeaderboardLayoutUI& rows) {
        std::vector<int> ranks;
        for (const auto& slot : rows.Slots()) ranks.push_back(slot->Rank());
        return ranks;
    }
};

TEST_F(LeaderboardRowsTest, TheWindowPlacesThePlayerOnTopBelowRankFiveAndFifthFromThere) {
    LeaderboardLayout& top = Board(3);
    top.Initialize(100, 200);
    LeaderboardLayoutUI& rows = *top._layoutUI;
    ASSERT_EQ(rows.Slots().size(), 8u);
    EXPECT_EQ(rows.PlayerSlot()->Rank(), 3);
    EXPECT_EQ(rows.PlayerSlot()->AnchoredPosition().y, 0.0f) << "the top row";
    // The player holds rank 3 in the top row, so the opponents run on from 4.
    EXPECT_EQ(Ranks(rows), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(rows.Slots()[0]->AnchoredPosition().y, -(kRowHeight + kSpacing));
    EXPECT_EQ(rows.PlayerSlot()->_rankTxt->text(), "#3");
    // Nine rows of 60 units and 100 more: 640.
    EXPECT_EQ(top.slotParent->sizeDelta().y, 100.0f + 9.0f * (kRowHeight + kSpacing));

    LeaderboardLayout& middle = Board(40);
    middle.Initialize(100, 200);
    // 40 - 5 = 35 is the top rank. The opponents skip 40, the player's own.
    EXPECT_EQ(Ranks(*middle._layoutUI), (std::vector<int>{35, 36, 37, 38, 39, 41, 42, 43}));
    EXPECT_EQ(middle._layoutUI->PlayerSlot()->AnchoredPosition().y, -5.0f * (kRowHeight + kSpacing));
}

TEST_F(LeaderboardRowsTest, StepTimesShareTheScrollWithPowerOnePointThree) {
    // Adds up the steps as an animation would, feeding the elapsed time back in, and returns the
    // first step's length and the sum.
    auto scroll = [](int steps) {
        const float total = LeaderboardLayoutAnimation::ScrollDuration(steps, 4.0f);
        float elapsed = 0.0f;
        float first = 0.0f;
        for (int i = 0; i < steps; ++i) {
            const float step = LeaderboardLayoutAnimation::StepTime(total, elapsed, steps, i);
            if (i == 0) first = step;
            elapsed += step;
        }
        return std::pair{first, elapsed};
    };
    // Five steps take 0.3 s in total, well under the 4 s limit that a scroll of 100 steps fills.
    EXPECT_NEAR(scroll(5).second, 0.3f, 1e-5f);
    const auto [first, total] = scroll(100);
    EXPECT_NEAR(total, 4.0f, 1e-4f);
    // The end of step i follows (i / steps) to the power 1.3: 4 * 0.01^1.3 is about 0.01 s. Step
    // two ends near 0.025 s, so it takes longer than the first.
    EXPECT_NEAR(first, 0.01f, 0.001f);
    const float second = LeaderboardLayoutAnimation::StepTime(4.0f, first, 100, 1);
    EXPECT_GT(second, first) << "the first steps are the shortest";
}

TEST_F(LeaderboardRowsTest, AClimbRecyclesRowsToTheTopAndSetsThePlayerDownAtItsNewRank) {
    LeaderboardLayout& layout = Board(8);
    layout.Initialize(100, 200);
    LeaderboardLayoutUI& rows = *layout._layoutUI;
    // The window starts at rank 3, so recycling a row for each of the 6 steps would pass rank 1 if
    // nothing stopped it.
    ASSERT_EQ(layout.rankLogic.NewRank(), 2);
    int steps = 0;
    bool done = false;
    rows.LaunchAnimation([&](int) { ++steps; }, [&] { done = true; });
    EXPECT_EQ(rows.PlayerSlot()->transform().parent(), &layout.transform()) << "lifted out of the list";
    // Long enough for the whole scroll and the callback at its end.
    StepSeconds(4.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(rows.PlayerSlot()->Rank(), 2);
    const std::vector<int> ranks = Ranks(rows);
    EXPECT_GE(*std::min_element(ranks.begin(), ranks.end()), 1) << "no row above rank 1";
    EXPECT_EQ(std::count(ranks.begin(), ranks.end(), 2), 0) << "the opponents made room at the new rank";
    // Clear puts the player's row back under the list, undoing the lift made at launch.
    rows.Clear();
    EXPECT_EQ(rows.PlayerSlot()->transform().parent(), &layout.slotParent->transform());
}

TEST_F(LeaderboardRowsTest, ADropRecyclesRowsToTheBottomUpToTheLastRank) {
    LeaderboardLayout& layout = Board(9997);
    layout.Initialize(200, 100);
    LeaderboardLayoutUI& rows = *layout._layoutUI;
    ASSERT_FALSE(layout.rankLogic.RankUp());
    // Recycles directly, without an animation. The window already runs from 9992 to 10000, so none
    // of the six calls may add a rank past 10000 or show 10000 twice.
    for (int i = 0; i < 6; ++i) rows.SwitchLastSlotIndex();
    const std::vector<int> ranks = Ranks(rows);
    EXPECT_EQ(*std::max_element(ranks.begin(), ranks.end()), 10000);
    EXPECT_EQ(std::count(ranks.begin(), ranks.end(), 10000), 1);

    // A dropping player's rows scroll up: the bottom row, never recycled in a short drop, rises.
    LeaderboardLayout& dropping = Board(500);
    dropping.Initialize(200, 100);
    // A drop is 2 to 4 ranks, fewer than the rows above the player, so this pointer keeps naming
    // the same bottom row. Rows hang at negative y, so rising means a greater y.
    LeaderboardPlayerSlot* bottom = dropping._layoutUI->Slots().back().get();
    const float y = bottom->AnchoredPosition().y;
    bool done = false;
    dropping._layoutUI->LaunchAnimation([](int) {}, [&] { done = true; });
    StepSeconds(4.5);
    EXPECT_TRUE(done);
    EXPECT_GT(bottom->AnchoredPosition().y, y);
    EXPECT_EQ(dropping._layoutUI->PlayerSlot()->Rank(), 500 + dropping.rankLogic.RankStep());
}

TEST_F(LeaderboardRowsTest, AtRankOneTheRowsStayAndTheBoardWaitsOneAndAHalfSeconds) {
    LeaderboardLayout& layout = Board(1);
    layout.Initialize(100, 200);
    LeaderboardLayoutUI& rows = *layout._layoutUI;
    const float y = rows.Slots()[0]->AnchoredPosition().y;
    bool done = false;
    rows.LaunchAnimation([](int) {}, [&] { done = true; });
    StepSeconds(1.4);
    EXPECT_FALSE(done);
    // The two waits bracket the 1.5 s: not done at 1.4, done by 1.6.
    StepSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(rows.Slots()[0]->AnchoredPosition().y, y);
}

TEST_F(LeaderboardRowsTest, ANameTypedOnThePlayersRowIsStored) {
    LeaderboardLayout& layout = Board(50);
    layout.Initialize(100, 200);
    layout._layoutUI->PlayerSlot()->OnPlayerNameChanged("Skipper");
    // The key carries no config name, unlike the rank key, so the name is shared between boards.
    EXPECT_EQ(KeyValueStore::GetString("LeaderboardPlayerName"), "Skipper");
}

}  // namespace
