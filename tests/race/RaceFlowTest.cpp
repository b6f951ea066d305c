#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/FirstLaunchData.h"
#include "course/CourseFloor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/json/Json.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/StateHasher.h"
#include "platform/runtime/Time.h"
#include "race/records/ReviveRemoveConfig.h"
#include "racers/CharRigidController.h"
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

// The game-over floor follows the course it lies under: its top sits the set depth below the
// lowest piece, however low the course reaches, and a racer falling off the course meets it.
TEST_F(RaceFlowTest, TheGameOverFloorLiesUnderTheLowestPieceOfEachCourse) {
    engine::GameObject& floorObject = CreateObject("GameOverFloor");
    floorObject.SetTag(Controller::CharRigidController::GameOverTag);
    auto& box = floorObject.AddComponent<engine::physics::BoxCollider>();
    box.SetSize(engine::Vector3(5000.0f, 60.0f, 5000.0f));
    box.SetIsTrigger(true);
    auto& floor = floorObject.AddComponent<CourseFloor>();
    floor.depthBelowCourse = 20.0f;
    for (const float drop : {0.0f, 300.0f}) {
        SCOPED_TRACE(drop);
        course.tubes.back()->transform().SetPosition(engine::Vector3(0.0f, -drop, 0.0f));
        StepFrames(1);
        EventBus::OnLevelGenerated->Raise();
        // The fixture's pieces hang at most kRadius below their splines at height 0.
        const float top = box.bounds().max().y;
        EXPECT_LE(top, -drop - 20.0f + 1e-3f);
        EXPECT_GE(top, -drop - kRadius - 20.0f - 1e-3f);
    }
    course.tubes.back()->transform().SetPosition(engine::Vector3(0.0f));

    // A player falling off the course's side is out once the floor is met.
    StartRace();
    StepSeconds(1.0);
    engine::physics::Rigidbody& body = *playerParts.rigidbody;
    playerParts.racer->JumpFromControl();
    ASSERT_FALSE(body.isKinematic());
    body.SetPosition(engine::Vector3(200.0f, -10.0f, 50.0f));
    body.SetVelocity(engine::Vector3(0.0f, -80.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return game->GameEndReason == GameEndReason::Failed; }, 600));
}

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
    auto s1 = EventBus::OnStartButton->Subscribe([&] { ++onStart; });
    auto s2 = EventBus::OnFinishPosition->Subscribe([&](int p) { finishPositions.push_back(p); });
    auto s3 = EventBus::OnGameCompleted->Subscribe([&] { ++completed; });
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

    // The stored record keeps the course and the career race it was built for; the passed round
    // raised the race counter.
    const RaceSettings stored = StoredRecord();
    EXPECT_EQ(stored.RaceNum, 1);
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

