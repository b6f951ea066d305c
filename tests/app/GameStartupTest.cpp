#include <algorithm>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "app/ProgressBar.h"
#include "core/startup/ABTestLoader.h"
#include "course/AudienceCharController.h"
#include "course/CollectableSpawnManager.h"
#include "course/EnvironmentController.h"
#include "course/ILevelGenerator.h"
#include "course/ImprovedObstaclesManager.h"
#include "course/LevelManager.h"
#include "course/SpawnedCollectablePatternComponent.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessModeManager.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "race/GameManager.h"

class GameStartupTest : public engine::testing::WorldTest {
protected:
    GameStartup::Result Start() {
        progress.clear();
        return GameStartup::Run(world(), [this](float p) { progress.push_back(p); });
    }
    std::vector<float> progress;
};

TEST_F(GameStartupTest, PreloadHandsOverToGameWithTheProgressShown) {
    const GameStartup::Result result = Start();
    ASSERT_TRUE(result.gameLoaded);
    EXPECT_TRUE(result.gameActive);
    EXPECT_EQ(world().Service<engine::kit::PublisherKit>().GameInteractableNotices(), 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    StepFrames(30);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Preload").isLoaded());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("UI").isLoaded());
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GameStartupTest, TheSameStartUpGivesTheSameState) {
    // Each run from the same (empty) save: a start-up stores what it has shown, such as the cup
    // whose world the menu loaded, and the next start-up reads it.
    auto run = [this] {
        ResetWorld();
        engine::storage::KeyValueStore::UseInMemory();
        EXPECT_TRUE(Start().gameLoaded);
        StepFrames(60);
        return world().ComputeStateHash();
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
}

// A racer that leaves the course falls onto the game-over floor, which lies below the pool, the
// lowest point of the course laid out behind the menu.
TEST_F(GameStartupTest, TheCourseLiesAboveTheGameOverFloor) {
    ASSERT_TRUE(Start().gameLoaded);
    StepFrames(30);
    const engine::GameObject* floor = engine::GameObject::FindWithTag("gameOver");
    const engine::GameObject* pool = engine::GameObject::FindWithTag("poolWater");
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(pool, nullptr);
    EXPECT_LT(floor->transform().position().y, pool->transform().position().y - 100.0f);
}

// The course behind the menu has the world's scenery at both ends with its props, and the race
// scene holds the alternative obstacle sets and the collectable placement.
TEST_F(GameStartupTest, TheWorldsSceneryAndTheCoursesManagersAreInTheGame) {
    ASSERT_TRUE(Start().gameLoaded);
    StepFrames(30);
    const auto& environment = WorldManager::Instance()->Environment();
    ASSERT_TRUE(environment);
    for (const EnvironmentController* piece : {environment->StartEnvironment.get(), environment->FinishEnvironment.get()}) {
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(piece->content);
        EXPECT_FALSE(piece->content->GetComponentsInChildren<AudienceCharController>().empty());
        EXPECT_FALSE(piece->Batches().empty());
    }
    const ILevelGenerator* course = LevelManager::Instance()->LevelGenerator.get();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(environment->FinishEnvironment->transform().position(), course->FinishTube()->transform().position());
    const auto* improved = ImprovedObstaclesManager::Instance();
    ASSERT_NE(improved, nullptr);
    EXPECT_TRUE(improved->JetstreamGO());
    EXPECT_FALSE(improved->LeftObstacles().empty());
    EXPECT_NE(Marquel::CollectableSpawnManager::Instance(), nullptr);
}

// With the hand-made courses switched on remotely, the first race's course carries its
// designer pattern of coins, recorded on its piece.
TEST_F(GameStartupTest, AHandMadeCourseLaysItsCollectablePatterns) {
    world().Service<engine::kit::PublisherKit>().Records().SetRecordJson("CustomLevelsRemoteConfig",
                                                                          R"({"IsEnabled": true})");
    ASSERT_TRUE(Start().gameLoaded);
    StepFrames(30);
    const auto records = engine::Object::FindObjectsOfType<SpawnedCollectablePatternComponent>();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front()->patternData.pattern.Id, "Coin line centre");
    EXPECT_EQ(records.front()->collectables.size(), 4u);
}

TEST(ProgressBar, FillsByWholePercent) {
    struct Case {
        float progress;
        const char* bar;
    };
    const Case cases[] = {
        {0.0f, "[----------]   0%"}, {0.2f, "[##--------]  20%"}, {0.95f, "[#########-]  95%"},
        {1.0f, "[##########] 100%"}, {1.7f, "[##########] 100%"}, {-0.5f, "[----------]   0%"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressBar::Render(c.progress, 10), c.bar) << c.progress;
}

// The main menu's endless entry on the game's own scenes and designer data: the run streams its
// course ahead of the player and keeps the race's game-over floor below it.
TEST_F(GameStartupTest, EndlessModeRunsOnTheGamesOwnData) {
    ASSERT_TRUE(Start().gameLoaded);
    StepFrames(30);
    auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance();
    auto* level = LevelManager::Instance();
    ASSERT_NE(endless, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->EndlessModeGenerator.get(), endless);
    endless->StartEndlessRace();
    ASSERT_TRUE(StepUntil([&] { return endless->IsPlaying(); }, 2000));
    EXPECT_EQ(level->Mode, LevelMode::Endless);
    const float start = endless->CurrentScore();
    std::size_t most = 0;
    for (int second = 0; second < 20; ++second) {
        StepSeconds(1.0);
        most = std::max(most, endless->Tubes().size());
    }
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_GT(endless->CurrentScore(), start + 100.0f);
    EXPECT_GT(endless->RemovedDistance, 0.0f);
    // The pieces within 200 behind and 500 ahead, a pattern and a jump chunk more at the most.
    EXPECT_LE(most, 16u);
    const engine::GameObject* floor = engine::GameObject::Find("GameOverFloor");
    ASSERT_NE(floor, nullptr);
    for (const auto& piece : endless->Tubes())
        EXPECT_LT(floor->transform().position().y, piece->transform().position().y - 50.0f);
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}
