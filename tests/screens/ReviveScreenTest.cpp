/*
 * Takes a racer from a fall to the revive screen and checks which offer is made, what a revive
 * spends and counts, and how the race is left when the offer is declined. A test sets balances and
 * flags, starts the race through the menu, falls, reads ShownOffer and taps by calling the
 * screen's button callback. Ads and the store belong to the shared kit and are scripted by the
 * test to succeed or fail. Their results reach the screen over later frames, so time is stepped
 * before the outcome is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Ads.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "race/FreeReviveManager.h"
#include "race/GemReviveManager.h"
#include "screens/ProgressBarView.h"
#include "screens/ReviveScreenFlowManager.h"
#include "shop/AdsController.h"
#include "shop/IAPShopManager.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

using Offer = ReviveScreen::Offer;
using Step = Trevant::Features::FTUE::Feature;

// Builds the revive screen's parts by hand and the managers it works with. The defaults set here
// lead a first fall to the video offer; tests change balances and flags from there.
class ReviveScreenTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        FeatureManager::Initialize([] { return 1; });  // the first race
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        // The steps are bits joined with |, given at level 0, so gem revives and skip its are open
        // in the first race without playing up to them.
        flow->FlowLevels = {{0, Step::GemRevive | Step::SkipIts}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        free = &CreateObject("FreeRevive").AddComponent<FreeReviveManager>();
        gems = &CreateObject("GemRevive").AddComponent<GemReviveManager>();
        CreateObject("AdsController").AddComponent<AdsController>();
        CreateObject("IAPShopManager").AddComponent<IAPShopManager>();
        KelmorTarvo::Kit().FinishInitialisation();
        // The first fall is offered a video, so a rewarded one has to be available.
        ads().SetRewardedAvailable(true);
        // When enabled, a free revive is offered on the first fall in place of the video. It is
        // therefore off unless a test turns it on.
        configuration->FreeRevive.Config().IsEnabled = false;

        countDown = &AddView<ProgressBarView>(revive->gameObject());
        countDown->fillBar = &CreateObject("Fill", &countDown->transform()).AddComponent<engine::ui::Image>();
        revive->reviveCountDown = countDown;
        revive->rvReviveButton = &Button("Video");
        revive->gemReviveButton = &Button("Gems");
        revive->freeReviveButton = &Button("Free");
        revive->gemReviveCostText = &CreateObject("Cost", &revive->transform()).AddComponent<engine::ui::TextLabel>();
        revive->inputBlocker = &CreateObject("Blocker", &revive->transform());
        // Starts inactive, so finding it active later shows that a pending purchase switched it
        // on.
        revive->inputBlocker->SetActive(false);
        revive->reviveScaleWave = &CreateObject("Wave", &revive->transform());
    }

    // Main menu, play and the countdown's own "GO!": a "GO!" given by hand would leave the
    // countdown to start the race a second time, resetting the revive counters.
    void StartRace() {
        OpenGame();
        game->GameStartBtn();
        // The limit ends the wait if the race never starts, and the assertion then reports it.
        ASSERT_TRUE(StepUntil([] { return *GameManager::GameStarted; }, 1000));
    }

    engine::GameObject& Button(const char* name) {
        engine::GameObject& object = CreateObject(name, &revive->transform());
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        return object;
    }

    static engine::kit::Ads& ads() { return KelmorTarvo::Kit().GetAds(); }

    // The revive screen is up one frame after the game over. A failed assertion in a helper like
    // this ends the helper alone, and the calling test runs on although it is marked as failed.
    void Fall() {
        player->GameOver(true);
        StepFrames(1);
        ASSERT_EQ(ui->CurrentScreen(), revive);
    }

    bool Revived() const { return ui->CurrentScreen() == hud && GameManager::GameStarted; }

    // Counts requests in the kit's call log by placement. Earlier calls stay in the log, so the
    // number adds up over several races within a test.
    int InterstitialsAsked(const std::string& placement) const {
        int n = 0;
        for (const auto& call : ads().Calls())
            if (call.kind == engine::kit::AdCall::Kind::Interstitial && call.placement == placement) ++n;
        return n;
    }

    // Borrowed pointers to components that SetUp creates in the world; the tests do not delete
    // them.
    CurrencyManager* wallet = nullptr;
    FreeReviveManager* free = nullptr;
    GemReviveManager* gems = nullptr;
    ProgressBarView* countDown = nullptr;
};

// Each path from a fall: the offer shown, the tap, and what the revive spent and counted.
enum class Path { Free, Video, SkipIt, SecondFallGems };
struct PathCase {
    const char* name;
    Path path;
    Offer offer;
    // Balances and counters as they must be after the last revive. revivesCounted includes gem
    // revives, while a free revive adds to freeCounted alone.
    int skipItsLeft, gemsLeft, revivesCounted, gemRevivesCounted, freeCounted;
};

// Adds the PathCase parameter to the existing fixture, which lets TEST_P run the same test body
// once per row.
class RevivePathTest : public ReviveScreenTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RevivePathTest, TheOfferRevivesAndCounts) {
    const PathCase& c = GetParam();
    configuration->FreeRevive.Config().IsEnabled = c.path == Path::Free;
    wallet->SetBalance(CurrencyType::Gems, 10, Tracking::TransactionPlacement::Null);
    // Only the SkipIt path owns a skip it. The screen still shows the Video offer and the same
    // button is tapped, but the skip it is spent and no video plays.
    wallet->SetBalance(CurrencyType::SkipIts, c.path == Path::SkipIt ? 1 : 0, Tracking::TransactionPlacement::Null);
    StartRace();
    StepSeconds(1.0);
    // Taken before any fall, so that the check at the end measures the videos of this test by
    // difference.
    const int videosBefore = ads().RewardedVideosShown();
    // Gems are offered once the race's video revive has been used, so this path spends a video on
    // a first fall. The scripted video takes 0.5 s and the 1 s step outlasts it.
    if (c.path == Path::SecondFallGems) {
        Fall();
        ads().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.5});
        revive->Callback_OnReviveButtonClicked();
        StepSeconds(1.0);
        ASSERT_TRUE(Revived());
        StepSeconds(1.0);
    }
    Fall();
    EXPECT_EQ(revive->ShownOffer(), c.offer);
    switch (c.offer) {
        case Offer::Free: revive->Callback_OnFreeReviveButtonClicked(); break;
        case Offer::Gems:
            EXPECT_EQ(revive->gemReviveCostText->text(), "3");
            revive->Callback_OnGemReviveButtonClicked();
            break;
        // Serves the video and the skip it paths alike. The script goes unused when a skip it
        // pays, as the video count of 0 below confirms.
        default:
            ads().ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.5});
            revive->Callback_OnReviveButtonClicked();
            break;
    }
    StepSeconds(1.0);
    EXPECT_TRUE(Revived());
    // The gems path also counts one video here, the one that paid for its first fall.
    EXPECT_EQ(ads().RewardedVideosShown() - videosBefore,
              (c.path == Path::Video || c.path == Path::SecondFallGems) ? 1 : 0);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::SkipIts), c.skipItsLeft);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), c.gemsLeft);
    EXPECT_EQ(gems->NumberOfReviveUsed(), c.revivesCounted);
    EXPECT_EQ(gems->NumberOfGemReviveUsed(), c.gemRevivesCounted);
    EXPECT_EQ(free->NumberOfFreeReviveUsed(), c.freeCounted);
}

// The gems row traced: a video revive and then a gem revive make 2 revives, 1 of them by gems, and
// 10 gems less the price of 3 leave 7. The lambda turns each row's name into the test's suffix,
// which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Paths, RevivePathTest,
                         ::testing::Values(PathCase{"free", Path::Free, Offer::Free, 0, 10, 0, 0, 1},
                                           PathCase{"video", Path::Video, Offer::Video, 0, 10, 1, 0, 0},
                                           PathCase{"skipit", Path::SkipIt, Offer::Video, 0, 10, 1, 0, 0},
                                           PathCase{"gems", Path::SecondFallGems, Offer::Gems, 0, 7, 2, 1, 0}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(ReviveScreenTest, AFailedVideoOffersGemsAtTheBasePriceWithoutACountdown) {
    StartRace();
    StepSeconds(1.0);
    Fall();
    // The video fails after 0.1 s, well inside the second stepped below, so the screen has moved
    // on to its next offer by then.
    ads().ScriptRewarded({engine::kit::RewardedOutcome::Failed, 0.1});
    revive->Callback_OnReviveButtonClicked();
    StepSeconds(1.0);
    EXPECT_EQ(revive->ShownOffer(), Offer::Gems);
    EXPECT_EQ(revive->gemReviveCostText->text(), "3");
    // No countdown runs: long past its duration the offer still stands.
    StepSeconds(ReviveScreen::ReviveCountDownDuration() + 2.0);
    EXPECT_EQ(ui->CurrentScreen(), revive);
    // The race has not been left, so no interstitial was asked for.
    EXPECT_EQ(InterstitialsAsked("after_death"), 0);
}

TEST_F(ReviveScreenTest, DecliningLeavesThroughTheInterstitialToTheMainMenu) {
    StartRace();
    StepSeconds(1.0);
    Fall();
    EXPECT_EQ(revive->ShownOffer(), Offer::Video);
    // The countdown's end declines.
    StepSeconds(ReviveScreen::ReviveCountDownDuration() + 3.0);
    EXPECT_EQ(InterstitialsAsked("after_death"), 1);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
    // Declining uses up nothing: the revive count stays at 0.
    EXPECT_EQ(gems->NumberOfReviveUsed(), 0);

    // The restart button declines the same way.
    game->GameStartBtn();
    ASSERT_TRUE(StepUntil([] { return *GameManager::GameStarted; }, 1000));
    StepSeconds(1.0);
    Fall();
    revive->Callback_OnRestartButtonClicked();
    StepSeconds(3.0);
    // The log still holds the first race's request, so the second decline brings the count to 2.
    EXPECT_EQ(InterstitialsAsked("after_death"), 2);
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
}

TEST_F(ReviveScreenTest, WithoutGemsTheShopIsAskedAndAFailedPurchaseRestartsTheCountdown) {
    wallet->SetBalance(CurrencyType::Gems, 0, Tracking::TransactionPlacement::Null);
    StartRace();
    StepSeconds(1.0);
    gems->IncrementNumberOfReviveUsed();  // the race's video revive is used
    Fall();
    ASSERT_EQ(revive->ShownOffer(), Offer::Gems);
    auto& store = KelmorTarvo::Kit().GetStore();
    // The store is reported ready before the tap, so that the tap can open a purchase.
    store.ReportReady();

    revive->Callback_OnGemReviveButtonClicked();
    // Asserted rather than expected, because the next line dereferences the optional.
    ASSERT_TRUE(store.PendingPurchase().has_value());
    EXPECT_EQ(*store.PendingPurchase(), "smallgems");
    // While the purchase is pending, input is blocked and the wave is hidden. Both are undone one
    // frame after the purchase fails.
    EXPECT_TRUE(revive->inputBlocker->activeSelf());
    EXPECT_FALSE(revive->reviveScaleWave->activeSelf());
    EXPECT_TRUE(store.FailPendingPurchase(engine::kit::PurchaseFailureReason::UserCancelled));
    StepFrames(1);
    EXPECT_FALSE(revive->inputBlocker->activeSelf());
    EXPECT_TRUE(revive->reviveScaleWave->activeSelf());
    EXPECT_EQ(ui->CurrentScreen(), revive);

    // The offer stands again: the bought gems (the shop's grant) pay the revive a second later.
    revive->Callback_OnGemReviveButtonClicked();
    ASSERT_TRUE(store.PendingPurchase().has_value());
    EXPECT_TRUE(store.CompletePendingPurchase());
    // Two frames are too few for the revive, which waits about a second after the purchase. The
    // 1.5 s below cover that wait.
    StepFrames(2);
    EXPECT_EQ(ui->CurrentScreen(), revive);
    StepSeconds(1.5);
    EXPECT_TRUE(Revived());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 47) << "the 50 gems of the pack, less the revive";
    EXPECT_EQ(gems->NumberOfGemReviveUsed(), 1);
}

TEST_F(ReviveScreenTest, TheFailedPurchaseCountdownEndLeavesTheRace) {
    wallet->SetBalance(CurrencyType::Gems, 0, Tracking::TransactionPlacement::Null);
    StartRace();
    StepSeconds(1.0);
    // Raised by hand so that the fall leads to the gem offer without playing a video first.
    gems->IncrementNumberOfReviveUsed();
    Fall();
    auto& store = KelmorTarvo::Kit().GetStore();
    store.ReportReady();
    revive->Callback_OnGemReviveButtonClicked();
    store.FailPendingPurchase(engine::kit::PurchaseFailureReason::PaymentDeclined);
    // The failed purchase starts the countdown again. The extra 3 s cover the interstitial and the
    // way back to the main menu.
    StepSeconds(ReviveScreen::ReviveCountDownDuration() + 3.0);
    EXPECT_EQ(InterstitialsAsked("after_death"), 1);
    EXPECT_EQ(ui->CurrentScreen(), mainMenu);
}

TEST_F(ReviveScreenTest, TheNoThanksLabelIsChangedAndLogged) {
    // SetUp does not add this component, so the test attaches it and wires its label itself.
    auto& flow = revive->gameObject().AddComponent<ReviveScreenFlowManager>();
    flow.noThanksButtonText = &CreateObject("NoThanks", &revive->transform()).AddComponent<engine::ui::TextLabel>();
    flow.ChangeNoThanksButtonText("Skip");
    EXPECT_EQ(flow.noThanksButtonText->text(), "Skip");
    EXPECT_TRUE(log().Contains("Revive no thanks button text changed to Skip"));
}

}  // namespace
}  // namespace race_testing
