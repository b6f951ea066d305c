// The level end of the executable's scenes after a race of the mode that leads to it.

#include <gtest/gtest.h>

#include <string>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "course/LevelManager.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "platform/ui/TextLabel.h"
#include "screens/LevelEndPlayerRankWidget.h"
#include "screens/LevelEndScreen.h"
#include "ui/UIManager.h"
#include "ui/camera/Camera3dToUIManager.h"

namespace {

class LevelEndSceneTest : public engine::testing::WorldTest {};

// The normal race ends on its round's screen; the level end is the way out of a jurassic race. On
// the game's own scenes, switched to that mode (as the jurassic event will do), the race ends on the level end,
// which shows the rows of the player's ranking (the podium's three, or the window around the
// player) and projects the podium for a place among the first three.
TEST_F(LevelEndSceneTest, AJurassicRaceEndsOnTheRankRowsAndThePodium) {
    engine::Random::InitState(1);
    ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
    StepFrames(2);
    LevelManager* level = LevelManager::Instance();
    ASSERT_NE(level, nullptr);
    // A short course: what is looked at comes after the finish.
    RaceManager::Instance()->defaultSceneLength = 500.0f;
    level->SwitchToJurassic();
    GameManager::Instance()->GenerateAndPlay();
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->GameInitialized || *GameManager::GameStarted; }, 3000));
    GameManager::Instance()->GameStartBtn();
    ASSERT_TRUE(StepUntil([] { return *GameManager::GameStarted; }, 3000));
    const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
    world().Service<engine::input::InputSystem>().LoadScript(script, nullptr);
    auto* ui = Trevant::UISystem::UIManager::Instance();
    ASSERT_TRUE(StepUntil([&] { return ui->CurrentScreen() == ui->GetScreen<LevelEndScreen>(); }, 20000));
    LevelEndScreen* shown = ui->GetScreen<LevelEndScreen>();
    ASSERT_NE(shown, nullptr);
    // Past the reveal of the rows.
    StepSeconds(8.0);
    const int place = RaceManager::Instance()->GetPlayerFinishPosition();
    ASSERT_GE(place, 0);
    const auto& rows = place < 3 ? shown->topThreePlayerRankWidgets : shown->defeatPlayerRanksWidgets;
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_TRUE(row && row->gameObject().activeInHierarchy()) << place;
    EXPECT_FALSE(rows.front()->playerName->text().empty());
    if (place < 3) {
        const auto* projection = Camera3dToUIManager::Instance();
        ASSERT_NE(projection, nullptr);
        EXPECT_TRUE(projection->ObjectToRender && projection->ObjectToRender->activeSelf());
    }
}

}  // namespace
