#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/FirstLaunchData.h"
#include "platform/json/Json.h"
#include "platform/runtime/Time.h"
#include "race/records/ReviveRemoveConfig.h"
#include "core/RemoteConfigsManager.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

using Controller::CharacterStatus;

class RaceFlowTest : public RaceFixture {
protected:
    // The start order the intro laid out, front slot first.
    std::vector<const CharController*> startOrder;

    void RecordStartOrder() { startOrder = Ranking(); }

    // Steps the race frame by frame, checking ranking and positions after each frame.
    int rankingChanges = 0;
    void RunCheckingRanking(int frames) {
        for (int f = 0; f < frames; ++f) {
            const std::vector<const CharController*> before = Ranking();
            StepFrames(1);
            if (Ranking() != before) ++rankingChanges;
            ASSERT_EQ(Ranking(), ExpectedRanking(startOrder)) << "frame " << f;
            ExpectPositionsHandedOut();
        }
    }

    RaceSettings StoredRecord() const {
        RaceSettings stored;
        EXPECT_TRUE(engine::json::Json::FromJson(engine::storage::KeyValueStore::GetString("RaceSettings"), stored));
        return stored;
    }
};

TEST_F(RaceFlowTest, MenuLaysOutTheGridBehindItAndHidesTheRacers) {
    OpenGame();
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
    EXPECT_EQ(course.generated, 1);
    EXPECT_TRUE(level->IsLoaded());
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_FALSE(game->GameInitialized);
    EXPECT_TRUE(touch->TouchActive);
    EXPECT_TRUE(contacts->CheckingEnabled);
    EXPECT_EQ(worlds->LoadedWorldId(), "world_a");
    EXPECT_EQ(course.raceStartedWith, 0);

    // Six racers, the player in slot 4 of the first round: offset 8 + 10 x 2.
    ASSERT_EQ(bots->Bots().size(), 5u);
    EXPECT_FLOAT_EQ(Distance(playerParts.racer), 28.0f);
    // Wide tubes: bots one half-slot apart, the last indexes ahead.
    const std::vector<float> expected{23.0f, 18.0f, 33.0f, 38.0f, 43.0f};
    std::vector<BotController*> roster = Bots();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        EXPECT_FLOAT_EQ(Distance(roster[i]->characterController.get()), expected[i]) << i;
        EXPECT_EQ(roster[i]->BotIndex, static_cast<int>(i));
        EXPECT_FALSE(roster[i]->gameObject().activeSelf());
    }
    EXPECT_FALSE(playerParts.racer->gameObject().activeSelf());
    // Ranked once, front first.
    const std::vector<const CharController*> front{roster[4]->characterController.get(),
                                                   roster[3]->characterController.get(),
                                                   roster[2]->characterController.get(), playerParts.racer,
                                                   roster[0]->characterController.get(),
                                                   roster[1]->characterController.get()};
    EXPECT_EQ(Ranking(), front);
    ExpectPositionsHandedOut();
    EXPECT_EQ(player->CurrentRacePosition, 3);
    // The wide-tube formation fans the field out behind the leader.
    const std::vector<float> angles{0.0f, -25.0f, 25.0f, -50.0f, 50.0f, -25.0f};
    for (std::size_t i = 0; i < front.size(); ++i)
        EXPECT_FLOAT_EQ(front[i]->GetCurrentRotation(), angles[i]) << i;
    // Nobody moves before "GO!".
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Distance(playerParts.racer), 28.0f);
    EXPECT_FLOAT_EQ(Distance(roster[4]->characterController.get()), 43.0f);
}

