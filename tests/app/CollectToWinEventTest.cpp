// The collect-to-win event on the executable's scenes: started with the main menu, dressed in its
// skin, opened from the menu once the player has points, and closed by its won or failed finish.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameStartup.h"
#include "debug/CheatsManager.h"
#include "debug/DebugConsoleSettings.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/CollectToWinEventButtonView.h"
#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventRewardManager.h"
#include "events/CollectToWinEventRewardScreen.h"
#include "events/CollectToWinEventScreen.h"
#include "events/CollectToWinEventSkinSetter.h"
#include "events/EventPoolRowView.h"
#include "events/records/CollectToWinEventRemoteConfiguration.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;
using engine::system::TimeSpan;
using Trevant::Features::EventStates;
using namespace Trevant::Features::CollectToWinEvent;
using Trevant::UISystem::UIManager;

class CollectToWinEventAppTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        // With local time fixed to UTC, weekdays and day boundaries come out the same on every
        // machine.
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(TimeSpan(0, 0, 0), "UTC"));
        // Set before the game loads, so that the event finds this date when it starts.
        engine::system::DeviceClock::SetUtcNow(DateTime(2024, 3, 13, 10, 0, 0));  // a Wednesday
        engine::Random::InitState(4);
    }
    // The record, the device clock and the time zone are static and would outlive the world. The
    // record is replaced because StartWithTheEventOn edits the shared one in place.
    void TearDown() override {
        FeatureManager::Configuration().CollectToWinEvent.Initialize(std::make_shared<CollectToWinEventRemoteConfiguration>());
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
    }

    // The game loaded, the event's record switched on from the first level and the main menu
    // shown again, at which the event starts.
    CollectToWinEventManager& StartWithTheEventOn() {
        // EXPECT is used because a fatal gtest assertion cannot stand in a function that returns a
        // reference.
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        auto& record = FeatureManager::Configuration().CollectToWinEvent.Config();
        record.IsEnabled = true;
        record.FirstTimeAppearance = 0;
        // Raised after the edits, so that the event meets the switched-on record; raising it first
        // would show the menu with the settings as loaded.
        EventBus::OnMainMenu->Raise();
        StepFrames(2);
        CollectToWinEventManager* manager = CollectToWinEventManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // Null-tolerant, so it can be polled from the first frame on; a null screen is never current.
    static bool Current(const Trevant::UISystem::UIScreen* screen) {
        const UIManager* ui = UIManager::Instance();
        return screen && ui && ui->CurrentScreen() == screen;
    }
    // Back to the main menu, where the event looks at its state.
    void ToTheMenu() {
        EventBus::OnMainMenu->Raise();
        StepFrames(1);
    }
};

TEST_F(CollectToWinEventAppTest, StartedAtTheMenuItShowsItsButtonInItsSkinAndOpensOnceThePlayerHasPoints) {
    CollectToWinEventManager& manager = StartWithTheEventOn();
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.CollectToWinEventData().GetState(), EventStates::Activated);
    CollectToWinEventButtonView* button = manager._collectToWinEventButtonView.get();
    ASSERT_NE(button, nullptr);
    // Checks the whole parent chain, so a button that is active itself but sits under a hidden
    // parent fails.
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    // 60 is the target that the other tests award in one go to make a participant finish.
    EXPECT_EQ(button->_progressText->text(), "0/60");
    const CollectToWinEventSkinSetter& skin = *manager.SkinSetter();
    EXPECT_EQ(skin._screenTitle->text(), "WINTER");
    EXPECT_NE(skin._buttonIcon->sprite(), nullptr);

    // A point from a race: the next main menu opens the event by itself, after its delay.
    manager.AddProgressByPlayerIndex(0, 1);
    ToTheMenu();
    CollectToWinEventScreen* screen = UIManager::Instance()->GetScreen<CollectToWinEventScreen>();
    // One second after the menu the screen must still be closed, which pins the delay from below.
    // The wait of up to 300 steps then bounds it from above.
    StepSeconds(1.0);
    EXPECT_FALSE(Current(screen));
    ASSERT_TRUE(StepUntil([&] { return Current(screen); }, 300));
    EXPECT_EQ(screen->_descriptionText->text(), "Collect 60 pick-ups in your races before your rivals do!");
    // Polled because the row's number may reach its final value some frames after the screen has
    // opened.
    ASSERT_TRUE(StepUntil([&] { return screen->_poolRowViews[0]->_progressText->text() == "1"; }, 120));
    EXPECT_TRUE(screen->_poolRowViews[0]->_progressIcon->gameObject().activeSelf()) << "the rows show the pick-up";
    EXPECT_TRUE(screen->IsCountingDown());
    screen->_backButton->Press();
    ASSERT_TRUE(StepUntil([] { return Current(UIManager::Instance()->GetScreen<MainMenuScreen>()); }, 120));
}

