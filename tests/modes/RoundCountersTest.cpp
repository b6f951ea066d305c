/*
 * Drives the round's counters and the grid of racer profiles on the racing fixture. Each test
 * builds its view from bare UI objects and hands it the labels, positions or materials it needs,
 * all before OpenGame starts the game around it. After that a test raises an event or calls the
 * view directly, steps the clock where time matters, and reads label texts, flags and materials.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RemoteConfigsManager.h"
#include "modes/PlayerProfilesGridUI.h"
#include "modes/QualificationPopUp.h"
#include "modes/RemainPopUp.h"
#include "platform/render/Material.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "race/PlayerProfileGenerator.h"
#include "screens/BotPreRunProfile.h"
#include "tests/race/RaceFixture.h"
#include "ui/UiBuilding.h"

namespace {

using race_testing::RaceFixture;
using Trevant::Features::EliminationRace::EliminationRaceManager;
using Trevant::UISystem::Building::UiObject;

// The counters and the grid on the race fixture's round: six racers, three qualify.
class RoundCountersTest : public RaceFixture {
protected:
    // The canvas and its group go on first, so both already sit on the object when the view is
    // added.
    template <class View>
    View& MakeView(const char* name) {
        engine::GameObject& object = UiObject(name);
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        return object.AddComponent<View>();
    }
    static engine::ui::TextLabel& Label(const char* name, engine::GameObject& parent) {
        return UiObject(name, &parent).AddComponent<engine::ui::TextLabel>();
    }
    // A label that was never wired reads as an empty string, so a test fails on the comparison
    // instead of dereferencing null.
    static std::string Text(const engine::Ref<engine::ui::TextLabel>& label) {
        return label ? std::string(label->text()) : std::string();
    }

    QualificationPopUp& MakeCounter() {
        auto& counter = MakeView<QualificationPopUp>("QualificationPopUp");
        counter.inPosition = UiObject("In").GetComponent<engine::ui::RectTransform>();
        counter.outPosition = UiObject("Out").GetComponent<engine::ui::RectTransform>();
        counter.qualifiedText = &Label("Title", counter.gameObject());
        counter.qualifiedCountText = &Label("Count", counter.gameObject());
        counter.totalPlayersCountText = &Label("Total", counter.gameObject());
        return counter;
    }
};

TEST_F(RoundCountersTest, TheCounterShowsCountAndTargetTitledByTheRound) {
    QualificationPopUp& counter = MakeCounter();
    OpenGame();
    EXPECT_TRUE(counter.isInitialized);
    // Raised by hand: no racer has finished, so the 2 comes from the event alone and the 3 from
    // the round's qualifying spots.
    EliminationRaceManager::OnQualifiedUpdate->Raise(2);
    EXPECT_EQ(Text(counter.qualifiedCountText), "2");
    EXPECT_EQ(Text(counter.totalPlayersCountText), "/3");
    EXPECT_EQ(Text(counter.qualifiedText), "Qualified");
    cups->CurrentCup()->SetProgress(3);  // the last round: one winner
    EliminationRaceManager::OnQualifiedUpdate->Raise(1);
    EXPECT_EQ(Text(counter.totalPlayersCountText), "/1");
    EXPECT_EQ(Text(counter.qualifiedText), "Winner");
    // Progress counts from 1, so round 3 takes the third entry. That entry goes from one spot to
    // three, and the title must turn plural on the next raise, with no new round in between.
    configuration->EliminationRace.Config().QualifyingSpots = {3, 2, 3};
    EliminationRaceManager::OnQualifiedUpdate->Raise(1);
    EXPECT_EQ(Text(counter.qualifiedText), "Winners");
    EventBus::OnMainMenu->Raise();
    EXPECT_EQ(Text(counter.qualifiedCountText), "0");
}

// With the hide switch on, each count slides the counter in and the last one keeps it there for
// the whole delay.
TEST_F(RoundCountersTest, WithTheHideSwitchEachCountKeepsTheCounterInForTheDelay) {
    // The switch and the delay are set before the counter exists and the game opens, so they hold
    // from the first count on.
    auto& remote = CreateObject("RemoteConfigsManager").AddComponent<RemoteConfigs::RemoteConfigsManager>();
    remote.UIRemoteConfig->HideKillAndQualifyWidgets = true;
    remote.UIRemoteConfig->KillAndQualifyWidgetsHideDelay = 2.0f;
    QualificationPopUp& counter = MakeCounter();
    OpenGame();
    EliminationRaceManager::OnQualifiedUpdate->Raise(1);
    EXPECT_TRUE(counter.isShowing);
    StepSeconds(1.0);
    // The second count comes at 1.0 s and restarts the delay, moving its end from 2.0 s to 3.0 s.
    // At 2.5 s the counter must still be in, at 3.1 s it must be out.
    EliminationRaceManager::OnQualifiedUpdate->Raise(2);
    StepSeconds(1.5);
    EXPECT_TRUE(counter.isShowing) << "2.5 s after the first count, 1.5 s after the second";
    StepSeconds(0.6);
    EXPECT_FALSE(counter.isShowing);
}

TEST_F(RoundCountersTest, TheRemainingCounterTurnsGreenAtTheTarget) {
    auto& remain = MakeView<RemainPopUp>("RemainPopUp");
    remain.remainCountText = &Label("Count", remain.gameObject());
    remain.remainText = &Label("Label", remain.gameObject());
    // Two separate material objects, since the checks compare which one the label holds, not its
    // colour.
    remain.redColorMaterial = engine::render::Material::Create("Red");
    remain.greenColorMaterial = engine::render::Material::Create("Green");
    OpenGame();
    // Four left against a target of three is red. Equality already counts as reached, so three
    // against three is green.
    remain.UpdateView(4, 3);
    EXPECT_EQ(remain.remainCountText->fontMaterial(), remain.redColorMaterial);
    remain.UpdateView(3, 3);
    EXPECT_EQ(remain.remainCountText->fontMaterial(), remain.greenColorMaterial);
    EXPECT_EQ(Text(remain.remainCountText), "3");
    EventBus::OnMainMenu->Raise();
    EXPECT_EQ(Text(remain.remainCountText), "0");
    EXPECT_EQ(remain.remainCountText->fontMaterial(), remain.greenColorMaterial);
}

// Round 1 of six: the player's start place is 3, so tiles 1 to 4 fill at once and the other two
// follow at intervals of (total - 0.5) / 3, the count already naming the tile that waits.
TEST_F(RoundCountersTest, TheGridFillsUpToThePlayerAtOnceAndTheRestInTime) {
    *PlayerProfileGenerator::playerProfile = std::make_shared<PlayerProfile>("Me", nullptr, nullptr);
    engine::GameObject& object = UiObject("Grid");
    auto& grid = object.AddComponent<PlayerProfilesGridUI>();
    engine::GameObject& content = UiObject("Content", &object);
    grid.gridLayoutGroup = &content.AddComponent<engine::ui::GridLayoutGroup>();
    grid.scrollContent = content.GetComponent<engine::ui::RectTransform>();
    grid.totalPlayersCount = &Label("Total", object);
    engine::GameObject& tile = UiObject("Tile", &object);
    tile.AddComponent<BotPreRunProfile>();
    // Switched off so that the template does not show as a tile of its own next to the six the
    // grid makes.
    tile.SetActive(false);
    grid.tileTemplate = &tile;
    OpenGame();
    ASSERT_EQ(Bots().size(), 5u);
    // The bots get their profiles before Show, so the grid has one for every tile it fills.
    for (BotController* bot : Bots()) bot->SetProfile(std::make_shared<PlayerProfile>("Bot", nullptr, nullptr));
    // (3.5 - 0.5) / 3 gives 1.0 s per interval: indexes 0 to 3 fill at once, index 4 after 1.0 s
    // and index 5 after 2.0 s.
    grid.Show(3.5f);
    ASSERT_EQ(grid.playerProfileObjects.size(), 6u);
    EXPECT_FLOAT_EQ(grid.profileDuration, 1.0f);
    EXPECT_EQ(Text(grid.totalPlayersCount), "5");
    BotPreRunProfile* mine = grid.playerProfileObjects[3].get();
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->isMainPlayer);
    EXPECT_EQ(mine->profile->Name, "Me");
    EXPECT_EQ(grid.playerProfileObjects[4]->profile, nullptr);
    StepSeconds(1.1);
    EXPECT_NE(grid.playerProfileObjects[4]->profile, nullptr);
    EXPECT_EQ(Text(grid.totalPlayersCount), "6");
    StepSeconds(1.0);
    EXPECT_NE(grid.playerProfileObjects[5]->profile, nullptr);
    // Rows of four with the layout's cell height: two rows.
    EXPECT_FLOAT_EQ(grid.scrollContent->sizeDelta().y,
                    2.0f * grid.gridLayoutGroup->cellSize().y + 3.0f * grid.gridLayoutGroup->spacing().y);
}

}  // namespace
