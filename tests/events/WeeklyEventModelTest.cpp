/*
 * Covers the weekend event's model and its two helpers, without a manager or UI. The clock picks
 * the event's ID and its active days, the stored ID tells whether the player is enrolled, and the
 * record supplies rewards and thresholds. Opponents' points are simulated from elapsed time and
 * their difficulty, with unfinished races carried to the next call. Tests move the clock and build
 * a second model over the same store where they need a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "events/WeeklyEventModel.h"
#include "events/WeeklyEventOpponentDifficultyHelper.h"
#include "events/WeeklyEventTimeHelper.h"
#include "platform/runtime/Log.h"

namespace {

using PlayerData = WeeklyEventModel::PlayerData;

class WeeklyEventModelTest : public EventTest {};

TEST_F(WeeklyEventModelTest, OpponentsProgressListsTheOpponentsInSetOrder) {
    WeeklyEventModel model{WeeklyEventRemoteConfig{}};
    EXPECT_EQ(model.GetOpponentsProgressString(), "") << "no set yet";
    EXPECT_EQ(model.GetMainPlayerProgress(), 0);
    auto player = std::make_shared<PlayerData>("WeeklyEvent", false, 0, 2);
    // The flag, not the position or the ID, marks the player, who stands second in this set on
    // purpose. Opponent 2 is given no points and must appear as 0, or the list would lose its
    // alignment with the opponents.
    player->SetMainPlayer();
    player->SetProgress(25);
    std::vector<std::shared_ptr<PlayerData>> set{std::make_shared<PlayerData>("WeeklyEvent", false, 1, 2), player,
                                                 std::make_shared<PlayerData>("WeeklyEvent", false, 2, 2),
                                                 std::make_shared<PlayerData>("WeeklyEvent", false, 3, 2)};
    set[0]->SetProgress(40);
    set[3]->SetProgress(130);
    model.SetEventPlayersData(set);
    EXPECT_EQ(model.GetOpponentsProgressString(), "40,0,130") << "the player is left out wherever it stands";
    EXPECT_EQ(model.GetMainPlayerProgress(), 25);
}

// A Friday-to-Thursday cycle shares one id, also across a year end; the next Friday starts a new one.
TEST_F(WeeklyEventModelTest, EventIdsFollowTheFridayOfTheCycle) {
    struct Case {
        DateTime now;
        const char* id;
        bool active;
    };
    // The ID is the date of the latest Friday, today included: Wednesday 2025-01-01 goes back five
    // days to 2024-12-27. The ID lasts seven days but the event is active from Friday to Sunday,
    // so Monday keeps the ID and is inactive.
    const Case cases[] = {
        {DateTime(2024, 12, 26, 23, 59, 59), "EVENT-2024-12-20", false},  // Thursday
        {DateTime(2024, 12, 27, 0, 0, 0), "EVENT-2024-12-27", true},      // Friday
        {DateTime(2024, 12, 28, 12, 0, 0), "EVENT-2024-12-27", true},     // Saturday
        {DateTime(2024, 12, 29, 23, 59, 59), "EVENT-2024-12-27", true},   // Sunday
        {DateTime(2024, 12, 30, 0, 0, 0), "EVENT-2024-12-27", false},     // Monday
        {DateTime(2025, 1, 1, 8, 0, 0), "EVENT-2024-12-27", false},       // Wednesday, new year
        {DateTime(2025, 1, 2, 23, 0, 0), "EVENT-2024-12-27", false},      // Thursday
        {DateTime(2025, 1, 3, 0, 0, 0), "EVENT-2025-01-03", true},        // Friday
    };
    WeeklyEventModel model{WeeklyEventRemoteConfig{}};
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(model.GetCurrentEventID(), c.id) << c.now.ToString("o");
        EXPECT_EQ(WeeklyEventModel::IsEventActiveNow(), c.active) << c.now.ToString("o");
    }
    // The end is the Sunday two days after the ID's Friday, at its last second. An ID without a
    // readable date gives an end in the past, so such an event counts as over.
    EXPECT_EQ(WeeklyEventModel::GetEventEndTime("EVENT-2024-01-05"), DateTime(2024, 1, 7, 23, 59, 59));
    EXPECT_EQ(WeeklyEventModel::GetEventEndTime("EVENT-2024-12-27"), DateTime(2024, 12, 29, 23, 59, 59));
    SetNow(DateTime(2024, 3, 15, 12, 0, 0));
    EXPECT_LT(WeeklyEventModel::GetEventEndTime("EVENT-junk"), DateTime(2024, 3, 15, 12, 0, 0)) << "a past end";
}

TEST_F(WeeklyEventModelTest, TheCountdownRunsToSundayMidnight) {
    WeeklyEventModel model{WeeklyEventRemoteConfig{}};
    WeeklyEventTimeHelper helper(model);
    // Half a second after the end gives 0, not a negative number. Monday 00:00 already counts to
    // the following Sunday, 6 days and 23:59:59 away, and Friday noon has 2 days and 11:59:59
    // left.
    const struct {
        DateTime now;
        int seconds;
    } cases[] = {{DateTime(2024, 3, 17, 23, 59, 59).AddMilliseconds(500), 0},
                 {DateTime(2024, 3, 18, 0, 0, 0), 6 * 86400 + 23 * 3600 + 59 * 60 + 59},
                 {DateTime(2024, 3, 15, 12, 0, 0), 2 * 86400 + 11 * 3600 + 59 * 60 + 59}};
    for (const auto& c : cases) {
        SetNow(c.now);
        // The helper refreshes at an interval, so without these frames it could still report the
        // previous case's value.
        StepFrames(70);  // more than the refresh interval
        helper.UpdateTimeRemaining();
        EXPECT_EQ(WeeklyEventTimeHelper::TimeRemainingToEventFinish(), c.seconds) << c.now.ToString("o");
    }
    // The clock stands on Friday noon with more than two days to go, so the 0 below comes from the
    // finished state and not from the date.
    model.EndEvent();
    StepFrames(70);
    helper.UpdateTimeRemaining();
    EXPECT_EQ(WeeklyEventTimeHelper::TimeRemainingToEventFinish(), 0) << "a finished event has no time left";
}

TEST_F(WeeklyEventModelTest, RewardListsAreBuiltFromTheRecordWithTheirConfigurationErrors) {
    // Capturing starts before the model is built, because the constructor reads the lists and
    // reports their errors.
    engine::LogCapture log;
    WeeklyEventRemoteConfig config;
    config.ProgressiveRewardTypes = {"Coins", "Gems", "Bananas", "Gems"};
    config.CardRewardsForTheEvent = {"Epic", "Gold", "Common"};
    WeeklyEventModel model(config);
    ASSERT_EQ(model.ProgressiveRewards().size(), 4u);
    EXPECT_EQ(model.ProgressiveRewards()[1].Threshold, 750);
    EXPECT_EQ(model.ProgressiveRewards()[1].RewardData.CurrencyType, CurrencyType::Gems);
    // An unknown currency keeps its step with the type None, so later steps stay matched to their
    // thresholds. An unknown card rarity is dropped, since that list has no partner to stay in
    // line with.
    EXPECT_EQ(model.ProgressiveRewards()[2].RewardData.CurrencyType, CurrencyType::None);
    EXPECT_EQ(model.MainRewards(), (std::vector<CardRarity>{CardRarity::Epic, CardRarity::Common}));
    int errors = 0, warnings = 0;
    for (const auto& line : log.Lines()) {
        errors += line.level == engine::LogLevel::Error;
        warnings += line.level == engine::LogLevel::Warning;
    }
    EXPECT_EQ(errors, 1) << "the length mismatch";
    EXPECT_EQ(warnings, 2) << "Bananas and Gold";
}

TEST_F(WeeklyEventModelTest, TheDoubleRewardPeriodAndThePendingRewardFollowTheClock) {
    WeeklyEventModel model{WeeklyEventRemoteConfig{}};
    EXPECT_FALSE(model.IsDoubleRewardActive());
    EXPECT_EQ(model.GetDoubleRewardTimeLeft(), 0);
    // Starts the period at the fixture's current time. After 1799 of its 1800 seconds one is left,
    // and at exactly 1800 the period is over.
    model.SetDoubleRewardActivationTime(DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Local));
    Advance(TimeSpan::FromSeconds(1799));
    EXPECT_TRUE(model.IsDoubleRewardActive());
    EXPECT_EQ(model.GetDoubleRewardTimeLeft(), 1);
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(model.IsDoubleRewardActive());
    EXPECT_EQ(model.GetDoubleRewardTimeLeft(), 0);
    // A stored text that is not a time reads as no activation at all, the same as a missing key.
    store->SetString("WeeklyEvent_DoubleRewardActivationTime", "not a time");
    EXPECT_FALSE(model.GetDoubleRewardActivationTime().has_value());

    model.StartNewEvent();
    EXPECT_TRUE(model.UserEnrolled());
    ASSERT_NE(model.MainPlayerData(), nullptr);
    // On Monday the weekend is over while the ID still holds, which is when a final reward can be
    // pending. It also needs points: at 0 there is none, and 3 are enough.
    SetNow(DateTime(2024, 3, 18, 9, 0, 0));
    EXPECT_TRUE(model.UserEnrolled()) << "the id holds until Thursday";
    EXPECT_FALSE(model.HasPendingFinalReward()) << "0 points";
    model.MainPlayerData()->AddProgress(3);
    EXPECT_TRUE(model.HasPendingFinalReward());
}

// The figures of the simulation, single precision with halves to even.
TEST_F(WeeklyEventModelTest, OpponentsEarnTheExpectedPointsOfTheirRaces) {
    using Helper = WeeklyEventOpponentDifficultyHelper;
    const std::vector<int> points{10, 6, 3, 1};
    struct Step {
        double minutes;
        int earned;
        float remainder;
    };
    struct Case {
        const char* what;
        WeeklyEventOpponentDifficulty difficulty;
        std::vector<Step> steps;
    };
    // Half a race earns nothing and is carried over: a loser's 30 minutes leave 0.5, and the next
    // 30 complete one race worth 2 points. Tough gives 285 in 25 hours, or 11.4 an hour, which a
    // single hour rounds to 11. Rounding hour by hour would give 275, so the whole span is rounded
    // once.
    const Case cases[] = {
        {"tough, 1 hour", WeeklyEventOpponentDifficulty::Tough, {{60, 11, 0.0f}}},
        {"loser, twice 30 minutes", WeeklyEventOpponentDifficulty::Loser, {{30, 0, 0.5f}, {30, 2, 0.0f}}},
        {"easy, twice 15 minutes", WeeklyEventOpponentDifficulty::Easy, {{15, 0, 0.5f}, {15, 2, 0.0f}}},
        {"tough, 25 hours", WeeklyEventOpponentDifficulty::Tough, {{25 * 60, 285, 0.0f}}},
        {"normal, 1 hour", WeeklyEventOpponentDifficulty::Normal, {{60, 6, 0.0f}}},
    };
    int id = 1;
    for (const Case& c : cases) {
        // A fresh ID per case keeps the carried remainder apart, since it is stored under the
        // participant's ID. The steps of one case share the opponent so that the remainder passes
        // between them.
        PlayerData opponent("WeeklyEvent", false, id++, static_cast<int>(c.difficulty));
        for (const Step& step : c.steps) {
            EXPECT_EQ(Helper::SimulateProgressOverTime(opponent, TimeSpan::FromMinutes(step.minutes), points), step.earned)
                << c.what;
            EXPECT_FLOAT_EQ(opponent.GetProgressTowardNextRace(), step.remainder) << c.what;
        }
    }
    // The value 7 matches no difficulty, and even ten hours then earn nothing.
    PlayerData odd("WeeklyEvent", false, 9, 7);
    EXPECT_EQ(Helper::SimulateProgressOverTime(odd, TimeSpan::FromHours(10), points), 0) << "no profile";
    // Exact halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Ordinary
    // rounding would turn 2.5 into 3 and change the simulated points.
    EXPECT_EQ(Helper::RoundHalfToEven(2.5f), 2);
    EXPECT_EQ(Helper::RoundHalfToEven(3.5f), 4);
    EXPECT_EQ(Helper::RoundHalfToEven(11.4f), 11);
}

// Every build deals the four difficulties anew and gives each opponent one more simulated hour;
// identities and points stay in the store.
TEST_F(WeeklyEventModelTest, TheSetHoldsThePlayerAndOneOpponentOfEachDifficulty) {
    auto model = std::make_unique<WeeklyEventModel>(WeeklyEventRemoteConfig{});
    model->StartNewEvent();
    ASSERT_EQ(model->EventPlayersData().size(), 5u);
    EXPECT_TRUE(model->EventPlayersData()[0]->IsMainPlayer());
    std::vector<int> difficulties;
    std::vector<int> first;
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(model->EventPlayersData()[i]->ID(), static_cast<int>(i));
        difficulties.push_back(model->EventPlayersData()[i]->GetDifficulty());
        first.push_back(model->EventPlayersData()[i]->GetProgress());
    }
    // The deal is in random order, so the values are sorted before being compared. What must hold
    // is one opponent of each difficulty from 1 to 4.
    std::sort(difficulties.begin(), difficulties.end());
    EXPECT_EQ(difficulties, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model->GetMainPlayerProgress(), 0);
    const int name = model->EventPlayersData()[2]->ProfileNameIndex.Value();

    model = std::make_unique<WeeklyEventModel>(WeeklyEventRemoteConfig{});  // a restart
    model->InitializePlayers();
    // The new deal can change an opponent's difficulty, so the size of the gain is not fixed. The
    // points must not fall below those of the first model.
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_GE(model->EventPlayersData()[i]->GetProgress(), first[i - 1]) << "one more hour on top";
    EXPECT_EQ(model->EventPlayersData()[2]->ProfileNameIndex.Value(), name) << "enrolled: the identity is kept";

    // Clearing rebuilds the five participants and the reward track but leaves the player enrolled,
    // so this weekend is not offered as new. The admin reset also forgets the played ID and the
    // record of earlier participation.
    model->ClearWeeklyEventData();
    EXPECT_EQ(model->EventPlayersData().size(), 5u);
    EXPECT_EQ(model->LastCollectedProgressiveRewardIndex(), -1);
    EXPECT_TRUE(model->UserEnrolled()) << "the last played id is kept";
    model->AdminResetWeeklyEventData();
    EXPECT_FALSE(model->UserEnrolled());
    EXPECT_TRUE(model->FirstTimeEverParticipation());
}

}  // namespace
