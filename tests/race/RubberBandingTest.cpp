#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Time.h"
#include "platform/spline/SplineFollower.h"
#include "race/RubberBandingManager.h"
#include "race/SmartBotController.h"
#include "race/SmartBotRubberBanding.h"
#include "race/records/SmartBotsV4RemoteConfig.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

using Trevant::Features::SmartBots::SmartBotBehaviorProfile;

// A race of five smart bots with both rubber-banding systems in the scene; the features choose
// which one the conductor switches on.
class RubberBandingTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        const engine::Template smart =
            RegisterTemplate("SmartBotV4", [this](engine::GameObject& root) { BuildBot<SmartBotController>(root); });
        for (BotsConfiguration* c : {&bots->smartBotsConfiguration, &bots->smartBotsV4Configuration}) {
            c->_botPrefabConfig._entries = {{0, smart}, {1, smart}};
            c->_botPrefabConfig._defaultObject = smart;
        }
        *SmartBotsV4RemoteConfig::CareerRaceNumber = [] { return 5; };
        smart_ = &CreateObject("SmartBotRubberBanding").AddComponent<SmartBotRubberBanding>();
        older = &CreateObject("RubberBandingManager").AddComponent<RubberBandingManager>();
        // A line from a 20 % lag to a 20 % lead, unlike the fixed values outside that range.
        smart_->speedByDistanceCurve = engine::anim::AnimationCurve::Linear(0.0f, 8.0f, 1.0f, -4.0f);
        smart_->speedByDistanceCurveHard = engine::anim::AnimationCurve::Linear(0.0f, 10.0f, 1.0f, -2.0f);
        nearProfile = std::make_shared<SmartBotBehaviorProfile>();
        nearProfile->name = "Near";
        smart_->nearPlayerBotProfile = nearProfile;
    }

    // Every racer placed at a course distance; the player first.
    void Place(float playerDistance, const std::vector<float>& botDistances) {
        playerParts.racer->SetFollowOffset(playerDistance);
        const auto roster = Bots();
        for (std::size_t i = 0; i < botDistances.size() && i < roster.size(); ++i)
            roster[i]->characterController->SetFollowOffset(botDistances[i]);
    }

    static float RaceSpeed(const BotController* bot) { return bot->characterController->raceSpeed; }

    // Frames until `seconds` of game time have passed (the race may run on a scaled clock).
    void StepGameSeconds(float seconds) {
        const float until = engine::Time::time() + seconds;
        for (int i = 0; i < 5000 && engine::Time::time() < until; ++i) StepFrames(1);
    }

    // The race started, and the pre-run countdown's own "GO!" passed too.
    void StartAndSettle() {
        StartRace();
        StepGameSeconds(4.0f);
    }

    bool Logged(std::string_view prefix) {
        for (const auto& line : log().Lines())
            if (line.level == engine::LogLevel::Info && line.text.starts_with(prefix)) return true;
        return false;
    }

    SmartBotRubberBanding* smart_ = nullptr;
    RubberBandingManager* older = nullptr;
    std::shared_ptr<SmartBotBehaviorProfile> nearProfile;
};

TEST_F(RubberBandingTest, OneSystemRunsFromGoUntilThePlayerFalls) {
    configuration->SmartBots.Config().IsEnabled = false;
    StartRace();
    EXPECT_FALSE(smart_->IsActive());
    EXPECT_TRUE(older->IsRaceRunning());
    player->GameOver(false);
    EXPECT_FALSE(older->IsRaceRunning());
}

