/*
 * Checks the decisions the game manager takes around a race: how many bots run, which slot the
 * player gets, where racers stand on the grid, who is near enough ahead and how far each has come.
 * The arithmetic is checked through direct calls, and other tests open or start a game to see the
 * same rules applied to real racers. The mode, the cup progress and the forced bot count are
 * shared inputs, so a test that changes them step by step depends on the order of its steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

class ConductorTest : public RaceFixture {};

TEST_F(ConductorTest, SixteenRacersFanOutOnTheGrid) {
    game->IsBotCountForced = true;
    game->ForceBotCount = 15;
    EXPECT_FLOAT_EQ(game->GetTotalPlayersStartOffset(), 168.0f);
    // Slots are 10 units apart and the last stands at 8, so slot 1 of 16 is at 8 + 15 * 10 = 158.
    // The total above is one more step, 168.
    EXPECT_FLOAT_EQ(GameManager::GetPlayerStartOffset(15, 16), 8.0f);
    EXPECT_FLOAT_EQ(GameManager::GetPlayerStartOffset(15, 1), 158.0f);
    OpenGame();
    ASSERT_EQ(race->RacingCharacters().size(), 16u);
    // The first in the ranking stands at 0 and the others repeat -25, 25, -50, 50. The sixteenth
    // is the third entry of the fourth round, hence -50.
    const std::vector<float> angles{0, -25, 25, -50, 50, -25, 25, -50, 50, -25, 25, -50, 50, -25, 25, -50};
    const auto ranked = Ranking();
    for (std::size_t i = 0; i < ranked.size(); ++i) EXPECT_FLOAT_EQ(ranked[i]->GetCurrentRotation(), angles[i]) << i;
}

TEST_F(ConductorTest, ModesPickTheBotCountAndThePlayersSlot) {
    EXPECT_EQ(game->GetBotsCountForCurrentRace(), 5);
    EXPECT_EQ(game->GetPlayerPositionForCurrentRace(6), 4);
    level->Mode = LevelMode::Endless;
    EXPECT_EQ(game->GetBotsCountForCurrentRace(), configuration->EndlessMode.Config().NumberOfOpponents);
    // Outside the normal mode the player takes the last slot, so the result equals the number of
    // racers passed in.
    EXPECT_EQ(game->GetPlayerPositionForCurrentRace(7), 7);
    level->Mode = LevelMode::Jurassic;
    race->BotsAmount = 9;
    EXPECT_EQ(game->GetBotsCountForCurrentRace(), 9);
    EXPECT_EQ(game->GetPlayerPositionForCurrentRace(10), 10);
    game->IsBotCountForced = true;
    game->ForceBotCount = 2;
    // A forced count overrides the source of each mode: the normal count, the endless
    // configuration and the race's own amount.
    for (LevelMode mode : {LevelMode::Normal, LevelMode::Endless, LevelMode::Jurassic}) {
        level->Mode = mode;
        EXPECT_EQ(game->GetBotsCountForCurrentRace(), 2);
    }
    // A later round starts the player where it finished the last.
    level->Mode = LevelMode::Normal;
    // The forced count is also 2, so forcing has to be off for the last check to show that the
    // number comes from the qualifiers: three, less the player.
    game->IsBotCountForced = false;
    cups->CurrentCup()->SetProgress(2);
    EXPECT_EQ(game->GetBotsCountForCurrentRace(), 2);  // the first round's three qualified
}

TEST_F(ConductorTest, OrdinalSuffixes) {
    const std::vector<std::pair<int, std::string>> rows{{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"},
                                                        {11, "th"}, {21, "th"}, {0, "th"}, {-1, "th"}};
    for (const auto& [n, suffix] : rows) EXPECT_EQ(GameManager::GetOrdinalPostfix(n), suffix) << n;
}

TEST_F(ConductorTest, NearestBotsAheadAndProgress) {
    StartRace();
    std::vector<BotController*> roster = Bots();
    // Ahead of the player (28) by more than a unit: 33, 38 and 43; 28.5 is not.
    roster[0]->characterController->SetFollowOffset(28.5f);
    // The result is ordered by distance, nearest first, and the requested number is only an upper
    // limit: asking for 10 below returns the three that qualify.
    const auto two = game->FindAvailableEnemies(2, *playerParts.follower);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], roster[2]);
    EXPECT_EQ(two[1], roster[3]);
    EXPECT_EQ(game->FindAvailableEnemies(10, *playerParts.follower).size(), 3u);
    EXPECT_NEAR(game->GetPlayerProgressPercent(*playerParts.racer), 28.0f / CourseLength() * 100.0f, 1e-4f);
    // Once a racer has finished, its progress is 100 whatever its position; this bot is still near
    // the start of the course.
    race->OnCharReachFinishLine(roster[4]->characterController.get());
    EXPECT_FLOAT_EQ(game->GetPlayerProgressPercent(*roster[4]->characterController), 100.0f);
}

TEST_F(ConductorTest, WithoutAWorldManagerTheRaceStartsWithoutScenery) {
    OpenGame();
    engine::Object::Destroy(worlds->gameObject());
    // The destruction takes effect with the next frame, so Instance() is checked only after it.
    StepFrames(1);
    ASSERT_FALSE(WorldManager::Instance());
    game->OpenMenu();
    // OpenGame generated the first course and OpenMenu the second, so the missing manager did not
    // stop generation.
    EXPECT_EQ(course.generated, 2);
    EXPECT_EQ(bots->Bots().size(), 5u);
    EXPECT_TRUE(level->IsLoaded());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "GameManager: no world manager; the race starts without scenery."));
}

}  // namespace
}  // namespace race_testing