TEST_F(CollectToWinEventAppTest, AtTimeUpTheFailViewRaisesTheMissingWinnersAndItsBackButtonCloses) {
    CollectToWinEventManager& manager = StartWithTheEventOn();
    // A rival reaching the target fills one winner's place but does not finish the event for the
    // player, who can still run out of time.
    manager.AddProgressByPlayerIndex(1, 60);
    ASSERT_EQ(manager.RewardManager()->GetWinnersCount(), 1);
    // The active period ends while the player is away: the button's countdown finds it.
    engine::system::DeviceClock::Advance(TimeSpan(48, 0, 1));
    ToTheMenu();
    CollectToWinEventScreen* screen = UIManager::Instance()->GetScreen<CollectToWinEventScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(screen); }, 600));
    EXPECT_EQ(manager.CollectToWinEventData().GetState(), EventStates::Complete_TimeUp);
    ASSERT_TRUE(screen->isFailed);
    // Each comparison adds 0 or 1, so this counts the participants standing exactly at the target.
    int atTarget = 0;
    for (const auto& participant : manager.EventPlayersData()) atTarget += participant->GetProgress() == 60;
    // Participant 1 is there already. Two draws that both pick someone new give 1 + 2 = 3; if one
    // of them picks participant 1 again, the count is 2.
    EXPECT_GE(atTarget, 2) << "two more drawn (the winner may be drawn again)";
    EXPECT_LE(atTarget, 3);
    EXPECT_EQ(screen->_descriptionText->text(), "Winter race ended. Better luck next time!");
    EXPECT_FALSE(screen->_descriptionIcon->gameObject().activeSelf());
    EXPECT_FALSE(screen->_countDownText->gameObject().activeSelf());

    // Read before the press, because closing the event is what moves the index on.
    const int index = CollectToWinSkin::CollectibleIndex();
    screen->_backButton->Press();
    // No frames are stepped after the press, so the state, the pick-up index and the hidden button
    // must all have changed by the time Press returns.
    EXPECT_EQ(manager.CollectToWinEventData().GetState(), EventStates::Unavailable);
    EXPECT_EQ(CollectToWinSkin::CollectibleIndex(), index + 1) << "the next event brings the next pick-up";
    EXPECT_FALSE(manager._collectToWinEventButtonView->gameObject().activeSelf());
}

TEST_F(CollectToWinEventAppTest, ASecondPlaceWinShowsTheGemRewardWithTheVideosExtra) {
    CollectToWinEventManager& manager = StartWithTheEventOn();
    // The order of these two calls decides the place: the rival reaches 60 first, which leaves the
    // player second. Swapped, the player would be first and the reward checks below would not fit.
    manager.AddProgressByPlayerIndex(2, 60);
    manager.AddProgressByPlayerIndex(0, 60);
    // The win is recorded as soon as the player reaches the target, before the menu is shown
    // again.
    ASSERT_EQ(manager.CollectToWinEventData().GetState(), EventStates::Complete_Win);
    ToTheMenu();
    CollectToWinEventScreen* screen = UIManager::Instance()->GetScreen<CollectToWinEventScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(screen); }, 600));
    EXPECT_FALSE(screen->_backButton->gameObject().activeSelf()) << "the won view has no way back";
    auto* reward = UIManager::Instance()->GetScreen<CollectToWinEventRewardScreen>();
    // Nothing is pressed in between: the won view has to lead to the reward screen by itself.
    ASSERT_TRUE(StepUntil([&] { return Current(reward); }, 600));
    EXPECT_EQ(reward->_positionText->text(), "2nd place");
    EXPECT_EQ(reward->_rewardExtraGemsAmountText->text(), "+6");
    EXPECT_EQ(manager.SkinSetter()->_rewardScreenTitle->text(), "WINTER");
    reward->_claimButton->Press();
    // Unlike the fail view's back button, the claim is given up to 300 steps to close the event.
    ASSERT_TRUE(StepUntil([&] { return manager.CollectToWinEventData().GetState() == EventStates::Unavailable; }, 300));
}

// The debug tools' two operations on the event: a participant's progress, and the next pick-up
// shown on the event's views at once.
TEST_F(CollectToWinEventAppTest, TheCheatsAddProgressAndMoveToTheNextPickUp) {
    CollectToWinEventManager& manager = StartWithTheEventOn();
    // Switched on before the cheats object is created, and off again at the end because the
    // setting is static and would carry over to later tests.
    DebugConsoleSettings::SetEnabled(true);
    auto& cheats = CreateObject("CheatsManager").AddComponent<CheatsManager>();
    cheats.AddCollectProgressByPlayerIndex(0, 2);
    EXPECT_EQ(manager.GetPlayerProgress(0), 2);
    const int index = CollectToWinSkin::CollectibleIndex();
    // Index and sprite are kept as copies from before the cheat, so that they still describe the
    // old pick-up when compared afterwards.
    const auto icon = manager.SkinSetter()->_buttonIcon->sprite();
    cheats.CollectToWinNextCollectible();
    // Checked without stepping a frame or returning to the menu, which is what makes the change
    // immediate.
    EXPECT_EQ(CollectToWinSkin::CollectibleIndex(), index + 1);
    EXPECT_NE(manager.SkinSetter()->_buttonIcon->sprite(), icon) << "the button shows the next pick-up";
    DebugConsoleSettings::SetEnabled(false);
}

}  // namespace
