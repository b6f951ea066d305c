#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/EventBus.h"
#include "course/CoinController.h"
#include "platform/runtime/Object.h"
#include "platform/system/Format.h"
#include "racers/PathFollowerUtils.h"
#include "tests/modes/EndlessFixture.h"

namespace modes_testing {
namespace {

using Trevant::Common::Utils::PathFollowerUtils;

#if defined(__SANITIZE_ADDRESS__)
constexpr double kRunSeconds = 40.0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kRunSeconds = 40.0;
#else
constexpr double kRunSeconds = 180.0;
#endif
#else
constexpr double kRunSeconds = 180.0;
#endif

class EndlessCourseTest : public EndlessFixture {};

int CoinsUnder(const TubeSceneController& piece) {
    return static_cast<int>(piece.GetComponentsInChildren<CoinController>().size());
}

TEST_F(EndlessCourseTest, EnteringBuildsTheStartAndStartPatternsAndHandsTheRaceToTheFlow) {
    EnterEndless();
    EXPECT_EQ(level->Mode, LevelMode::Endless);
    EXPECT_EQ(level->LevelGenerator.get(), static_cast<ILevelGenerator*>(endless));
    EXPECT_EQ(endless->StartingTube(), endless->Tubes().front().get());
    EXPECT_EQ(endless->FinishTube(), nullptr);
    EXPECT_EQ(endless->SpawnedSceneLength(), std::numeric_limits<float>::max());
    // The start piece and four whole patterns of one to three pieces.
    EXPECT_GE(endless->Tubes().size(), 5u);
    EXPECT_LE(endless->Tubes().size(), 13u);
    EXPECT_EQ(bots->Bots().size(), 2u);
    EXPECT_EQ(ui->CurrentScreen(), preRun);
    // Set up for the run: distances from 0, spacing at its widest, the chaser placed.
    EXPECT_EQ(endless->RemovedDistance, 0.0f);
    EXPECT_EQ(endless->PatternIndex(), -1);
    EXPECT_EQ(endless->GetObstacleSpawnDistance(), (std::array<float, 2>{60.0f, 60.0f}));
    ASSERT_NE(endless->Chaser(), nullptr);
    EXPECT_FALSE(endless->Chaser()->IsChasing());
    EXPECT_FALSE(endless->IsPlaying());
    // No jump chunk comes with the generation.
    for (const auto& piece : endless->Tubes()) EXPECT_FALSE(piece->isCutTube);
}

// Minutes of play: the chain stays within the two radii, course distances keep counting from the
// start of the run across removals, and the height rule removes pieces within the radius.
TEST_F(EndlessCourseTest, LongRunStreamsTheCourseWithABoundedPieceCount) {
    configuration->EndlessMode.Config().JumpChunkInterval = 1.0e9f;  // jumps have their own test
    PlayEndless();
    const float radius = endless->Configuration().TubeSpawnDistanceRange.x;
    std::size_t most = 0;
    int heightRemovals = 0;
    std::vector<std::pair<engine::Ref<TubeSceneController>, engine::Vector3>> chain;
    float lastScore = PlayerScore();
    const int frames = static_cast<int>(kRunSeconds / 0.02);
    for (int frame = 0; frame < frames; ++frame) {
        chain.clear();
        for (const auto& piece : endless->Tubes()) chain.emplace_back(piece, piece->transform().position());
        StepFrames(1);
        ASSERT_TRUE(GameManager::GameStarted) << "the run ended at frame " << frame;
        const engine::Vector3 p = PlayerPosition();
        // A piece removed within the radius went by the height rule.
        for (const auto& [piece, origin] : chain) {
            if (piece || engine::Vec::Distance(p, origin) > radius) continue;
            EXPECT_GT(std::fabs(p.y - origin.y), EndlessModeManager::RemovalHeight);
            ++heightRemovals;
        }
        most = std::max(most, endless->Tubes().size());
        const float score = PlayerScore();
        ASSERT_GE(score, lastScore - 0.01f) << "frame " << frame << " status "
                                            << static_cast<int>(playerParts.racer->CharacterStatus()) << " y " << p.y
                                            << " pieces " << endless->Tubes().size();
        lastScore = score;
        EXPECT_EQ(endless->CurrentScore(), score);
        // The piece found at the player's course distance is his own, starting where he counts it.
        const PathFollower* follower = playerParts.follower;
        float start = 0.0f;
        if (TubeSceneController* found = PathFollowerUtils::FindTube(score, start);
            found && found == follower->CurrentSpline()) {
            EXPECT_NEAR(start, follower->TotalPassedTubesLength, 0.01f);
        }
    }
    EXPECT_GT(lastScore, 10.0f * 0.8f * static_cast<float>(kRunSeconds));
    EXPECT_GT(endless->RemovedDistance, lastScore - 200.0f);
    EXPECT_GT(heightRemovals, 0);
    EXPECT_LE(most, 12u);
    // Every follower is on a live piece of the chain.
    for (const auto& f : endless->PathFollowers()) {
        if (!f || !f->CurrentSpline()) continue;
        EXPECT_NE(std::find_if(endless->Tubes().begin(), endless->Tubes().end(),
                               [&](const auto& t) { return t.get() == f->CurrentSpline(); }),
                  endless->Tubes().end());
    }
}

TEST_F(EndlessCourseTest, RemovalMovesFollowersOnTheRemovedPieceAndKeepsTheirDistances) {
    PlayEndless();
    // A follower left on the first piece: once that piece goes it jumps to the next one.
    PathFollower& left = AddBareFollower(0.0f);
    ASSERT_EQ(left.CurrentSpline(), endless->Tubes().front().get());
    const float firstLength = endless->Tubes().front()->Length;
    ASSERT_TRUE(StepUntil([this] { return endless->RemovedDistance > 0.0f; }, 3000));
    EXPECT_EQ(endless->RemovedDistance, firstLength);
    EXPECT_EQ(left.CurrentSpline(), endless->Tubes().front().get());
    EXPECT_NEAR(left.TotalPassedTubesLength, firstLength, 0.01f);
    // Its course distance counts the removed piece.
    left.SetFollowOffsetSpline(endless->Tubes().front().get(), 0.25f);
    left.StartFollow();
    left.StopFollow();
    EXPECT_NEAR(left.FollowerDistancePassed, firstLength + 0.25f * endless->Tubes().front()->Length, 0.05f);
}

TEST_F(EndlessCourseTest, PatternsNeverRepeatBackToBackAndASinglePatternAlwaysComes) {
    struct Case {
        int patterns;
        bool single;
    };
    for (const Case c : {Case{3, false}, Case{2, false}, Case{1, true}}) {
        endless->_configuration.Patterns.resize(static_cast<std::size_t>(c.patterns));
        int previous = endless->PatternIndex();
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const EndlessModePattern* pattern = endless->GetNextPattern();
            ASSERT_NE(pattern, nullptr);
            const int index = endless->PatternIndex();
            if (!c.single) {
                EXPECT_NE(index, previous) << c.patterns << " patterns";
            }
            seen.insert(index);
            previous = index;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.patterns);
    }
    endless->_configuration.Patterns.clear();
    EXPECT_EQ(endless->GetNextPattern(), nullptr);
}

TEST_F(EndlessCourseTest, JumpChunksComeEveryIntervalAndNarrowTheObstacleSpacing) {
    // Shorter than a chunk: each chunk makes room for the next.
    configuration->EndlessMode.Config().JumpChunkInterval = 50.0f;
    EnterEndless();
    const float chainEnd = endless->GetTubesLength();
    ASSERT_GT(chainEnd, 50.0f);
    const std::size_t before = endless->Tubes().size();
    endless->TrySpawnJumpTube();
    ASSERT_EQ(endless->Tubes().size(), before + 2);
    EXPECT_EQ(endless->LastJumpChunkSpawnDistance(), chainEnd);
    EXPECT_TRUE(log().Contains(engine::system::Format("Spawn jump tube at {0}", chainEnd)));
    auto last = std::prev(endless->Tubes().end());
    const TubeSceneController& jumpOut = **last;
    const TubeSceneController& jumpIn = **std::prev(last);
    EXPECT_TRUE(jumpIn.isCutTube);
    // 40 on along the exit direction and 60 down.
    const engine::Vector3 expected =
        jumpIn.GetLastPointPosition() + jumpIn.GetLastPointDirection() * 40.0f + engine::Vector3(0.0f, -60.0f, 0.0f);
    EXPECT_LT(engine::Vec::Distance(jumpOut.transform().position(), expected), 0.01f);
    EXPECT_EQ(CoinsUnder(jumpOut), 2);
    EXPECT_EQ(endless->GetObstacleSpawnDistance(), (std::array<float, 2>{55.0f, 55.0f}));

    for (int chunk = 2; chunk <= 10; ++chunk) {
        const float mark = endless->LastJumpChunkSpawnDistance();
        endless->TrySpawnJumpTube();
        EXPECT_GT(endless->LastJumpChunkSpawnDistance(), mark);
        const float spacing = std::max(60.0f - 5.0f * static_cast<float>(chunk), 20.0f);
        EXPECT_EQ(endless->GetObstacleSpawnDistance(), (std::array<float, 2>{spacing, spacing})) << chunk;
    }
    // A chain that has not grown by the interval gets none.
    configuration->EndlessMode.Config().JumpChunkInterval = 1000.0f;
    const std::size_t pieces = endless->Tubes().size();
    endless->TrySpawnJumpTube();
    EXPECT_EQ(endless->Tubes().size(), pieces);
}

TEST_F(EndlessCourseTest, CoinRowsFollowEvery210UnitsAtMostOneAFrame) {
    PlayEndless();
    // The run's set-up puts the last row back to 0, so the rows lie at 210, 420, ... whatever the
    // generation's first row.
    EXPECT_EQ(endless->LastCoinsSpawnDistance(), 0.0f);
    float last = 0.0f;
    for (int frame = 0; frame < 1500; ++frame) {
        StepFrames(1);
        const float row = endless->LastCoinsSpawnDistance();
        EXPECT_TRUE(row == last || row == last + 210.0f) << row;
        last = row;
        // No row is left behind the chain's end.
        EXPECT_GE(last + 210.0f, endless->GetTubesLength() + endless->RemovedDistance - 210.0f);
    }
    EXPECT_GE(last, 420.0f);
    EXPECT_EQ(std::fmod(last, 210.0f), 0.0f);
}

TEST_F(EndlessCourseTest, FirstCoinRowOfTheGenerationIsThreeCoinsBetween100And220) {
    EnterEndless();
    int coins = 0;
    for (const auto& piece : endless->Tubes()) {
        const int here = CoinsUnder(*piece);
        if (here == 0) continue;
        coins += here;
        float start = 0.0f;
        ASSERT_EQ(PathFollowerUtils::FindTube(piece.get(), start), piece.get());
        EXPECT_LT(start, 220.0f);
        EXPECT_GT(start + piece->Length, 100.0f);
    }
    EXPECT_EQ(coins, 3);
}

}  // namespace
}  // namespace modes_testing
