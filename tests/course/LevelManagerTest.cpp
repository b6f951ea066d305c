/*
 * Checks that a level manager puts one generator object in three roles, building the course,
 * giving its settings and listening to the path, and that going endless replaces it in all three.
 * The fixture sets the default generator while the manager's object is inactive and activates it
 * afterwards, so the tests start from a wired manager. The second test walks one manager through
 * Jurassic and Endless back to Normal, so each switch starts from the state the previous one left.
 */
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
    // A non-zero amount gives the check after the first switch its meaning: a reading of 0.0 then
    // shows that the switch cleared the coins.
    score.m_CurrentGameBonusCoins = 12.0;

    level->SwitchToJurassic();
    EXPECT_EQ(level->Mode, LevelMode::Jurassic);
    EXPECT_EQ(level->LevelGenerator, generator);
    EXPECT_DOUBLE_EQ(score.m_CurrentGameBonusCoins, 0.0);

    level->SwitchToEndless();
    EXPECT_EQ(level->Mode, LevelMode::Endless);
    // The endless generator in all three roles.
    EXPECT_EQ(level->LevelGenerator.get(), static_cast<ILevelGenerator*>(&endless));
    // The cast converts the endless manager to the interface of this role, so both sides of the
    // comparison are pointers of one type.
    EXPECT_EQ(level->LevelSettingsProvider.get(), static_cast<ILevelSettingProvider*>(&endless));
    EXPECT_EQ(level->PathFallowListener.get(), static_cast<IPathFallowListener*>(&endless));
    EXPECT_TRUE(level->Tubes().empty());
    StepFrames(3);  // the restart routine prepares the race; this endless generator has no pieces
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "EndlessModeManager: no start piece; the endless course is not built."));
    EXPECT_TRUE(level->Tubes().empty());

    level->SwitchToNormal();
    EXPECT_EQ(level->Mode, LevelMode::Normal);
    EXPECT_EQ(level->LevelGenerator, generator);
    (void)game;
}

}  // namespace
