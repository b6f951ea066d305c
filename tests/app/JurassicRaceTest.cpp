// The jurassic race event on the executable's scenes: from its main-menu button through a short
// race to its reward screen and back to the career's main menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "cards/CardPackBonusView.h"
#include "cards/CardPackScreen.h"
#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "events/JurassicRaceButtonView.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceRewardScreen.h"
#include "events/JurassicRaceScreen.h"
#include "events/EventPoolRowView.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "screens/LevelEndScreen.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;
using Trevant::Features::EventStates;
using Trevant::Features::JurassicRace::JurassicRaceManager;
using Trevant::Features::JurassicRace::JurassicRaceRewardScreen;
using Trevant::Features::JurassicRace::JurassicRaceScreen;
using Trevant::UISystem::UIManager;

// The event's window and countdown depend on the date, so the fixture pins the store, the time
// zone and the clock, which are shared by the whole process.
class JurassicRaceTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        // With a fixed offset of zero, local time equals UTC and the machine's own zone has no
        // influence.
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(engine::system::TimeSpan(0, 0, 0), "UTC"));
        engine::system::DeviceClock::SetUtcNow(DateTime(2024, 3, 16, 10, 0, 0));  // a Saturday
    }
    void TearDown() override {
        // StartWithTheEventOn edits the shared configuration in place. A fresh record here keeps
        // the event from staying switched on for later tests.
        FeatureManager::Configuration().JurassicRace.Initialize(
            std::make_shared<Trevant::Features::JurassicRace::JurassicRaceRemoteConfiguration>());
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
    }

    // The game loaded, the event's record switched on from the first level with one win to take,
    // and the main menu shown again so the event activates.
    JurassicRaceManager& StartWithTheEventOn() {
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        // A reference, so the changes reach the configuration the game reads. They are made after
        // start-up, when the menu has already been shown once without them, so the menu event has
        // to be raised again.
        auto& record = FeatureManager::Configuration().JurassicRace.Config();
        record.IsEnabled = true;
        record.FirstTimeAppearance = 0;
        record.RaceWinRequirement = 1;
        EventBus::OnMainMenu->Raise();
        StepFrames(2);
        JurassicRaceManager* manager = JurassicRaceManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // False as long as the screen or the UI manager is missing, so it can be polled in StepUntil
    // from the first frame.
    static bool Current(const Trevant::UISystem::UIScreen* screen) {
        const UIManager* ui = UIManager::Instance();
        return screen && ui && ui->CurrentScreen() == screen;
    }
};