TEST_F(RubberBandingTest, SmartBotsFarAheadWaitAndFarBehindCatchUp) {
    StartRace();
    ASSERT_TRUE(smart_->IsActive());
    const auto roster = Bots();
    ASSERT_EQ(roster.size(), 5u);
    // Player at 120: a bot past the opening 150 ahead of it waits; one at 150 is not yet past it.
    Place(120.0f, {170.0f, 148.0f, 100.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(RaceSpeed(roster[0]), -1.5f);
    EXPECT_FLOAT_EQ(playerParts.racer->raceSpeed, 0.0f);
    // The player at its full speed of 10: the bots near it ride at its speed.
    const float playerSpeed = playerParts.racer->GetCurrentTotalSpeed();
    for (const BotController* bot : {roster[1], roster[2]})
        EXPECT_FLOAT_EQ(bot->characterController->GetPathFollower()->SplineFollower()->followSpeed(), playerSpeed);

    Place(185.0f, {160.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(RaceSpeed(roster[0]), 2.5f) << "a bot past 150 behind the player catches up";
}

TEST_F(RubberBandingTest, BotsFarBehindAreBroughtUpBehindThePlayer) {
    StartRace();
    const auto roster = Bots();
    // One bot far behind, the others level with the player.
    Place(150.0f, {60.0f, 150.0f, 151.0f, 152.0f, 153.0f});
    StepFrames(1);  // ranked
    smart_->_lastRepositionTime = -100.0f;
    StepFrames(1);
    const float gap = Distance(playerParts.racer) - Distance(roster[0]->characterController.get());
    EXPECT_GE(gap, 8.0f - 0.5f);
    EXPECT_LE(gap, 15.0f + 0.5f);
    EXPECT_TRUE(Logged("[SmartBotRubberBanding] Repositioned 1 bots, at "));
    // The next pass waits for the interval.
    const float moved = Distance(roster[0]->characterController.get());
    roster[0]->characterController->SetFollowOffset(40.0f);
    StepFrames(1);
    EXPECT_LT(Distance(roster[0]->characterController.get()), moved);
}

// The fourth generation's hard version: race speeds off the hard curve by the progress gap, every
// interval; the bot nearest the player borrows the near-player temperament.
TEST_F(RubberBandingTest, TheHardVersionSetsSpeedsOffItsCurve) {
    auto& v4 = configuration->SmartBotsV4.Config();
    v4.IsEnabled = true;
    v4.IsHardVersion = true;
    StartRace();
    ASSERT_TRUE(smart_->_smartBotsV4Enabled);
    EXPECT_FLOAT_EQ(smart_->raceSpeedUpdateInterval, v4.RaceSpeedUpdateIntervalHard);
    EXPECT_EQ(&smart_->SpeedByDistanceCurve(), &smart_->speedByDistanceCurveHard);
    // The course is 200 long: 1 % is 2. Player at 50 %.
    struct Case {
        float lead;  // percent
        float speed;
    };
    const std::vector<Case> cases = {
        {-21.0f, 20.0f}, {-19.0f, smart_->speedByDistanceCurveHard.Evaluate(1.0f / 40.0f)},
        {0.0f, smart_->speedByDistanceCurveHard.Evaluate(0.5f)},
        {19.0f, smart_->speedByDistanceCurveHard.Evaluate(39.0f / 40.0f)}, {21.0f, -5.0f}};
    std::vector<float> distances;
    for (const Case& c : cases) distances.push_back(100.0f + 2.0f * c.lead);
    Place(100.0f, distances);
    smart_->_lastRaceSpeedUpdateTime = -100.0f;
    StepFrames(1);
    const auto roster = Bots();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(RaceSpeed(roster[i]), cases[i].speed, 0.1f) << "lead " << cases[i].lead;
    EXPECT_FLOAT_EQ(playerParts.racer->raceSpeed, 0.0f);
    EXPECT_EQ(smart_->botsNearPlayer[0].get(), roster[2]);
    EXPECT_EQ(smart_->botsNearPlayer[1].get(), nullptr) << "no second bot within 10";
    EXPECT_EQ(roster[2]->GetBehaviorProfile(), nearProfile);

    // The next pass gives every bot its own temperament back; one that keeps its slot is not given
    // the near temperament again.
    smart_->_lastRaceSpeedUpdateTime = -100.0f;
    StepFrames(1);
    EXPECT_EQ(smart_->botsNearPlayer[0].get(), roster[2]);
    EXPECT_NE(roster[2]->GetBehaviorProfile(), nearProfile);
}

TEST_F(RubberBandingTest, HardRepositionMovesAShareOfTheRoster) {
    auto& v4 = configuration->SmartBotsV4.Config();
    v4.IsEnabled = true;
    v4.IsHardVersion = true;
    v4.BotsAmountPercentageToReposition = 0.4f;  // 2 of 5
    StartRace();
    Place(180.0f, {20.0f, 30.0f, 40.0f, 50.0f, 60.0f});
    StepFrames(1);  // ranked
    smart_->_lastRepositionTime = -100.0f;
    StepFrames(1);
    const auto roster = Bots();
    int near = 0;
    for (const BotController* bot : roster)
        if (Distance(playerParts.racer) - Distance(bot->characterController.get()) < 20.0f) ++near;
    EXPECT_EQ(near, 2);
    // The last-ranked ones are taken first.
    EXPECT_GT(Distance(roster[0]->characterController.get()), 150.0f);
    EXPECT_GT(Distance(roster[1]->characterController.get()), 150.0f);
}

TEST_F(RubberBandingTest, CanAnotherBotJumpLimitsFlyersAndTheirRate) {
    StartAndSettle();
    const auto roster = Bots();
    StepGameSeconds(3.1f);
    EXPECT_TRUE(smart_->CanAnotherBotJump());
    for (int i = 0; i < 3; ++i) smart_->UpdateBotsInAir(static_cast<SmartBotController*>(roster[i]), true);
    StepGameSeconds(3.1f);
    EXPECT_FALSE(smart_->CanAnotherBotJump()) << "three in the air";
    smart_->UpdateBotsInAir(static_cast<SmartBotController*>(roster[0]), false);
    EXPECT_TRUE(smart_->CanAnotherBotJump());
    smart_->UpdateBotsInAir(static_cast<SmartBotController*>(roster[0]), true);
    smart_->UpdateBotsInAir(static_cast<SmartBotController*>(roster[0]), false);
    EXPECT_FALSE(smart_->CanAnotherBotJump()) << "a jump just now";
}

TEST_F(RubberBandingTest, BotsJumpWithThePlayerUntilTheSystemIsSwitchedOff) {
    configuration->SmartBotsV4.Config().IsEnabled = true;
    StartRace();
    std::vector<SmartBotController*> roster;
    for (BotController* bot : Bots()) roster.push_back(static_cast<SmartBotController*>(bot));
    // No bot just ahead and the player ranked first: the first roster bots are brought behind it.
    Place(100.0f, {20.0f, 30.0f, 40.0f, 50.0f, 60.0f});
    StepFrames(1);
    ASSERT_EQ(race->GetPlayerRacePosition(), 0);
    player->Jumped.Raise();
    EXPECT_TRUE(roster[0]->IsJumpingWithPlayer());
    const float behind = Distance(playerParts.racer) - Distance(roster[0]->characterController.get());
    EXPECT_GE(behind, 1.0f - 0.01f);
    EXPECT_LE(behind, 4.0f + 0.01f);
    for (std::size_t i = 2; i < roster.size(); ++i) EXPECT_FALSE(roster[i]->IsJumpingWithPlayer()) << i;

    // Switched off after the feature closed: the jump handler goes all the same.
    configuration->SmartBotsV4.Config().IsEnabled = false;
    smart_->Deactivate();
    for (SmartBotController* bot : roster) bot->LandedCallback();
    player->Jumped.Raise();
    for (const SmartBotController* bot : roster) EXPECT_FALSE(bot->IsJumpingWithPlayer());
}

// The older system: a leading bot gives the player race speed by the gap and slows the bots past
// 50; a leading player gets the bots behind it brought up 12, 18 ... behind.
TEST_F(RubberBandingTest, TheOlderSystemBandsEveryFifthOfASecond) {
    configuration->SmartBots.Config().IsEnabled = false;
    configuration->FairRubberbanding.Config().IsEnabled = false;
    older->maxRaceDifferenceSpeed = 4.0f;
    StartAndSettle();
    const auto roster = Bots();
    // A bot leads by 10 % of the 200 course: a third of the way into the hardness range.
    Place(40.0f, {60.0f, 55.0f, 30.0f, 35.0f, 38.0f});
    StepGameSeconds(0.25f);
    EXPECT_NEAR(older->PlayerLeaderDistanceHardness(), 1.0f - 0.1f / 0.15f, 0.05f);
    EXPECT_NEAR(playerParts.racer->raceSpeed, (1.0f - older->PlayerLeaderDistanceHardness()) * 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(RaceSpeed(roster[0]), -1.5f) << "past 50";

    // Now the player leads by far; once 5 s have passed since the start the bots behind it are
    // brought up, nearest first.
    Place(100.0f, {10.0f, 20.0f, 30.0f, 40.0f, 50.0f});
    int frames = 0;
    while (!log().Contains(engine::LogLevel::Info, "RubberBandingManager: Reposition behind player") && frames < 2000) {
        StepFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 2000);
    const float playerDistance = Distance(playerParts.racer);
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const float expected = 12.0f + 6.0f * static_cast<float>(roster.size() - 1 - i);
        EXPECT_NEAR(playerDistance - Distance(roster[i]->characterController.get()), expected, 0.5f) << i;
    }
}

TEST_F(RubberBandingTest, GapsToThePlayerComeInRankingOrderInOneReusedList) {
    configuration->SmartBots.Config().IsEnabled = false;
    StartAndSettle();
    Place(100.0f, {10.0f, 20.0f, 30.0f, 40.0f, 50.0f});
    StepFrames(1);
    const std::vector<float>& gaps = older->CalculatePlayerBotsDistances();
    ASSERT_EQ(gaps.size(), 5u);
    const float playerDistance = Distance(playerParts.racer);
    const auto roster = Bots();
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], playerDistance - Distance(roster[gaps.size() - 1 - i]->characterController.get()), 1e-2f) << i;
    const float* storage = gaps.data();
    Place(100.0f, {50.0f, 40.0f, 30.0f, 20.0f, 10.0f});
    StepFrames(1);
    EXPECT_EQ(older->CalculatePlayerBotsDistances().data(), storage) << "refilled in place, not allocated anew";
    EXPECT_NEAR(gaps.front(), Distance(playerParts.racer) - Distance(roster[0]->characterController.get()), 1e-2f);
}

}  // namespace
}  // namespace race_testing