TEST_F(RaceFlowTest, RaceFromPlayThroughGoToThePoolRanksEveryFrame) {
    OpenGame();
    RecordStartOrder();
    int onStart = 0, ready = 0, completed = 0;
    std::vector<int> finishPositions;
    auto s1 = EventBus::OnStartButton.Subscribe([&] { ++onStart; });
    auto s2 = EventBus::OnFinishPosition.Subscribe([&](int p) { finishPositions.push_back(p); });
    auto s3 = EventBus::OnGameCompleted.Subscribe([&] { ++completed; });
    (void)ready;

    game->GameStartBtn();
    EXPECT_EQ(onStart, 1);
    EXPECT_EQ(ui->CurrentScreen(), preRun);
    EXPECT_TRUE(game->GameInitialized);
    EXPECT_FALSE(navigation->IsShown());
    for (BotController* bot : Bots()) EXPECT_TRUE(bot->gameObject().activeSelf());
    EXPECT_TRUE(playerParts.racer->gameObject().activeSelf());
    EXPECT_FALSE(GameManager::GameStarted);

    Go();
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_TRUE(race->IsRaceActive);
    EXPECT_TRUE(player->IsControlEnabled());
    // The two bots at the back pass the whole field; the others fall behind the player, who
    // steers to the bottom of the tube.
    std::vector<BotController*> roster = Bots();
    roster[0]->SetRaceSpeed(25.0f);
    roster[1]->SetRaceSpeed(15.0f);
    for (std::size_t i = 2; i < roster.size(); ++i) roster[i]->SetRaceSpeed(-8.0f - static_cast<float>(i));
    playerParts.racer->SetCurrentRotation(0.0f);

    // Until the player reaches the end of the course.
    int frames = 0;
    while (race->GetPlayerFinishPosition() < 0 && frames < 2000) {
        RunCheckingRanking(1);
        ++frames;
    }
    ASSERT_GE(race->GetPlayerFinishPosition(), 0) << "the player never finished";
    EXPECT_GT(frames, 500);  // about 11.5 s of racing at 15 units a second
    EXPECT_GE(rankingChanges, 5);
    // Ranked ahead at the finish: the two fast bots, then the player; the rest follow in their
    // order at that moment.
    const auto& finished = race->FinishedCharacters();
    ASSERT_EQ(finished.size(), 6u);
    EXPECT_EQ(finished[0].get(), roster[0]->characterController.get());
    EXPECT_EQ(finished[1].get(), roster[1]->characterController.get());
    EXPECT_EQ(finished[2].get(), playerParts.racer);
    for (std::size_t i = 3; i + 1 < finished.size(); ++i)
        EXPECT_GT(Distance(finished[i].get()), Distance(finished[i + 1].get()));
    EXPECT_EQ(finishPositions, std::vector<int>{2});
    EXPECT_EQ(player->CurrentRacePosition, 2);
    EXPECT_FALSE(race->IsRaceActive);
    // Third of a round whose first three qualify.
    EXPECT_EQ(elimination->MainPlayerPosition(), 2);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Finished);
    // Past the finish line the race still runs until the pool.
    EXPECT_TRUE(GameManager::GameStarted);
    const std::vector<const CharController*> atFinish = Ranking();
    StepSeconds(0.5);
    EXPECT_EQ(Ranking(), atFinish);  // the finish order holds however the others move

    playerParts.racer->PoolWaterEntered();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(GameManager::GameStarted);
    playerParts.racer->PoolWaterEntered();
    EXPECT_EQ(completed, 1);

    // The stored record keeps the course and the career race it was built for.
    const RaceSettings stored = StoredRecord();
    EXPECT_EQ(stored.RaceNum, 0);
    EXPECT_EQ(stored.LastGeneratedRaceNum, 0);
    EXPECT_EQ(stored.lastSavedScene, course.scene);

    // Back to the main menu: the next course is built behind it, with new bots.
    const std::vector<engine::Ref<BotController>> oldBots = bots->Bots();
    game->OpenMenu();
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
    EXPECT_EQ(course.generated, 2);
    EXPECT_EQ(game->GameEndReason, GameEndReason::None);
    StepFrames(1);
    for (const auto& old : oldBots) EXPECT_FALSE(old);
    EXPECT_EQ(bots->Bots().size(), 5u);
    EXPECT_TRUE(race->FinishedCharacters().empty());
}

}  // namespace
}  // namespace race_testing
