/*
 * Plays whole endless runs on the fixture and checks what the results screen then shows and pays.
 * SetUp creates the wallet, the run's coin counters and the ads, then builds the screen's widgets
 * by hand; the tests end a run, step game time and read labels, active flags and the balance. The
 * stored best score decides whether a run counts as a new best, so tests that depend on it write
 * it before each run. The run's coins wait in totalRaceCoinAmount until a button pays them out and
 * sets it to zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/ftue/FlowController.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "modes/EndlessModeHUD.h"
#include "modes/Leaderboard.h"
#include "modes/LeaguesManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "racers/PlayerController.h"
#include "screens/VictoryScreenReworkManager.h"
#include "shop/AdsController.h"
#include "tests/modes/EndlessFixture.h"

namespace {

using modes_testing::EndlessFixture;
using Trevant::Features::EndlessMode::EndlessLeaderboardScreen;
using Trevant::Features::EndlessMode::EndlessModeManager;

// The endless results: the HUD texts, the board's branch, the count-up of the run's coins and
// the ways the coins are paid.
class EndlessResultsTest : public EndlessFixture {
protected:
    // The base set-up has to run first: it creates endlessLeaderboard, which BuildScreen
    // dereferences, and the object helpers used here work on its scene.
    void SetUp() override {
        EndlessFixture::SetUp();
        FeatureManager::Initialize([] { return 1; });
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        gold = &CreateObject("Gold").AddComponent<VictoryScreenReworkManager>();
        CreateObject("AdsController").AddComponent<AdsController>();
        KelmorTarvo::Kit().FinishInitialisation();
        KelmorTarvo::Kit().GetAds().SetRewardedAvailable(true);
        BuildScreen(*endlessLeaderboard);
    }

    // No caller passes false for active, so the whole widget tree starts switched on. A later
    // check that something is not shown therefore proves that it was switched off, not that it was
    // never switched on.
    engine::GameObject& Child(const std::string& name, engine::GameObject& parent, bool active = true) {
        engine::GameObject& object = CreateObject(name, &parent.transform());
        object.AddComponent<engine::ui::RectTransform>();
        object.SetActive(active);
        return object;
    }
    // Each label sits on an object of its own, so hiding a label's game object leaves its siblings
    // visible.
    engine::ui::TextLabel& Label(const std::string& name, engine::GameObject& parent) {
        return Child(name, parent).AddComponent<engine::ui::TextLabel>();
    }

    // Wires by hand the references that the screen, the board and the HUD work through. It must
    // run once per screen, because it adds components to the screen's own object. The board and
    // the HUD are also kept in the fixture's fields, so tests can read their state directly.
    void BuildScreen(EndlessLeaderboardScreen& screen) {
        engine::GameObject& object = screen.gameObject();
        auto& layout = object.AddComponent<Kelmor::Meta::LeaderboardLayout>();
        Kelmor::Meta::LeaderboardRankData data;
        data.configName = "ENDLESS";
        data.playerStartRank = 10000;
        // The layout gets its rank data before the board is given the layout, so the board never
        // holds one without ranks.
        layout.SetRankData(data);
        board = &object.AddComponent<Kelmor::Meta::Leaderboard>();
        board->_layout = &layout;
        screen.endlessLeaderboard = board;
        hud = &Child("HUD", object).AddComponent<EndlessModeHUD>();
        hud->_currentScoreText = &Label("Current", hud->gameObject());
        hud->_bestScoreText = &Label("Best", hud->gameObject());
        hud->_newHighScoreText = &Label("NewBest", hud->gameObject());
        screen.endlessModeHUD = hud;
        screen.highScoreText = &Child("HighScore", object);
        screen.yourScoreText = &Child("YourScore", object);
        screen.topConfettiFxObject = &Child("Confetti", object);
        screen.rayEffect = &Child("Ray", object);
        engine::GameObject& back = Child("Back", object);
        back.AddComponent<engine::ui::Image>();
        screen.backButton = &back.AddComponent<engine::ui::Button>();
        screen.continueButtons = &Child("Continue", object);
        engine::GameObject& doubleReward = Child("Double", object);
        doubleReward.AddComponent<engine::ui::Image>();
        screen.doubleRewardButton = &doubleReward.AddComponent<engine::ui::Button>();
        screen.doubleRewardAmount = &Label("Amount", doubleReward);
        screen.totalRewardObject = &Child("Total", object);
        screen.totalRewardAmount = &Label("Amount", *screen.totalRewardObject);
        // The score line is one object with two parts that can be hidden separately: the label,
        // and a parent around the amount. The tests check both parts as well as the whole line.
        engine::GameObject& info = Child("Info", object);
        screen.scoreInfoRectTransform = info.GetComponent<engine::ui::RectTransform>();
        screen.scoreInfoLabelText = &Label("Label", info);
        screen.scoreInfoAmountParentObject = &Child("AmountParent", info);
        screen.scoreInfoAmountText = &Label("Amount", *screen.scoreInfoAmountParentObject);
    }

    // A run of a few seconds ended with the given coins by source (set after the countdown's reset).
    void FinishRun(int collected, int kills, int glide, int landing) {
        // Returns void because gtest's fatal assertions need that. Two seconds of running give the
        // run a distance above zero, and the counters are overwritten just before the finish, so
        // coins picked up on the way can't upset the sums the tests expect.
        PlayEndless();
        StepSeconds(2.0);
        gold->collectedGold = collected;
        gold->earnedKillGold = kills;
        gold->earnedGlideGold = glide;
        gold->earnedLandingGold = landing;
        endless->FinishEndlessRace();
        ASSERT_EQ(ui->CurrentScreen(), endlessLeaderboard);
    }

    static std::string Text(const engine::Ref<engine::ui::TextLabel>& label) { return label->text(); }
    // A null object counts as not shown. activeSelf looks at the object's own flag only, so a
    // child of a hidden parent still counts as shown.
    bool Shown(const engine::GameObject* object) const { return object && object->activeSelf(); }
    int Coins() const { return wallet->GetBalance(CurrencyType::Coins); }

    CurrencyManager* wallet = nullptr;
    VictoryScreenReworkManager* gold = nullptr;
    Kelmor::Meta::Leaderboard* board = nullptr;
    EndlessModeHUD* hud = nullptr;
};

// Three runs in one test, told apart by the best score in the store. Finishing a better run saves
// its score there, so the second and third runs must write their own starting value first.
TEST_F(EndlessResultsTest, ANewBestClimbsTheBoardAndAPlainRunShowsTheBestWithoutAClimb) {
    // First run, best 0: the HUD never shows the badge, the screen takes the new-best branch.
    PlayEndless();
    StepSeconds(2.0);
    hud->UpdateCurrentScoreText();
    EXPECT_FALSE(hud->_newHighScoreText->gameObject().activeSelf());
    // Read before the finish, because finishing clears the run. The board works in scaled whole
    // numbers, a third of the distance rounded down, hence GetScoreScaled in the check of shownTo.
    const float first = endless->CurrentScore();
    endless->FinishEndlessRace();
    EXPECT_EQ(board->shownFrom, 0);
    EXPECT_EQ(board->shownTo, EndlessModeManager::GetScoreScaled(first));
    EXPECT_TRUE(Shown(endlessLeaderboard->highScoreText.get()));
    EXPECT_FALSE(Shown(endlessLeaderboard->yourScoreText.get()));
    EXPECT_TRUE(Shown(endlessLeaderboard->topConfettiFxObject.get()));

    // A stored best far ahead: shown at the best, no climb, the plain label.
    const float best = 9000.0f;
    // The store holds the raw distance while the HUD and the board show the scaled one: 9000 / 3 =
    // 3000. Equal from and to values mean that there is no climb.
    engine::storage::KeyValueStore::SetFloat(EndlessModeManager::BestScoreKey, best);
    PlayEndless();
    StepSeconds(2.0);
    hud->UpdateBestScoreText();
    EXPECT_EQ(Text(hud->_bestScoreText), EndlessModeManager::FormatScore(3000.0f));
    EXPECT_TRUE(hud->_bestScoreText->gameObject().activeSelf());
    endless->FinishEndlessRace();
    EXPECT_EQ(board->shownFrom, 3000);
    EXPECT_EQ(board->shownTo, 3000);
    EXPECT_FALSE(Shown(endlessLeaderboard->highScoreText.get()));
    EXPECT_TRUE(Shown(endlessLeaderboard->yourScoreText.get()));
    EXPECT_FALSE(Shown(endlessLeaderboard->rayEffect.get()));
    // The board needs a few frames after opening before its rank logic has a step to look at.
    StepFrames(3);
    EXPECT_EQ(board->_layout->rankLogic.RankStep() > 0, true) << "a plain run drops a few ranks as written";
    EXPECT_FALSE(board->_layout->rankLogic.RankUp());

    // A stored best that the run passes: the badge and the stored best in the HUD.
    engine::storage::KeyValueStore::SetFloat(EndlessModeManager::BestScoreKey, 3.0f);
    // The stored 3 scales to 1, and two seconds of running pass it easily. The best-score label
    // still carries its text at first; it is hidden only once UpdateBestScoreText compares it with
    // the running score.
    PlayEndless();
    StepSeconds(2.0);
    hud->UpdateCurrentScoreText();
    EXPECT_TRUE(hud->_newHighScoreText->gameObject().activeSelf());
    EXPECT_EQ(Text(hud->_bestScoreText), EndlessModeManager::FormatScore(1.0f));
    EXPECT_EQ(Text(hud->_currentScoreText), EndlessModeManager::FormatScaledScore(endless->CurrentScore()));
    hud->UpdateBestScoreText();
    EXPECT_FALSE(hud->_bestScoreText->gameObject().activeSelf()) << "the run is past the best";
}

// A new best earns the league XP of a new endless best, rising from the high-score label, once the
// first-time flow has reached the leagues; a plain run earns none.
TEST_F(EndlessResultsTest, ANewBestEarnsTheLeagueXpOnceTheLeaguesAreReachedAndAPlainRunNone) {
    using namespace Trevant::Features;
    engine::GameObject& leaguesObject = CreateObject("LeaguesManager");
    // The object stays inactive until the configuration is set, so the manager never becomes
    // active without one.
    leaguesObject.SetActive(false);
    auto& leagues = leaguesObject.AddComponent<Leagues::LeaguesManager>();
    leagues.configuration = std::make_shared<Leagues::LeaguesConfiguration>(Leagues::LeaguesConfiguration::Load());
    leaguesObject.SetActive(true);
    auto& flow = CreateObject("Flow").AddComponent<FTUE::FlowController>();
    const int xpPerBest = leagues.Configuration().XpRewards.NewEndlessHighscore;
    // With an award of zero the rows that earn XP and those that don't would look the same.
    ASSERT_GT(xpPerBest, 0);
    engine::Transform* origin = nullptr;
    // The subscription has to stay alive for the whole test. It remembers the transform passed
    // with the latest XP change and ignores the other currencies.
    const engine::Subscription heard =
        wallet->CurrencyBalanceChanged.Subscribe([&origin](CurrencyType type, int, engine::Transform* from) {
            if (type == CurrencyType::XP) origin = from;
        });
    struct Row {
        const char* name;
        float storedBest;
        bool leaguesReached;
        int xp;
    };
    // The first and third rows differ in the stored best, the first and second in whether the
    // leagues are reached, so each condition is shown to block the award by itself.
    for (const Row& row : {Row{"new best", 0.0f, true, xpPerBest}, Row{"new best before the leagues", 0.0f, false, 0},
                           Row{"plain run", 9000.0f, true, 0}}) {
        SCOPED_TRACE(row.name);
        auto levels = std::make_shared<FTUE::FlowConfiguration>();
        levels->FlowLevels = {{-1000, row.leaguesReached ? FTUE::Feature::Leagues : FTUE::Feature::None}};
        flow.SetFlowConfiguration(levels);
        // Best score and XP are both set anew for each row. Otherwise the second row would start
        // with the first row's saved best and its XP, and its expected 0 would fail.
        engine::storage::KeyValueStore::SetFloat(EndlessModeManager::BestScoreKey, row.storedBest);
        wallet->SetBalance(CurrencyType::XP, 0, Tracking::TransactionPlacement::Null);
        // Cleared after SetBalance, so that a change raised by the reset itself isn't taken for
        // the run's award.
        origin = nullptr;
        FinishRun(0, 0, 0, 0);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), row.xp);
        if (row.xp) {
            const auto transactions = KelmorTarvo::Kit().GetAnalytics().EventsOfKind("item_transaction");
            ASSERT_FALSE(transactions.empty());
            EXPECT_EQ(transactions.back()->line["placement"], "endless_level_end");
            EXPECT_EQ(transactions.back()->line["nbUnits"], xpPerBest);
            EXPECT_EQ(origin, &endlessLeaderboard->highScoreText->transform());
        }
        // 5.5 s is past the last timed step of the screen, the choice at 5.0 s, so an award
        // repeated by a later step would show up here.
        StepSeconds(5.5);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), row.xp) << "earned once, at the opening";
    }
}

TEST_F(EndlessResultsTest, TheCoinsAreCountedUpBySourceOnTheirTimes) {
    // 12 picked up, 5 for kills, 3 for glide and 4 for landing make 24. The steps below stop
    // shortly before or after each event, so moving a delay in the screen means moving them too.
    FinishRun(12, 5, 3, 4);
    EXPECT_FALSE(Shown(endlessLeaderboard->totalRewardObject.get()));
    StepSeconds(1.45);
    EXPECT_FALSE(Shown(endlessLeaderboard->totalRewardObject.get()));
    StepSeconds(0.1);
    // At 1.5 s: the total shows the picked-up coins and the offer twice the whole run.
    EXPECT_TRUE(Shown(endlessLeaderboard->totalRewardObject.get()));
    EXPECT_EQ(endlessLeaderboard->totalRaceCoinAmount, 24);
    EXPECT_EQ(Text(endlessLeaderboard->totalRewardAmount), "12");
    EXPECT_EQ(Text(endlessLeaderboard->doubleRewardAmount), "48");
    // The offer's text is already filled in while its button is still hidden; the button follows
    // at 3.0 s.
    EXPECT_FALSE(endlessLeaderboard->doubleRewardButton->gameObject().activeSelf());
    // 0.5 s later the knock-out line, counted from 12 to 17 over 0.25 s.
    StepSeconds(0.55);
    EXPECT_EQ(Text(endlessLeaderboard->scoreInfoAmountText), "+5");
    // The number in the label is not the coin amount. FinishRun sets only the kill coins, so the
    // label reads 0 beside +5.
    EXPECT_EQ(Text(endlessLeaderboard->scoreInfoLabelText), "0 KILL:");
    // About 2.1 s after the opening, the count that began at 2.0 s is under half done, so the
    // value lies strictly between its two ends.
    const int counting = std::stoi(Text(endlessLeaderboard->totalRewardAmount));
    EXPECT_GT(counting, 12);
    EXPECT_LT(counting, 17);
    StepSeconds(0.25);
    EXPECT_EQ(Text(endlessLeaderboard->totalRewardAmount), "17");
    // Then the landing line (glide and landing together) after the 0.5 s pause.
    StepSeconds(0.55);
    EXPECT_EQ(Text(endlessLeaderboard->scoreInfoAmountText), "+7");
    EXPECT_EQ(Text(endlessLeaderboard->scoreInfoLabelText), "LANDING BONUS:");
    // The landing line starts at about 2.75 s and counts from 17 to 24 in 0.25 s. This step ends
    // at about 3.2 s, past both that count and the arrival of the double reward.
    StepSeconds(0.3);
    EXPECT_EQ(Text(endlessLeaderboard->totalRewardAmount), "24");
    // The double reward at 3.0 s, the choice at 5.0 s.
    EXPECT_TRUE(endlessLeaderboard->doubleRewardButton->gameObject().activeSelf());
    EXPECT_FALSE(Shown(endlessLeaderboard->continueButtons.get()));
    StepSeconds(2.0);
    EXPECT_TRUE(Shown(endlessLeaderboard->continueButtons.get()));
    EXPECT_FALSE(endlessLeaderboard->scoreInfoRectTransform->gameObject().activeSelf());
    EXPECT_EQ(Coins(), 0) << "nothing is paid before a button";

    // Leave pays the run once, then the board's Next.
    endlessLeaderboard->Callback_OnLeaveEndlessModeButtonClicked();
    EXPECT_EQ(Coins(), 24);
    // The zeroed amount is what keeps a later button from paying the same run twice.
    EXPECT_EQ(endlessLeaderboard->totalRaceCoinAmount, 0);
    StepSeconds(1.6);
    EXPECT_EQ(Coins(), 24);
}

TEST_F(EndlessResultsTest, OnlyPickedUpCoinsShowAtOnceWithoutAScoreLine) {
    // With the other sources at zero, 3.55 s passes the times at which the kill and landing lines
    // would have come, and the total must still read 12.
    FinishRun(12, 0, 0, 0);
    StepSeconds(1.55);
    EXPECT_EQ(Text(endlessLeaderboard->totalRewardAmount), "12");
    StepSeconds(2.0);
    EXPECT_EQ(Text(endlessLeaderboard->totalRewardAmount), "12");
    EXPECT_FALSE(endlessLeaderboard->scoreInfoLabelText->gameObject().activeSelf());
    EXPECT_FALSE(endlessLeaderboard->scoreInfoAmountParentObject->activeSelf());
}

TEST_F(EndlessResultsTest, TheDoubleRewardReplacesThePlainPayout) {
    // The run is worth 10 + 2 = 12, so the double reward pays 24. Paying the plain amount as well
    // would give 36.
    FinishRun(10, 2, 0, 0);
    StepSeconds(3.1);
    // A video not watched changes nothing.
    endlessLeaderboard->OnDoubleRewardRVWatched(false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(endlessLeaderboard->doubleRewardButton->gameObject().activeSelf());
    endlessLeaderboard->Callback_OnDoubleRewardButtonClicked();
    // The click goes through the ads, so the payout takes some frames. If it never comes, the wait
    // runs out and the balance check below fails on 0.
    StepUntil([this] { return Coins() != 0; }, 1000);
    EXPECT_EQ(Coins(), 24);
    EXPECT_FALSE(endlessLeaderboard->doubleRewardButton->gameObject().activeSelf());
    EXPECT_EQ(endlessLeaderboard->totalRaceCoinAmount, 0);
    // Replay now restarts at once and pays nothing more.
    endlessLeaderboard->Callback_OnPlayAgainButtonClicked();
    // The level unloads within the click itself, without the delay of a count-up or a payout, and
    // then loads again over the following frames.
    EXPECT_FALSE(level->IsLoaded());
    EXPECT_TRUE(StepUntil([this] { return level->IsLoaded() && !endless->Tubes().empty(); }, 400));
    EXPECT_EQ(Coins(), 24);
}

TEST_F(EndlessResultsTest, APickUpAddsToTheRunsCoinsWithoutCreditingTheWallet) {
    // No time is stepped between "GO!" and the pick-up, so the counter holds exactly these 3
    // coins. The wallet stays at 0 because coins are paid only from the results screen.
    PlayEndless();
    PlayerController::Instance()->CoinCollect(3);
    EXPECT_EQ(gold->collectedGold, 3);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
