/*
 * Checks the league ladder from its XP curve to the rewards it pays. LeaguesConfiguration turns
 * units of XP into numbered steps, each a new rank or a reward; LeaguesManager follows the
 * wallet's XP balance, stores the rank and step it has reached, and lists the steps that are
 * reached but not yet played out. CompleteStep, or PayReward once the reward is credited, takes a
 * step off that list for good. Tests move the balance with SetXp and call Start again to act out a
 * restart on the same store.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/LeaguesHelper.h"
#include "modes/LeaguesManager.h"
#include "platform/json/Json.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/CultureInfo.h"
#include "tests/modes/LeaguesFixture.h"

namespace {

using namespace Trevant::Features::Leagues;
using engine::storage::KeyValueStore;
using Trevant::Features::FTUE::Feature;
using Trevant::Features::FTUE::FlowConfiguration;
using Trevant::Features::FTUE::FlowController;
using Tracking::TransactionPlacement;

// The default ladder on an in-memory store, with the designer's ranks.
class LeaguesLadderTest : public LeaguesWorldTest {
protected:
    // The base goes first: the store, the features and the wallet must exist before a manager
    // starts.
    void SetUp() override {
        LeaguesWorldTest::SetUp();
        Start();
    }

    // A start of the game on the same store.
    void Start() {
        // A second call first destroys the old manager and lets a frame pass, so two of them do
        // not follow the wallet at once. The wallet and the store are kept.
        if (leagues) engine::Object::Destroy(&leagues->gameObject());
        StepFrames();
        engine::GameObject& object = CreateObject("LeaguesManager");
        // Kept inactive until the configuration is set, so that the manager wakes with its ladder
        // in place.
        object.SetActive(false);
        leagues = &object.AddComponent<LeaguesManager>();
        leagues->configuration = std::make_shared<LeaguesConfiguration>(LeaguesConfiguration::Load());
        object.SetActive(true);
        StepFrames();
    }

    void SetXp(int xp) {
        // The wallet takes differences, not totals, so it is emptied and then refilled. Listeners
        // may see a balance of 0 in between. Steps already played out keep their flags.
        wallet->RemoveBalance(CurrencyType::XP, wallet->GetBalance(CurrencyType::XP), TransactionPlacement::cheat);
        if (xp > 0) wallet->AddBalance(CurrencyType::XP, xp, TransactionPlacement::cheat);
    }

    void UnlockLeagues(bool unlocked) {
        auto flow = std::make_shared<FlowConfiguration>();
        flow->FlowLevels = {{-1000, unlocked ? Feature::Leagues : Feature::None}};
        FlowController* controller = FlowController::Instance();
        // The controller from an earlier call is used again; a test may lock and unlock in turn.
        if (!controller) controller = &CreateObject("Flow").AddComponent<FlowController>();
        controller->SetFlowConfiguration(flow);
    }

    // Steps reached by XP but not yet played out, in the order the manager lists them.
    std::vector<int> PendingIndices() const {
        std::vector<int> list;
        for (const StepPtr& step : leagues->CompletedSteps()) list.push_back(step->Index);
        return list;
    }

    LeaguesManager* leagues = nullptr;
};

TEST_F(LeaguesLadderTest, TheDefaultLadder) {
    const auto& steps = leagues->Steps();
    ASSERT_EQ(steps.size(), 45u);
    int ranks = 0;
    for (const StepPtr& step : steps) ranks += step->IsRankStep() ? 1 : 0;
    // 27 rank steps leave 18 reward steps of the 45.
    EXPECT_EQ(ranks, 27);
    EXPECT_EQ(steps.back()->RankId, "rank_27");
    EXPECT_EQ(steps.back()->TotalXpRequired, 37740);
    EXPECT_EQ(leagues->Configuration().GetTotalXpRequired(), 37740);

    const auto units = LeaguesConfiguration::CurveUnitsXp(LeaguesRemoteConfig{});
    // These ten units make the first five steps: 150 + 160 = 310, then 160, 160 + 160 = 320, 170 +
    // 170 = 340 and 3 * 180 = 540.
    EXPECT_EQ(std::vector<int>(units.begin(), units.begin() + 10),
              (std::vector<int>{150, 160, 160, 160, 160, 170, 170, 180, 180, 180}));
    EXPECT_EQ(units.back(), 890);

    struct Row {
        int index;
        const char* rank;
        RewardType type;
        int amount, iteration, xp, total;
    };
    // The last column is the running sum of XP: 310 + 160 = 470. The iteration counts earlier
    // rewards of the same type, so step 8, the second coin reward, has 1 and pays 600 * 1.25 =
    // 750.
    const Row rows[] = {
        {1, "", RewardType::Coins, 600, 0, 310, 310},    {2, "rank_1", RewardType::None, 0, 0, 160, 470},
        {3, "", RewardType::Gems, 15, 0, 320, 790},      {4, "rank_2", RewardType::None, 0, 0, 340, 1130},
        {5, "rank_3", RewardType::None, 0, 0, 540, 1670}, {6, "", RewardType::CardPack, 15, 0, 380, 2050},
        {7, "rank_4", RewardType::None, 0, 0, 190, 2240}, {8, "", RewardType::Coins, 750, 1, 400, 2640},
        {9, "rank_5", RewardType::None, 0, 0, 410, 3050}, {10, "rank_6", RewardType::None, 0, 0, 650, 3700},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        // Index counts from 1, the vector from 0.
        const LeaguesStepData& step = *steps[row.index - 1];
        EXPECT_EQ(step.Index, row.index);
        EXPECT_EQ(step.RankId, row.rank);
        EXPECT_EQ(step.RewardType(), row.type);
        EXPECT_EQ(step.RewardAmount(), row.amount);
        EXPECT_EQ(step.RewardIteration, row.iteration);
        EXPECT_EQ(step.XpRequired, row.xp);
        EXPECT_EQ(step.TotalXpRequired, row.total);
        // The rank number is what follows the five characters of "rank_"; a reward step has rank
        // -1.
        EXPECT_EQ(step.GetRank(), *row.rank ? std::stoi(std::string(row.rank).substr(5)) : -1);
    }
    // Every league the ladder reaches has its designer data.
    for (const StepPtr& step : steps)
        if (step->IsRankStep()) {
            EXPECT_NE(leagues->Configuration().GetRankData(step->RankId), nullptr) << step->RankId;
        }
    // rank_0 is held before any step is reached, so no step names it and it is checked apart.
    EXPECT_NE(leagues->Configuration().GetRankData("rank_0"), nullptr);
}

TEST_F(LeaguesLadderTest, RewardAmountsByIteration) {
    // The factor applies once per iteration and the result is rounded to tens: 600 * 1.25 * 1.25 =
    // 937.5 gives 940.
    const LeaguesRewardData coins{RewardType::Coins, 600, 1.25f, 0};
    // With factor 1 the last field is added per iteration: 15 + 2 * 15 = 45, which is not rounded
    // to tens.
    const LeaguesRewardData gems{RewardType::Gems, 15, 1.0f, 15};
    std::vector<int> c, g;
    for (int i = 0; i < 6; ++i) {
        c.push_back(coins.GetAmount(i));
        g.push_back(gems.GetAmount(i));
    }
    EXPECT_EQ(c, (std::vector<int>{600, 750, 940, 1170, 1460, 1830}));
    EXPECT_EQ(g, (std::vector<int>{15, 30, 45, 60, 75, 90}));
    EXPECT_EQ((LeaguesRewardData{RewardType::Coins, 605, 1.25f, 0}.GetAmount(0)), 605) << "iteration 0 is not rounded";
    // Factor 1 and no addition: the fourth pack reward is as large as the first.
    EXPECT_EQ((LeaguesRewardData{RewardType::CardPack, 15, 1.0f, 0}.GetAmount(3)), 15);
}

TEST_F(LeaguesLadderTest, PatternAndRemoteTexts) {
    LeaguesRemoteConfig record;
    record.Pattern = {1, 0, 0};  // 30 ranks; the last two units of each three carry on, the last two dropped
    const auto steps = LeaguesConfiguration::InitializeSteps(record, {});
    ASSERT_EQ(steps.size(), 30u);
    const auto units = LeaguesConfiguration::CurveUnitsXp(record);
    int total = 0;
    // The 30th rank sits on unit 88 (1 + 29 * 3). The two units after it have no later step to
    // carry them, so they are left out of the total.
    for (int i = 0; i < 88; ++i) total += units[i];
    EXPECT_EQ(steps.back()->TotalXpRequired, total);
    // The second step pays for the two empty units before it as well as its own.
    EXPECT_EQ(steps[1]->XpRequired, units[1] + units[2] + units[3]);

    LeaguesConfiguration asset;
    LeaguesRemoteConfig remote;
    // One readable text and one broken one: each is taken or refused by itself.
    remote.XpRewardDefinition = R"({"WinRace1st": 999})";
    remote.RewardDefinition = "{not json";
    asset.Initialize(remote);
    EXPECT_EQ(asset.XpRewards.WinRace1st, 999);
    EXPECT_EQ(asset.XpRewards.CompleteCup, 500) << "the parsed text replaces the record: its defaults fill the rest";
    EXPECT_EQ(asset.Rewards.Data.size(), 4u) << "an unreadable text keeps the asset's rewards";
    // This asset is built by default, not loaded, and its own first reward is 400 coins, against
    // 600 on the loaded ladder. It shows that the steps were built from the asset's rewards.
    EXPECT_EQ(asset.Steps.front()->RewardAmount(), 400);
}

TEST_F(LeaguesLadderTest, RankStepAndPendingFollowTheBalance) {
    EXPECT_EQ(leagues->CurrentRankId(), "rank_0");
    // Below 310 XP there is no current step, so callers must expect null here.
    EXPECT_EQ(leagues->CurrentStep(), nullptr);
    EXPECT_FALSE(leagues->IsPendingCompletedSteps());
    EXPECT_FLOAT_EQ(leagues->CurrentStepProgress(), 0.0f);
    EXPECT_FLOAT_EQ(leagues->TotalProgress(), 0.0f);

    int updates = 0;
    bool lastOnXp = false;
    // SetXp changes the balance more than once, so the test asks for at least one update and looks
    // at the flag of the last.
    engine::Subscription sub = leagues->StateUpdated.Subscribe([&](bool onXp) {
        ++updates;
        lastOnXp = onXp;
    });
    // Exactly the total of step 1: a step counts as reached at its total, not one point above. It
    // is a reward step, so no rank is pending.
    SetXp(310);
    EXPECT_EQ(PendingIndices(), (std::vector<int>{1}));
    EXPECT_TRUE(leagues->IsPendingCompletedReward());
    EXPECT_FALSE(leagues->IsPendingCompletedRank());
    EXPECT_TRUE(lastOnXp);
    EXPECT_GE(updates, 1);

    // Step 2 is rank_1. The rank and the step index are written to the store along with the
    // change, without a separate save.
    SetXp(470);
    EXPECT_EQ(leagues->CurrentRankId(), "rank_1");
    EXPECT_EQ(KeyValueStore::GetString(LeaguesManager::CurrentRankKey), "rank_1");
    EXPECT_EQ(KeyValueStore::GetInt(LeaguesManager::CurrentStepKey), 2);
    EXPECT_EQ(PendingIndices(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(leagues->IsPendingCompletedRank());

    // Beyond the ladder's 37740 the state stays at the last step and progress stops at 1.
    SetXp(50000);
    EXPECT_EQ(leagues->CurrentStep()->Index, 45);
    EXPECT_EQ(leagues->CurrentRankId(), "rank_27");
    EXPECT_FLOAT_EQ(leagues->CurrentStepProgress(), 1.0f);
    EXPECT_FLOAT_EQ(leagues->TotalProgress(), 1.0f);
    EXPECT_EQ(leagues->CompletedSteps().size(), 45u);
}

// Played-out flags are stored by index: a restart finds the same steps pending, and a step is
// completed once, with one analytics event.
TEST_F(LeaguesLadderTest, PendingStepsSurviveARestartAndCompleteOnce) {
    SetXp(1130);
    EXPECT_EQ(PendingIndices(), (std::vector<int>{1, 2, 3, 4}));
    auto& kit = KelmorTarvo::Kit().GetAnalytics();
    kit.ClearEvents();
    const StepPtr second = leagues->Configuration().GetStepData(2);
    leagues->CompleteStep(second);
    // Completing again, or completing a step not yet reached, changes nothing and sends no event;
    // otherwise the count of one below would fail.
    leagues->CompleteStep(second);
    leagues->CompleteStep(leagues->Configuration().GetStepData(7));  // not reached
    EXPECT_EQ(kit.EventsOfKind("custom_event").size(), 1u);
    EXPECT_EQ(KeyValueStore::GetInt("LeaguesStep_2_IsCompleted"), 1);
    EXPECT_EQ(PendingIndices(), (std::vector<int>{1, 3, 4}));

    // The new manager has to work out its pending list from the stored flags and the balance, as
    // the old one's memory is gone.
    Start();
    EXPECT_EQ(PendingIndices(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(leagues->CurrentRankId(), "rank_2");

    // Clears the balance and the played-out flags together. Flags left behind would keep their
    // steps from becoming pending on the next climb.
    leagues->ResetProgress();
    EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), 0);
    EXPECT_EQ(KeyValueStore::GetInt("LeaguesStep_2_IsCompleted"), 0);
    EXPECT_EQ(leagues->CurrentRankId(), "rank_0");
    EXPECT_FALSE(leagues->IsPendingCompletedSteps());
    leagues->ResetProgress();  // with nothing to remove
    EXPECT_EQ(KeyValueStore::GetInt(LeaguesManager::CurrentStepKey), 0);
}

TEST_F(LeaguesLadderTest, ProgressValues) {
    const auto& steps = leagues->Steps();
    const float n = 45.0f;
    // rank_0: towards the first league, not limited.
    EXPECT_FLOAT_EQ(leagues->GetCurrentStepProgress(nullptr, nullptr, 235), 0.5f);
    // 940 / 470 = 2: before the first league the value may pass 1, so a caller that needs a
    // fraction has to limit it.
    EXPECT_FLOAT_EQ(leagues->GetCurrentStepProgress(nullptr, nullptr, 940), 2.0f);
    // rank_1 (step 2 at 470) towards rank_2 (step 4 at 1130).
    const LeaguesRankData* rank1 = leagues->Configuration().GetRankData("rank_1");
    // Step 3 is a reward between the two leagues, and progress still runs from league to league:
    // (800 - 470) / (1130 - 470) = 0.5.
    EXPECT_FLOAT_EQ(leagues->GetCurrentStepProgress(steps[2], rank1, 800), 330.0f / 660.0f);
    // Once a league is held, XP past the next one is cut to 1.
    EXPECT_FLOAT_EQ(leagues->GetCurrentStepProgress(steps[2], rank1, 2000), 1.0f);
    // The tower: one share per step.
    EXPECT_FLOAT_EQ(leagues->GetTotalProgress(nullptr, 155), 0.5f / n);
    EXPECT_FLOAT_EQ(leagues->GetTotalProgress(steps[0], 310), 1.0f / n);
    // Two steps are done, and 160 is half of the 320 XP that step 3 costs, whatever the XP size of
    // the other steps.
    EXPECT_FLOAT_EQ(leagues->GetTotalProgress(steps[1], 470 + 160), 2.0f / n + 0.5f / n);
    // At the last step the tower is full, even with an XP value of 0.
    EXPECT_FLOAT_EQ(leagues->GetTotalProgress(steps.back(), 0), 1.0f);
}

TEST_F(LeaguesLadderTest, FormatXp) {
    EXPECT_EQ(LeaguesManager::FormatXp(0), "0");
    EXPECT_EQ(LeaguesManager::FormatXp(9999), "9999");
    // Grouping starts at 10000 and its separator depends on the culture, so the culture is fixed
    // for these lines and put back afterwards for later tests.
    engine::system::CultureInfo::SetCurrent("en-US");
    EXPECT_EQ(LeaguesManager::FormatXp(10000), "10,000");
    EXPECT_EQ(LeaguesManager::FormatXp(37740), "37,740");
    engine::system::CultureInfo::ResetCurrent();
}

TEST_F(LeaguesLadderTest, OpponentRankOdds) {
    // A fixed seed makes the draws, and so the counts, repeatable.
    engine::Random::InitState(7);
    int rank0 = 0, rank1 = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = LeaguesHelper::GetRandomRankId();
        rank0 += id == "rank_0";
        rank1 += id == "rank_1";
    }
    EXPECT_EQ(rank0 + rank1, 2000);
    // At rank_0 there is no rank below, so the draw is split evenly between rank_0 and rank_1. The
    // tolerance of 120 is over five standard deviations (about 22).
    EXPECT_NEAR(rank0, 1000, 120);

    SetXp(1670);  // rank_3 at step 5: below is rank_2, above rank_4
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[LeaguesHelper::GetRandomRankId()];
    EXPECT_EQ(counts.size(), 3u);
    // Half of the draws give the player's own rank and a quarter each neighbour: 1000, 2000 and
    // 1000 of 4000.
    EXPECT_NEAR(counts["rank_2"], 1000, 150);
    EXPECT_NEAR(counts["rank_3"], 2000, 150);
    EXPECT_NEAR(counts["rank_4"], 1000, 150);
    // The ends of the ladder: index 46 lies past the last step, so the top rank stays as it is,
    // and below rank_1 comes rank_0, which has no step.
    EXPECT_EQ(LeaguesHelper::GetNextRank("rank_27", 46), "rank_27");
    EXPECT_EQ(LeaguesHelper::GetPreviousRank("rank_1", 1), "rank_0");
    ASSERT_NE(LeaguesHelper::GetPlayerRankIcon(), nullptr);
    EXPECT_EQ(LeaguesHelper::GetPlayerRankIcon()->name(),
              leagues->Configuration().GetRankData("rank_3")->SmallIcon);
}

// Rewards are credited before the step counts as played out; XP grants wait for the flow.
TEST_F(LeaguesLadderTest, RewardsAndGrants) {
    // 790 XP reaches steps 1 to 3. Paying the rewards of 1 and 3 leaves step 2, a rank, still
    // pending: steps need not be completed in order.
    SetXp(790);
    KelmorTarvo::Kit().GetAnalytics().ClearEvents();
    leagues->PayReward(leagues->Configuration().GetStepData(1), nullptr, nullptr, nullptr);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 600);
    // The step's event names its reward by type.
    std::string sent;
    for (const auto& event : KelmorTarvo::Kit().GetAnalytics().EventsOfKind("custom_event"))
        if (event->name == "leagues_step_completed") sent = engine::json::Json::Dump(event->line);
    EXPECT_NE(sent.find(R"("reward":"Coins: 600")"), std::string::npos) << sent;
    leagues->PayReward(leagues->Configuration().GetStepData(3), nullptr, nullptr, nullptr);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 15);
    EXPECT_EQ(PendingIndices(), (std::vector<int>{2}));

    SetXp(2050);
    // Step 6 is a card pack. With the skin shop off it cannot be shown, so paying it must not mark
    // the step as played out, or the player would lose the pack.
    features->SkinShop.Config().IsEnabled = false;
    leagues->PayReward(leagues->Configuration().GetStepData(6), nullptr, nullptr, nullptr);
    EXPECT_EQ(PendingIndices(), (std::vector<int>{2, 4, 5, 6})) << "without a pack screen the pack stays owed";

    UnlockLeagues(false);
    const int before = wallet->GetBalance(CurrencyType::XP);
    // The member pointer picks which amount of the XP reward definition is granted. While leagues
    // are locked the call leaves the balance alone.
    LeaguesManager::GrantXp(&LeaguesXpRewardDefinition::UpgradePowerup, TransactionPlacement::powerup_upgrade, nullptr);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), before);
    UnlockLeagues(true);
    LeaguesManager::GrantXp(&LeaguesXpRewardDefinition::UpgradePowerup, TransactionPlacement::powerup_upgrade, nullptr);
    // The same call with leagues unlocked credits the 250 XP for a powerup upgrade at once; the XP
    // refused earlier is not made up.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), before + 250);
}

}  // namespace