// The event's state leads through the test: Activated on the menu, Complete_Win after the race and
// Unavailable once the reward is taken. Each wait has a limit, so a step that never comes fails
// the test instead of hanging it.
TEST_F(JurassicRaceTest, FromTheMenuButtonThroughAShortRaceToTheRewardAndBackToTheCareer) {
    // Seeded before start-up, so that all later draws repeat. The podium finish expected below
    // holds for this seed and may not for another.
    engine::Random::InitState(1);
    JurassicRaceManager& manager = StartWithTheEventOn();
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.JurassicRaceData().GetState(), EventStates::Activated);
    auto* button = manager._jurassicRaceButtonView.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeInHierarchy()) << "the activated event shows its main-menu button";
    EXPECT_EQ(button->_progressText->text(), "0/1");
    StepFrames(2);
    EXPECT_FALSE(button->_countDownText->text().empty());

    UIManager* ui = UIManager::Instance();
    button->GetComponent<engine::ui::Button>()->Press();
    JurassicRaceScreen* screen = ui->GetScreen<JurassicRaceScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(screen); }, 60));
    EXPECT_TRUE(screen->IsCountingDown());
    engine::system::DeviceClock::Advance(engine::system::TimeSpan(0, 0, 2));
    StepSeconds(1.5);
    // The countdown follows the device clock and not the frames: it began at 48 hours and the
    // clock was moved on by 2 seconds, which leaves 47h 59m 58s. The 1.5 seconds of frames only
    // let the label refresh.
    EXPECT_EQ(screen->_countDownText->text(), "47h 59m 58s");
    EXPECT_EQ(screen->_descriptionText->text(), "Win 1 jurassic races before your rivals do!");
    int live = 0;
    // Counting starts at row 1, so row 0 is not among the two opponents expected.
    for (std::size_t row = 1; row < screen->_poolRowViews.size(); ++row)
        if (screen->_poolRowViews[row]->_profileLiveDot->activeSelf()) ++live;
    EXPECT_EQ(live, 2) << "two opponents show as racing now";
    EXPECT_FALSE(screen->_poolRowViews[1]->_profileName->text().empty());

    // A short course: what is looked at comes after the finish.
    RaceManager::Instance()->defaultSceneLength = 500.0f;
    screen->_playButton->Press();
    ASSERT_TRUE(StepUntil([] { return *GameManager::GameStarted; }, 3000));
    EXPECT_EQ(LevelManager::CurrentMode(), LevelMode::Jurassic);
    EXPECT_TRUE(manager.IsPlaying());
    const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
    // Loaded only when the race has started, so the script's input cannot act on the menus before
    // it.
    world().Service<engine::input::InputSystem>().LoadScript(script, nullptr);
    auto* levelEnd = ui->GetScreen<LevelEndScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(levelEnd); }, 20000));
    // Places count from 0 here, so 0 to 2 is the podium. Any of the three has to count as a win,
    // and as one win is all the event asks for, it is complete at once.
    const int place = RaceManager::Instance()->GetPlayerFinishPosition();
    ASSERT_GE(place, 0);
    ASSERT_LE(place, 2) << "this seed's player finishes on the podium";
    EXPECT_EQ(manager.GetPlayerProgress(0), 1);
    EXPECT_EQ(manager.JurassicRaceData().GetState(), EventStates::Complete_Win);

    // The level end's way on leads to the event screen's won finish, then to the reward.
    ASSERT_NE(levelEnd->continueButton.get(), nullptr);
    // The screen can be current before its button is usable, so the button is waited for
    // separately.
    ASSERT_TRUE(StepUntil([&] { return levelEnd->continueButton->isActiveAndEnabled(); }, 900));
    levelEnd->continueButton->Press();
    ASSERT_TRUE(StepUntil([&] { return Current(screen); }, 600));
    EXPECT_FALSE(screen->_playButton->gameObject().activeSelf());
    EXPECT_EQ(screen->_countDownText->text(), "Time's up!");
    auto* reward = ui->GetScreen<JurassicRaceRewardScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(reward); }, 600));
    // This place is the index into the reward settings, so its range is asserted before it is
    // used. It is asked of the reward manager and not taken from the race's finish.
    const int rewardPlace = manager.RewardManager()->MainPlayerRacePosition();
    ASSERT_GE(rewardPlace, 0);
    ASSERT_LT(rewardPlace, 3);
    const auto& expected = manager.Config().JurassicRaceRewardSettings()[static_cast<std::size_t>(rewardPlace)];
    EXPECT_EQ(reward->_positionText->text(), expected.RewardText);

    // Claiming grants the reward, closes the event and leaves the jurassic mode.
    const int coins = CurrencyManager::Instance()->GetBalance(CurrencyType::Coins);
    const int gems = CurrencyManager::Instance()->GetBalance(CurrencyType::Gems);
    // Which reward is due depends on the place, so both ways of claiming are covered, and both
    // must end with the event Unavailable.
    if (expected.RewardType == Trevant::Features::Missions::MissionsRewardType::CardPack) {
        reward->_claimCardPackButton->Press();
        EXPECT_EQ(manager.JurassicRaceData().GetState(), EventStates::Complete_TimeUp) << "open until the pack is left";
        // The pack opens on the rarity pack screen; its continue closes the event.
        auto* pack = ui->GetScreen<Trevant::Features::Cards::CardPackScreen>();
        // No frame is stepped after the press, so the pack screen has to open within the press
        // itself.
        ASSERT_TRUE(Current(pack));
        ASSERT_TRUE(StepUntil(
            [&] {
                // The condition also acts as the player: on each check it declines the bonus offer
                // if there is one, then presses continue if that is enabled, until the event has
                // closed. Either button may be missing or disabled at a given moment, hence the
                // tests before each press.
                if (auto* cancel = pack->_bonusView ? pack->_bonusView->cancelButton.get() : nullptr;
                    cancel && cancel->isActiveAndEnabled())
                    cancel->Press();
                if (auto* leave = pack->continueButton.get(); leave && leave->isActiveAndEnabled()) leave->Press();
                return manager.JurassicRaceData().GetState() == EventStates::Unavailable;
            },
            3000));
    } else {
        reward->_claimButton->Press();
        // Checked with no frame in between, so the button must vanish in the same press that
        // claims.
        EXPECT_FALSE(reward->_claimButton->gameObject().activeSelf()) << "no second claim";
        ASSERT_TRUE(StepUntil([&] { return manager.JurassicRaceData().GetState() == EventStates::Unavailable; }, 300));
        // The amount comes from the same settings the game holds. A reward that is neither a card
        // pack nor coins is checked as gems.
        const int amount = expected.GetAmount(manager.JurassicRaceKDSettings());
        if (expected.RewardType == Trevant::Features::Missions::MissionsRewardType::Coins)
            EXPECT_EQ(CurrencyManager::Instance()->GetBalance(CurrencyType::Coins), coins + amount);
        else
            EXPECT_EQ(CurrencyManager::Instance()->GetBalance(CurrencyType::Gems), gems + amount);
    }
    // Both conditions are needed, as the mode and the menu need not change in the same frame.
    ASSERT_TRUE(StepUntil([] { return LevelManager::CurrentMode() == LevelMode::Normal && GameLoop::MenuUp(); }, 3000));
    EXPECT_FALSE(manager.IsPlaying());
    EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace
