// The mid-race ad break on the executable's scenes: the countdown dial while the race runs, the
// reel with the game paused, the prize, the interstitial and the resume countdown back into the
// race where it stopped.

#include <gtest/gtest.h>

#include <memory>

#include "app/GameStartup.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/records/MidLevelInterstitialRemoteConfig.h"
#include "modes/CupManager.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/InGameScreen.h"
#include "screens/MainMenuScreen.h"
#include "shop/InterstitialScrollRewardItem.h"
#include "shop/ResumeScreen.h"
#include "shop/ShortAdBreakScreen.h"
#include "ui/UIManager.h"

namespace {

using Trevant::UISystem::UIManager;

class AdBreakTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { engine::storage::KeyValueStore::UseInMemory(); }
    // Time scale and feature records are static state that outlives the world. A test that stops
    // while the reel holds the scale at 0 would otherwise hand a frozen clock to the next one.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        // RaceWithTheBreakOn edits the shared record through a reference, so a fresh default
        // record is put in its place here.
        FeatureManager::Configuration().MidLevelInterstitial.Initialize(std::make_shared<MidLevelInterstitialRemoteConfig>());
    }

    // The game loaded with the break on, at the global race `race`, and a race started.
    void RaceWithTheBreakOn(int race) {
        // Seeded before the game loads, so the random draws made during loading and in the race
        // repeat from run to run.
        engine::Random::InitState(2);
        ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        auto& record = FeatureManager::Configuration().MidLevelInterstitial.Config();
        record.IsEnabled = true;
        record.FirstTimeAppearance = 0;
        // Progress is set on the first cup alone. The check after it confirms that this really
        // gives the global race number the test asked for, before the play button starts that
        // race.
        auto* cups = CupManager::Instance();
        ASSERT_NE(cups, nullptr);
        cups->cups.front().SetProgress(race);
        ASSERT_EQ(cups->GetCurrentRaceNumber(), race);
        UIManager::Instance()->GetScreen<MainMenuScreen>()->Callback_OnPlayButtonClicked();
        ASSERT_TRUE(StepUntil([] { return *GameManager::GameStarted; }, 3000));
    }
    // A null screen counts as not current, so a failed GetScreen lookup cannot match an empty
    // current screen.
    static bool Current(const Trevant::UISystem::UIScreen* screen) {
        const UIManager* ui = UIManager::Instance();
        return screen && ui && ui->CurrentScreen() == screen;
    }
    // Any missing link from the player to its path follower gives 0, which keeps the helper usable
    // before a race has a racer.
    static float PlayerDistance() {
        const PlayerController* player = PlayerController::Instance();
        const auto* racer = player ? player->characterController.get() : nullptr;
        const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
        return follower ? follower->FollowerDistancePassed : 0.0f;
    }
};

TEST_F(AdBreakTest, FromHalfTheCourseTheBreakPausesGrantsThePrizeAndCountsTheRaceBackIn) {
    RaceWithTheBreakOn(3);
    UIManager* ui = UIManager::Instance();
    auto* adBreak = ui->GetScreen<ShortAdBreakScreen>();
    ASSERT_NE(adBreak, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Current(adBreak); }, 20000)) << "the break opens past half the course";
    const GameManager* game = GameManager::Instance();
    // Read right after the break opens. The lower bound proves that it waits for half the course,
    // the upper one that it does not open close to the finish.
    const float percent = game->GetPlayerProgressPercent(*PlayerController::Instance()->characterController);
    EXPECT_GE(percent, 50.0f);
    EXPECT_LT(percent, 80.0f);

    // The dial runs down while the race goes on; then the reel pauses the game.
    const float atOpen = PlayerDistance();
    // Half the dial's duration leaves it still running, so the distance gained here belongs to the
    // time before the pause.
    StepSeconds(adBreak->timerDuration * 0.5);
    EXPECT_GT(PlayerDistance(), atOpen) << "the race runs under the dial";
    // A time scale of 0 is the sign that the reel has taken over from the dial.
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 0.0f; }, 600));
    EXPECT_TRUE(PlayerController::Instance()->hasShownInterstitialMidLevel);
    ASSERT_EQ(static_cast<int>(adBreak->interstitialRewardItems.size()), adBreak->totalItemAmount);
    // With 30 cells, for example, the winner is index 25, and indexes 26 to 29 follow it on the
    // reel.
    EXPECT_EQ(adBreak->winningElement.get(), adBreak->interstitialRewardItems[adBreak->totalItemAmount - 5].get())
        << "the prize is the fifth cell from the end";
    const float paused = PlayerDistance();
    engine::ui::Button* tap = adBreak->tapToContinueButton.get();
    // Frames are still stepped while the race stands still, so the spin has to end and wake the
    // button without the race moving: the distance must match exactly, not roughly.
    ASSERT_TRUE(StepUntil([&] { return tap->interactable(); }, 600)) << "the tap button wakes once the spin has ended";
    EXPECT_EQ(PlayerDistance(), paused);

    // The prize, then the interstitial (the gate skips it in the grace period) and the countdown.
    const InterstitialScrollRewardItem& prize = *adBreak->winningElement;
    // Balances, prize type and amount are all read before the press, because the press sets off
    // the grant. With 100 coins and a prize of 20 coins, the later checks expect 120 coins and
    // unchanged gems; a prize of another type must leave both balances alone.
    const int coins = CurrencyManager::Instance()->GetBalance(CurrencyType::Coins);
    const int gems = CurrencyManager::Instance()->GetBalance(CurrencyType::Gems);
    const InterstitialRewardType type = prize.Type();
    const int amount = prize.Amount();
    tap->Press();
    auto* resume = ui->GetScreen<ResumeScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(resume); }, 600));
    const int coinsNow = CurrencyManager::Instance()->GetBalance(CurrencyType::Coins);
    const int gemsNow = CurrencyManager::Instance()->GetBalance(CurrencyType::Gems);
    EXPECT_EQ(coinsNow, coins + (type == InterstitialRewardType::Coins ? amount : 0));
    EXPECT_EQ(gemsNow, gems + (type == InterstitialRewardType::Gems ? amount : 0));
    // The countdown's last text is caught while it is still showing, to prove that the race does
    // not restart on \"GO!\" itself but only after that step.
    ASSERT_TRUE(StepUntil([&] { return resume->countDownText->text() == "GO!"; }, 600));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "paused until the last step has passed";
    EXPECT_EQ(PlayerDistance(), paused);
    auto* hud = ui->GetScreen<InGameScreen>();
    ASSERT_TRUE(StepUntil([&] { return Current(hud); }, 600));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Ten frames are enough to show movement, while the bound of 20 on the distance catches a race
    // that resumes somewhere other than where it stopped.
    StepFrames(10);
    EXPECT_GT(PlayerDistance(), paused) << "the race goes on from where it paused";
    EXPECT_NEAR(PlayerDistance(), paused, 20.0f);
}

TEST_F(AdBreakTest, RacesBeforeTheThirdNeverBreak) {
    RaceWithTheBreakOn(2);
    auto* adBreak = UIManager::Instance()->GetScreen<ShortAdBreakScreen>();
    // Runs the race until it is over, or for 20000 steps at most.
    StepUntil([] { return !*GameManager::GameStarted; }, 20000);
    EXPECT_FALSE(Current(adBreak));
    // The screen check sees only the end of the run. This flag, which the other test finds set
    // once the reel has paused the game, also catches a break that came and went during the race.
    EXPECT_FALSE(PlayerController::Instance()->hasShownInterstitialMidLevel);
}

}  // namespace