TEST_F(RaceFlowTest, FallOpensTheReviveScreenAndAReviveRestoresTheSnapshot) {
    StartRace();
    RecordStartOrder();
    std::vector<BotController*> roster = Bots();
    for (std::size_t i = 0; i < roster.size(); ++i) roster[i]->SetRaceSpeed(static_cast<float>(i));
    RunCheckingRanking(150);  // 3 s
    // One bot is in the air when the player falls: the revive leaves it flying.
    auto* flying = roster[2]->characterController.get();
    flying->JumpFromControl();
    ASSERT_EQ(flying->CharacterStatus(), CharacterStatus::ControlJumped);
    int died = 0, revived = 0;
    auto s1 = EventBus::OnDie->Subscribe([&] { ++died; });
    auto s2 = EventBus::OnRevive->Subscribe([&] { ++revived; });
    const int heavy = device().Count(engine::device::HapticType::HeavyImpact);

    const float playerAtFall = Distance(playerParts.racer);
    player->GameOver(true);  // the floor below the course

    EXPECT_EQ(died, 1);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_TRUE(race->IsRaceActive);
    EXPECT_FALSE(touch->TouchActive);
    EXPECT_FALSE(playerParts.racer->CharacterAlive);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Failed);
    EXPECT_EQ(game->GameOverPercent, static_cast<int>(playerAtFall / CourseLength() * 100.0f));
    EXPECT_EQ(ui->CurrentScreen(), revive);
    EXPECT_EQ(device().Count(engine::device::HapticType::HeavyImpact), heavy + 1);  // the game-over vibration
    ASSERT_EQ(race->RacingCharacterStatuses().size(), 6u);
    const auto* atFall = race->FindStatus(flying);
    ASSERT_NE(atFall, nullptr);
    EXPECT_EQ(atFall->CharacterStatus, CharacterStatus::ControlJumped);

    // The revive screen pauses the bots; set going again (as after a failed gem purchase), they
    // move on while the ranking holds.
    bots->PauseBots(false);
    std::vector<float> snapshot;
    for (BotController* bot : roster) snapshot.push_back(race->FindStatus(bot->characterController.get())->PassedDistance);
    const auto frozen = Ranking();
    StepSeconds(1.0);
    EXPECT_EQ(Ranking(), frozen);
    EXPECT_GT(Distance(roster[4]->characterController.get()), snapshot[4] + 5.0f);

    game->ReviveVideoCallback(true);
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_TRUE(touch->TouchActive);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(ui->CurrentScreen(), hud);
    EXPECT_TRUE(playerParts.racer->CharacterAlive);
    // Beyond the first 100 units the player comes back 10 units before its fall.
    const float expectedPlayer = playerAtFall > 100.0f ? playerAtFall - 10.0f : playerAtFall;
    EXPECT_NEAR(Distance(playerParts.racer), expectedPlayer, 1e-3f);
    for (std::size_t i = 0; i < roster.size(); ++i) {
        auto* racer = roster[i]->characterController.get();
        if (racer == flying)
            EXPECT_EQ(racer->CharacterStatus(), CharacterStatus::ControlJumped);
        else
            EXPECT_NEAR(Distance(racer), snapshot[i], 1e-3f) << i;
    }
    ExpectPositionsHandedOut();
    RunCheckingRanking(50);
}

TEST_F(RaceFlowTest, NoVideoOffersTheGemReviveAndTheRaceStaysStopped) {
    revive->gemReviveButton = &CreateObject("GemRevive", &revive->transform());
    revive->gemReviveButton->SetActive(false);
    StartRace();
    StepSeconds(1.0);
    player->GameOver(true);
    game->ReviveVideoCallback(false);
    EXPECT_EQ(revive->ShownOffer(), ReviveScreen::Offer::Gems);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_EQ(ui->CurrentScreen(), revive);
}

TEST_F(RaceFlowTest, AutomaticReviveGivesTouchBackAfterTwoSeconds) {
    auto& remote = CreateObject("RemoteConfigs").AddComponent<RemoteConfigs::RemoteConfigsManager>();
    remote.ReviveRemoveConfig = std::make_shared<Revive::ReviveRemoveConfig>();
    remote.ReviveRemoveConfig->IsEnabled = true;
    StartRace();
    StepSeconds(1.0);
    // The last jump's snapshot is the one the automatic revive restores.
    playerParts.racer->JumpFromControl();
    const float atJump = race->FindStatus(playerParts.racer)->PassedDistance;
    StepSeconds(0.5);
    int died = 0;
    auto s = EventBus::OnDie->Subscribe([&] { ++died; });
    player->GameOver(true);

    EXPECT_EQ(died, 0);  // no revive screen
    EXPECT_NE(ui->CurrentScreen(), revive);
    EXPECT_EQ(ui->CurrentScreen(), hud);
    EXPECT_FALSE(touch->TouchActive);
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_EQ(playerParts.racer->CharacterStatus(), CharacterStatus::OnTube);
    EXPECT_NEAR(Distance(playerParts.racer), atJump, 1e-3f);
    StepSeconds(1.9);
    EXPECT_FALSE(touch->TouchActive);
    StepSeconds(0.2);
    EXPECT_TRUE(touch->TouchActive);
    EXPECT_TRUE(GameManager::GameStarted);
}

