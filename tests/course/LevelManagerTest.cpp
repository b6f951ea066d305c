#include <gtest/gtest.h>

#include "course/LevelManager.h"
#include "course/SceneManager.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessModeManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "race/GameManager.h"
#include "race/ScoreManager.h"

namespace {

class LevelManagerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        generator = &CreateObject("SceneManager").AddComponent<Marquel::SceneManager>();
        engine::GameObject& go = CreateObject("LevelManager");
        go.SetActive(false);  // the default generator is wired before the creation hook
        level = &go.AddComponent<LevelManager>();
        level->DefaultLevelGenerator = generator;
        go.SetActive(true);
    }

    Marquel::SceneManager* generator = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(LevelManagerTest, StartsNormalOnTheDefaultGeneratorInAllThreeRoles) {
    EXPECT_EQ(level->Mode, LevelMode::Normal);
    EXPECT_EQ(level->LevelGenerator, generator);
    EXPECT_EQ(level->LevelSettingsProvider, generator);
    EXPECT_EQ(level->PathFallowListener, generator);
    EXPECT_TRUE(level->Tubes().empty());
    EXPECT_FLOAT_EQ(level->GetTotalTubesLength(), 0.0f);
}

TEST_F(LevelManagerTest, SwitchesRemoveTheLevelAndChangeTheGenerator) {
    auto& score = CreateObject("Score").AddComponent<ScoreManager>();
    auto& game = CreateObject("Game").AddComponent<GameManager>();
    auto& endless = CreateObject("Endless").AddComponent<Trevant::Features::EndlessMode::EndlessModeManager>();
    level->EndlessModeGenerator = &endless;
    score.m_CurrentGameBonusCoins = 12.0;

    level->SwitchToJurassic();
    EXPECT_EQ(level->Mode, LevelMode::Jurassic);
    EXPECT_EQ(level->LevelGenerator, generator);
    EXPECT_DOUBLE_EQ(score.m_CurrentGameBonusCoins, 0.0);

    level->SwitchToEndless();
    EXPECT_EQ(level->Mode, LevelMode::Endless);
    // The endless generator does not build courses yet: no role is filled.
    EXPECT_EQ(level->LevelGenerator, nullptr);
    EXPECT_TRUE(level->Tubes().empty());
    StepFrames(2);  // the restart routine prepares the race, without a generator
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "GameManager: no level generator to build the course."));

    level->SwitchToNormal();
    EXPECT_EQ(level->Mode, LevelMode::Normal);
    EXPECT_EQ(level->LevelGenerator, generator);
    (void)game;
}

}  // namespace
