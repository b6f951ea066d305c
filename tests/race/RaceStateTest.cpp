/*
 * Checks how a race ranks and finishes its racers, and how its number, settings and course carry
 * over from one race to the next. The finish tests feed racers to OnCharReachFinishLine and read
 * the order back; the player's arrival is the turning point, as it fills in everyone still
 * running. The remaining tests change the race number, the configuration or the stored settings
 * and then call the method that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Analytics.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

class RaceStateTest : public RaceFixture {};

TEST_F(RaceStateTest, EqualDistancesKeepTheStartOrderEveryFrame) {
    StartRace();
    const auto start = Ranking();
    std::vector<BotController*> roster = Bots();
    // The bot of the back slot and the one of the front slot side by side, at the same speed.
    auto* back = roster[1]->characterController.get();
    // This bot starts ahead but has the higher roster index, so breaking the tie by roster order
    // would put the other one first and fail the test.
    auto* front = roster[4]->characterController.get();
    for (auto* r : {back, front}) {
        r->SetFollowOffset(120.0f);
        r->SetCurrentRotation(0.0f);
        r->SetRaceSpeed(20.0f);
    }
    for (int frame = 0; frame < 100; ++frame) {
        StepFrames(1);
        ASSERT_FLOAT_EQ(Distance(back), Distance(front)) << frame;
        const auto ranked = Ranking();
        ASSERT_EQ(ranked[0], front) << frame;
        ASSERT_EQ(ranked[1], back) << frame;
    }
    EXPECT_EQ(std::find(start.begin(), start.end(), front) - start.begin(), 0);
}

TEST_F(RaceStateTest, ThePlayersFinishClosesTheOrderAndLaterBotsChangeNothing) {
    StartRace();
    std::vector<BotController*> roster = Bots();
    auto* first = roster[2]->characterController.get();
    race->OnCharReachFinishLine(first);
    race->OnCharReachFinishLine(first);  // once
    ASSERT_EQ(race->FinishedCharacters().size(), 1u);
    // A finished racer leads whatever the others have travelled.
    roster[4]->characterController->SetFollowOffset(190.0f);
    StepFrames(1);
    EXPECT_EQ(race->GetLeader(), first);
    EXPECT_EQ(race->GetLeaderNotFinished(), roster[4]->characterController.get());

    // Taken before the player finishes, because this ranking decides how the unfinished bots are
    // appended: the early finisher at 0, the player at 1, the other four at 2 to 5.
    const auto order = Ranking();
    race->OnCharReachFinishLine(playerParts.racer);
    const auto& finished = race->FinishedCharacters();
    ASSERT_EQ(finished.size(), 6u);
    EXPECT_EQ(finished[1].get(), playerParts.racer);
    EXPECT_EQ(race->GetPlayerFinishPosition(), 1);
    std::vector<const CharController*> rest;
    for (const auto* r : order)
        if (r != first && r != playerParts.racer) rest.push_back(r);
    for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(finished[i + 2].get(), rest[i]) << i;
    race->OnCharReachFinishLine(roster[0]->characterController.get());
    EXPECT_EQ(race->FinishedCharacters().size(), 6u);
    EXPECT_EQ(race->GetLeaderNotFinished(), nullptr);
}

TEST_F(RaceStateTest, RaceFinishedTwiceDoesNothingTheSecondTime) {
    StartRace();
    race->OnCharReachFinishLine(playerParts.racer);
    int finishes = 0;
    // Subscribed after the player has crossed the line, so the count covers just the two
    // RaceFinished calls.
    auto s = EventBus::OnFinishPosition->Subscribe([&](int) { ++finishes; });
    race->RaceFinished(false);
    race->RaceFinished(true);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(race->IsRaceActive);
}

struct HardnessRow {
    int raceNumber;
    bool obstacles;
};

TEST_F(RaceStateTest, FirstTwoRacesHaveNoObstaclesOrBoosters) {
    // Only the numbers 0 and 1 switch both off; -1 counts as a later race. The first row names its
    // type because the list's element type is deduced from it.
    for (const HardnessRow row : {HardnessRow{-1, true}, {0, false}, {1, false}, {2, true}, {7, true}}) {
        race->RaceNumber(row.raceNumber);
        race->CalculateRaceHardness();
        EXPECT_EQ(race->ObstaclesEnabled, row.obstacles) << row.raceNumber;
        EXPECT_EQ(race->BoostersEnabled, row.obstacles) << row.raceNumber;
    }
    EXPECT_EQ(race->BotsAmount, 5);
    EXPECT_FLOAT_EQ(race->SceneLength, CourseLength());
    race->defaultSceneLength = 0.0f;
    race->CalculateRaceHardness();
    // With no default length the course falls back to 2000, and turning LongerLevels on raises
    // that to 4500.
    EXPECT_FLOAT_EQ(race->SceneLength, 2000.0f);
    configuration->LongerLevels.Config().IsEnabled = true;
    race->CalculateRaceHardness();
    EXPECT_FLOAT_EQ(race->SceneLength, 4500.0f);
}

TEST_F(RaceStateTest, RaceNumberChangesAnnounceAndSendMilestones) {
    std::vector<int> changes;
    auto s = EventBus::OnLevelNumberChanged->Subscribe([&](int n) { changes.push_back(n); });
    auto& analytics = KelmorTarvo::Kit().GetAnalytics();
    analytics.ClearEvents();
    race->RaceNumber(19);  // the first assignment sends no milestone
    race->RaceNumber(19);
    race->RaceNumber(18);
    // The level is the race number plus one, so coming back to 19 reaches level 20 and sends its
    // milestone. The repeated 19 above is no change and is not announced. Likewise 29 sends level
    // 30, while 30 gives level 31, which has no milestone.
    race->RaceNumber(19);
    race->RaceNumber(29);
    race->RaceNumber(30);
    EXPECT_EQ(changes, (std::vector<int>{19, 18, 19, 29, 30}));
    EXPECT_EQ(analytics.CustomEvents("level_achieved_20").size(), 1u);
    EXPECT_EQ(analytics.CustomEvents("level_achieved_30").size(), 1u);
    EXPECT_EQ(analytics.CustomEvents("level_achieved_31").size(), 0u);
    EXPECT_EQ(race->Level(), 31);
}

TEST_F(RaceStateTest, AnEmptyScoreStoresTen) {
    race->AssignScore(0);
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt("Score"), 10);
    // The 5 does not overwrite the 10 already stored; the result is 15.
    race->AssignScore(5);
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt("Score"), 15);
}

TEST_F(RaceStateTest, ACourseIsRebuiltForTheSameCupRaceAndNewForTheNext) {
    OpenGame();  // prepared and saved once: the first career race
    race->LoadData();
    EXPECT_FALSE(race->GenerateNewScene);
    cups->AddCurrentCupProgress();
    race->LoadData();
    EXPECT_TRUE(race->GenerateNewScene);
    configuration->CupRoulette.Config().UseNeutralMainMenu = true;
    cups->CurrentCup()->SetProgress(1);
    race->LoadData();
    EXPECT_TRUE(race->GenerateNewScene);
    // Switched off again so that the following checks turn on the level mode and not on this
    // setting.
    configuration->CupRoulette.Config().UseNeutralMainMenu = false;
    level->Mode = LevelMode::Jurassic;
    race->LoadData();
    EXPECT_TRUE(race->GenerateNewScene);
    level->Mode = LevelMode::Endless;
    // The cup has moved on by now, yet Endless goes by the race number, which still matches, so
    // the course is reused.
    race->LoadData();  // the stored course was made for race number 0
    EXPECT_FALSE(race->GenerateNewScene);
}

TEST_F(RaceStateTest, SaveKeepsARaceNumberAdvancedMeanwhile) {
    OpenGame();
    // Written straight into the stored settings without telling race, whose own number is now
    // behind. Saving must not put that older number back, but must still record the scene.
    DataManager::GetRaceSettings().RaceNum = 4;  // the round was passed meanwhile
    race->SaveData();
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 4);
    EXPECT_EQ(DataManager::GetRaceSettings().lastSavedScene, course.scene);
}

TEST_F(RaceStateTest, PlayerRevivesTenUnitsBackBeyondTheFirstHundred) {
    StartRace();
    // The limit itself is not moved back: 100 stays 100, while 150 becomes 150 - 10 = 140.
    for (const auto& [at, expected] : {std::pair{50.0f, 50.0f}, {100.0f, 100.0f}, {150.0f, 140.0f}}) {
        player->ReviveCharacter(at, false);
        EXPECT_FLOAT_EQ(Distance(playerParts.racer), expected) << at;
    }
}

}  // namespace
}  // namespace race_testing