TEST_F(RaceFlowTest, LeavingMidRaceAbortsAndReturnsToTheMenu) {
    StartRace();
    RecordStartOrder();
    RunCheckingRanking(60);
    const RaceSettings before = StoredRecord();
    int completed = 0, back = 0;
    auto s1 = EventBus::OnGameCompleted->Subscribe([&] { ++completed; });
    auto s2 = EventBus::OnBackButtonClicked->Subscribe([&] { ++back; });
    const int heavy = device().Count(engine::device::HapticType::HeavyImpact);

    game->GameAborted();
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Aborted);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(touch->TouchActive);
    EXPECT_FALSE(playerParts.follower->IsFollowing());
    EXPECT_EQ(device().Count(engine::device::HapticType::HeavyImpact), heavy + 1);
    const float stopped = Distance(playerParts.racer);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Distance(playerParts.racer), stopped);

    // The round's way out to the menu.
    game->TrackGameEndWithFailure();
    game->OnExitFromFailureClick();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
    EXPECT_EQ(course.generated, 2);
    EXPECT_EQ(course.cleared, 2);
    EXPECT_TRUE(level->IsLoaded());
    EXPECT_FALSE(game->GameInitialized);
    EXPECT_EQ(game->GameEndReason, GameEndReason::None);
    // Left before the finish: the stored record is the same.
    const RaceSettings after = StoredRecord();
    EXPECT_EQ(after.RaceNum, before.RaceNum);
    EXPECT_EQ(after.LastGeneratedRaceNum, before.LastGeneratedRaceNum);
    EXPECT_EQ(after.lastSavedScene, before.lastSavedScene);
}

TEST_F(RaceFlowTest, RestartBuildsTheLevelAgainAndPlaysWithoutAPress) {
    StartRace();
    StepSeconds(1.0);
    int restarted = 0, started = 0;
    auto s1 = EventBus::OnRestartLevel->Subscribe([&] { ++restarted; });
    auto s2 = EventBus::OnStartButton->Subscribe([&] { ++started; });

    game->GenerateAndPlay();
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(course.generated, 1);
    StepFrames(1);
    EXPECT_FALSE(game->GameInitialized);
    EXPECT_EQ(course.generated, 1);
    StepFrames(1);
    EXPECT_EQ(course.generated, 2);
    EXPECT_FALSE(GameManager::GameStarted);
    // The play path ran by itself after the intro.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(game->GameInitialized);
    EXPECT_FALSE(game->ComingFromHomeButton());
    EXPECT_EQ(ui->CurrentScreen(), preRun);
    EXPECT_FLOAT_EQ(Distance(playerParts.racer), 28.0f);
    EXPECT_EQ(bots->Bots().size(), 5u);
    EXPECT_EQ(StoredRecord().LastGeneratedRaceNum, 0);
    Go();
    StepSeconds(1.0);
    EXPECT_GT(Distance(playerParts.racer), 35.0f);
}

TEST_F(RaceFlowTest, FinishTriggerAfterTheTubeEndEndsTheRaceOnce) {
    StartRace();
    int finishes = 0;
    auto s = EventBus::OnFinishPosition->Subscribe([&](int) { ++finishes; });
    ASSERT_TRUE(StepUntil([&] { return race->GetPlayerFinishPosition() >= 0; }, 2000));
    player->TriggeredFinishCollider();
    game->RaceFinished(true);
    EXPECT_EQ(finishes, 1);
}

TEST_F(RaceFlowTest, AReachedLeaderboardStoresTheRaceScore) {
    configuration->HybridMeta.Config().WorldwideLeaderboardFirstTimeAppearance = 0;
    score->m_First3Coins = {50, 30, 20};
    StartRace();
    for (BotController* bot : Bots()) bot->SetRaceSpeed(-10.0f);
    ASSERT_TRUE(StepUntil([&] { return race->GetPlayerFinishPosition() >= 0; }, 2000));
    EXPECT_EQ(race->GetPlayerFinishPosition(), 0);
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt("Score"), 50);
    EXPECT_EQ(leaderboard->NewScore(), 50);
    EXPECT_EQ(leaderboard->PreviousScore(), 0);  // the total before this race
    race->DoubleAssignPoints();
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt("Score"), 100);
}

TEST_F(RaceFlowTest, FirstLaunchRaceOpensThePreRunScreenASecondLater) {
    configuration->FirstLaunch.Config().IsEnabled = true;
    OpenGame();
    EXPECT_EQ(course.generated, 1);
    EXPECT_NE(ui->CurrentScreen(), mainMenu);
    EXPECT_FALSE(game->GameInitialized);
    StepSeconds(0.9);
    EXPECT_NE(ui->CurrentScreen(), preRun);
    StepSeconds(0.2);
    EXPECT_EQ(ui->CurrentScreen(), preRun);
    EXPECT_TRUE(game->GameInitialized);
    Go();
    auto& record = Data::PlayerDataManager::Instance()->Get<Trevant::Features::FirstLaunch::FirstLaunchData>();
    EXPECT_FALSE(record.IsFirstLaunch);
}

TEST_F(RaceFlowTest, NeutralMenuLoadsItsSceneAndBuildsNoCourse) {
    configuration->CupRoulette.Config().UseNeutralMainMenu = true;
    int menuObjects = 0;
    RegisterScene("MainMenu", [&](engine::Scene) {
        CreateObject("MenuScenery");
        ++menuObjects;
    });
    SetSceneLoadFrames(3);
    int loaded = 0;
    auto s = EventBus::OnEnvironmentLoad->Subscribe([&] { ++loaded; });
    OpenGame();
    EXPECT_FALSE(level->IsLoaded());
    EXPECT_TRUE(StepUntil([&] { return loaded > 0; }, 20));
    EXPECT_EQ(menuObjects, 1);
    EXPECT_TRUE(level->IsLoaded());
    EXPECT_TRUE(WorldManager::IsInitialized);
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
    // Prepared without a course behind the menu, the player hidden.
    EXPECT_EQ(course.generated, 0);
    EXPECT_EQ(course.cleared, 1);
    EXPECT_FALSE(playerParts.racer->gameObject().activeSelf());
    EXPECT_FALSE(GameManager::GameStarted);
    // Leaving the menu unloads its scene.
    game->UnloadMainMenu();
    StepFrames(3);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("MainMenu").isLoaded());
}

// The same seed gives the same race: bots' speeds drawn from the seed, the course distance, roll,
// status and body of every racer, the ranking and the finish order, sampled through the race.
// Each run has a world of its own, built and torn down as a test case's.
class SeededRace : public RaceFixture {
public:
    void TestBody() override {}

    std::uint64_t Run(int seed) {
        SetUp();
        engine::Random::InitState(seed);
        StartRace();
        for (BotController* bot : Bots()) bot->SetRaceSpeed(engine::Random::Range(-6.0f, 12.0f));
        engine::StateHasher hash;
        for (int frame = 0; frame < 900 && GameManager::GameStarted; ++frame) {
            StepFrames(1);
            if (frame % 10 != 0) continue;
            for (const auto& r : race->RacingCharacters()) {
                hash.Add(Distance(r.get()));
                hash.Add(r->GetCurrentRotation());
                hash.AddInt(static_cast<int>(r->CharacterStatus()));
                hash.AddInt(r->CurrentRacePos);
                hash.Add(r->GetCurrentPosition());
            }
            hash.AddInt(static_cast<int>(race->FinishedCharacters().size()));
            if (race->GetPlayerFinishPosition() >= 0) playerParts.racer->PoolWaterEntered();
        }
        finishedPosition = race->GetPlayerFinishPosition();
        hash.AddInt(finishedPosition);
        TearDown();
        return hash.value();
    }

    int finishedPosition = -1;
};

TEST(RaceDeterminismTest, SameSeedGivesTheSameRace) {
    std::uint64_t first = 0;
    {
        SeededRace run;
        first = run.Run(7);
        EXPECT_GE(run.finishedPosition, 0);
    }
    {
        SeededRace run;
        EXPECT_EQ(run.Run(7), first);
    }
    {
        SeededRace run;
        EXPECT_NE(run.Run(8), first);
    }
}

}  // namespace
}  // namespace race_testing
