/*
 * Drives a live endless run and checks the chaser, the spawn timers, the bots' repositioning, the
 * best score, the jump ad, score texts and the event's opening hours. Tests enter with
 * PlayEndless, past "GO!", or with EnterEndless, before the countdown ends, then raise racer,
 * player or bus events by hand and step time. A frame lasts 0.02 s, which the expected speeds and
 * step limits build on. Distances are measured along the course, as is the raw score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventBus.h"
#include "core/kit/KelmorTarvo.h"
#include "core/time/RealDateTime.h"
#include "course/BoosterController.h"
#include "course/ObstacleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/spline/Spline.h"
#include "racers/PathFollowerUtils.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "powerups/RaceGemManager.h"
#include "shop/AdsController.h"
#include "tests/modes/EndlessFixture.h"

namespace modes_testing {
namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;

class EndlessRunTest : public EndlessFixture {
protected:
    // Valid only while a run exists: clearing the run leaves endless->Chaser() null, and this
    // dereferences it.
    PlayerChaser& Chaser() { return *endless->Chaser(); }
    bool HitColliderOn() { return Chaser().hitCollider->enabled(); }
    // Counts over the whole list of ad calls, so the number only grows: in the jump test it stays
    // 0 after the first jump and becomes 1 after the second.
    static int JumpRequests() {
        int n = 0;
        for (const auto& call : KelmorTarvo::Kit().GetAds().Calls())
            if (call.placement == std::string(EndlessModeManager::JumpFSName)) ++n;
        return n;
    }
};

// Hit count, target distance and hit collider through the chaser's states.
TEST_F(EndlessRunTest, ChaserClosesInOnHitsAndFallsBackOnCooldownJumpsAndDeath) {
    PlayEndless();
    PlayerChaser& chaser = Chaser();
    // "GO!": alerted with a cooldown that runs out 3 s later.
    EXPECT_TRUE(chaser.IsChasing());
    // The hit count sets the distance the chaser aims for: 0 hits give 10, 1 gives 5 and 2 give 1.
    // The start of the run counts as one hit.
    EXPECT_EQ(chaser.ObstaclesCountHitByPlayer(), 1);
    EXPECT_EQ(chaser.TargetDistanceToPlayer(), 5.0f);
    EXPECT_TRUE(chaser.CooldownActive());
    StepSeconds(2.9);
    EXPECT_EQ(chaser.ObstaclesCountHitByPlayer(), 1);
    EXPECT_TRUE(HitColliderOn());
    StepSeconds(0.2);
    EXPECT_EQ(chaser.ObstaclesCountHitByPlayer(), 0);
    EXPECT_EQ(chaser.TargetDistanceToPlayer(), 10.0f);
    EXPECT_FALSE(HitColliderOn());
    // The gap eases towards 10 and never jumps there, so after 4 s the check asks only for more
    // than 9.
    StepSeconds(4.0);
    EXPECT_GT(chaser.DistanceToPlayer(), 9.0f);

    // One hit from rest: towards 5 at 1.5 a second; the cooldown starts once within 6.
    playerParts.racer->HitObstacle.Raise();
    StepFrames(1);
    EXPECT_EQ(chaser.TargetDistanceToPlayer(), 5.0f);
    EXPECT_TRUE(HitColliderOn());
    EXPECT_FALSE(chaser.CooldownActive());
    const float before = chaser.DistanceToPlayer();
    StepFrames(1);
    // Each frame closes a share of what is left to the target: from 10 with target 5 that is 5 *
    // 1.5 * 0.02 = 0.15, and the step shrinks as the gap does.
    EXPECT_NEAR(before - chaser.DistanceToPlayer(), (before - 5.0f) * 1.5f * 0.02f, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return chaser.CooldownActive(); }, 500));
    EXPECT_LE(chaser.DistanceToPlayer(), 6.0f);
    // A second hit before it runs out: towards 1, twice as fast.
    playerParts.racer->HitObstacle.Raise();
    StepFrames(1);
    EXPECT_EQ(chaser.TargetDistanceToPlayer(), 1.0f);
    const float closing = chaser.DistanceToPlayer();
    StepFrames(1);
    // Same easing at double rate: from 6 with target 1 it is 5 * 3 * 0.02 = 0.3 in a frame.
    EXPECT_NEAR(closing - chaser.DistanceToPlayer(), (closing - 1.0f) * 3.0f * 0.02f, 0.01f);
    // A jump sends it back at once, the collider goes off on the next frame.
    player->Jumped.Raise();
    EXPECT_EQ(chaser.ObstaclesCountHitByPlayer(), 0);
    EXPECT_EQ(chaser.TargetDistanceToPlayer(), 10.0f);
    StepFrames(1);
    EXPECT_FALSE(HitColliderOn());
    // A boost and a death do too.
    playerParts.racer->HitObstacle.Raise();
    // The hit raised just before puts the count at 1. Without it the count would already be 0 and
    // the check would pass even if the boost did nothing.
    player->Boosted.Raise();
    EXPECT_EQ(chaser.ObstaclesCountHitByPlayer(), 0);
    playerParts.racer->HitObstacle.Raise();
    EventBus::OnDie->Raise();
    EXPECT_EQ(chaser.ObstaclesCountHitByPlayer(), 0);
    EXPECT_FALSE(HitColliderOn());
}

TEST_F(EndlessRunTest, AfterAReviveTheChaserIsHiddenForTwoSecondsThenTenBehind) {
    PlayEndless();
    PlayerChaser& chaser = Chaser();
    EventBus::OnRevive->Raise();
    EXPECT_FALSE(chaser.view->activeSelf());
    EXPECT_FALSE(HitColliderOn());
    // 1.9 s and then 2.1 s after the revive, on either side of the 2 s.
    StepSeconds(1.9);
    EXPECT_FALSE(chaser.view->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(chaser.view->activeSelf());
    EXPECT_NEAR(chaser.DistanceToPlayer(), 10.0f, 0.5f);
    StepFrames(2);
    // Placed along the course 10 behind the player.
    EXPECT_NEAR(chaser.pathFollower->FollowerDistancePassed, PlayerScore() - chaser.DistanceToPlayer(), 1.0f);
    EXPECT_FALSE(HitColliderOn());
}

// An obstacle on the centre line, clear of the player at the bottom of the tube, is broken by the
// chaser riding through it.
TEST_F(EndlessRunTest, TheChaserSmashesTheObstaclesItRunsThrough) {
    PlayEndless();
    int playerHits = 0;
    auto hits = playerParts.racer->HitObstacle.Subscribe([&] { ++playerHits; });
    // By now the opening cooldown has run out, so the chaser is falling back and trails the
    // player, who reaches the obstacle first.
    StepSeconds(4.0);
    const float at = PlayerScore() + 5.0f;
    float start = 0.0f;
    TubeSceneController* tube = Trevant::Common::Utils::PathFollowerUtils::FindTube(at, start);
    ASSERT_NE(tube, nullptr);
    engine::GameObject& obstacle = CreateObject("Obstacle");
    // FindTube also fills in where the piece starts, and the spline wants a fraction of the piece:
    // for a point at 95 on a piece of length 40 that starts at 80, (95 - 80) / 40 = 0.375.
    obstacle.transform().SetPosition(tube->splineComputer->EvaluatePosition((at - start) / tube->Length));
    auto& controller = obstacle.AddComponent<ObstacleController>();
    engine::GameObject& box = CreateObject("Box", &obstacle.transform());
    box.SetTag(Controller::CharRigidController::ObstacleTag);
    auto& collider = box.AddComponent<engine::physics::BoxCollider>();
    collider.SetSize(engine::Vector3(1.0f));
    collider.SetIsTrigger(true);
    controller.boxColliders = {&collider};
    ASSERT_TRUE(StepUntil([&] { return !collider.enabled(); }, 300));
    // When the collider goes off, the chaser has just arrived at the obstacle. Together with the
    // zero player hits this shows that it was the chaser that broke it.
    EXPECT_GT(Chaser().pathFollower->FollowerDistancePassed, at - 2.0f);
    EXPECT_EQ(playerHits, 0);
}

TEST_F(EndlessRunTest, TimersSpawnBoostersAndGemsAndABoostingPlayerSkipsABooster) {
    // Set before entering, because the timers start with the run's set-up.
    configuration->EndlessMode.Config().GemSpawnTimeInterval = 3.0f;
    auto& gems = CreateObject("RaceGemManager").AddComponent<RaceGemManager>();
    endless->_boosterPrefab = Find("Booster");
    // The timers start with the run's set-up, before the countdown.
    EnterEndless();
    // The fixture's booster range is 2 to 2, so ticks fall exactly at 2, 4 and 6 s, and the gem
    // comes at 3 s. Checks happen 0.05 s after each.
    StepSeconds(2.05);
    EXPECT_EQ(endless->Boosters().size(), 1u);
    EXPECT_TRUE(gems.CurrentGems.empty());
    StepSeconds(1.0);
    EXPECT_EQ(gems.CurrentGems.size(), 1u);
    // The tick at 4 s finds the player boosting and waits again.
    playerParts.racer->CharacterInteractionStatus(Controller::CharInteractionStatus::Boosting);
    StepSeconds(1.0);
    EXPECT_EQ(endless->Boosters().size(), 1u);
    playerParts.racer->CharacterInteractionStatus(Controller::CharInteractionStatus::Normal);
    // Ends at 6.05 s: the skipped tick at 4 s isn't made up for, and the next booster comes a full
    // interval later.
    StepSeconds(2.0);
    EXPECT_EQ(endless->Boosters().size(), 2u);
    // Clearing the run stops the timers and takes the boosters.
    std::vector<engine::Ref<BoosterController>> spawned = endless->Boosters();
    // The copy taken above is needed because clearing empties the manager's own list. Its
    // references turn false once the boosters are destroyed, which the following frame allows for.
    endless->Clear();
    StepFrames(1);
    for (const auto& booster : spawned) EXPECT_FALSE(booster);
    StepSeconds(4.0);
    EXPECT_TRUE(endless->Boosters().empty());
}

TEST_F(EndlessRunTest, FarBotsComeBackNearThePlayerAndNearOnesStay) {
    // Limits that fit in the compact chain: 30 behind, 100 ahead.
    endless->_configuration.BotsSpawnDistanceRange = {30.0f, 100.0f};
    PlayEndless();
    StepSeconds(2.0);
    std::vector<BotController*> roster = Bots();
    ASSERT_EQ(roster.size(), 2u);
    const float score = endless->CurrentScore();
    // Takes a distance along the course, not an offset, so despite its name it also places a bot
    // ahead: the first bot lands 45 behind, outside the limit of 30, the second 80 ahead, inside
    // the limit of 100.
    roster[0]->RepositionBehindPlayer(score - 45.0f);
    roster[1]->RepositionBehindPlayer(score + 80.0f);
    // Stopped, so that any change of place comes from the repositioning and not from driving.
    for (BotController* bot : roster) bot->SetRaceSpeed(0.0f);
    StepFrames(1);
    const float now = endless->CurrentScore();
    const float moved = Distance(roster[0]->characterController.get()) - now;
    // Accepts 10 to 30 behind or 50 to 100 ahead, with 1 to spare at each end. The old place at
    // -45 is in neither range, so a bot that was not moved fails.
    EXPECT_TRUE((moved >= -31.0f && moved <= -9.0f) || (moved >= 49.0f && moved <= 101.0f)) << moved;
    EXPECT_NEAR(Distance(roster[1]->characterController.get()) - now, 80.0f, 2.0f);
}

TEST_F(EndlessRunTest, FinishingSavesABetterBestScoreOpensTheLeaderboardAndClearsTheRun) {
    int completed = 0;
    auto s = EventBus::OnGameCompleted->Subscribe([&] { ++completed; });
    PlayEndless();
    StepSeconds(3.0);
    // Taken before the finish clears the run. It must be above 0, since only a score better than
    // the stored best is saved.
    const float score = endless->CurrentScore();
    ASSERT_GT(score, 0.0f);
    endless->FinishEndlessRace();
    EXPECT_EQ(ui->CurrentScreen(), endlessLeaderboard);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(endless->BestScore(), score);
    EXPECT_EQ(engine::storage::KeyValueStore::GetFloat(EndlessModeManager::BestScoreKey), score);
    EXPECT_FALSE(endless->IsPlaying());
    EXPECT_TRUE(endless->Tubes().empty());
    EXPECT_EQ(endless->Chaser(), nullptr);
    EXPECT_EQ(endless->RemovedDistance, 0.0f);

    // A run cleared before "GO!" or shorter than the best leaves the best alone.
    EnterEndless();
    endless->Clear();
    EXPECT_EQ(endless->BestScore(), score);
    // Cleared right at "GO!", so this run has covered next to nothing and can't beat the 3 s run
    // above.
    PlayEndless();
    endless->Clear();
    EXPECT_EQ(endless->BestScore(), score);
    EXPECT_EQ(endless->GetBestScoreFormatted(), EndlessModeManager::FormatScaledScore(score));
}

TEST_F(EndlessRunTest, JumpInterstitialIsAskedOnlyWhenThePlayerIsStillAlive) {
    CreateObject("AdsController").AddComponent<AdsController>();
    PlayEndless();
    StepSeconds(1.0);
    endless->TriggerJumpFS(1.5f);
    // Logged at the jump, with the seconds since "GO!".
    EXPECT_TRUE(std::any_of(log().Lines().begin(), log().Lines().end(),
                            [](const auto& line) { return line.text.rfind("Time between FS jumps: 1", 0) == 0; }));
    // The player is alive at the jump and dead before the 1.5 s are over, so the check has to
    // happen when the delay ends, not when it starts.
    playerParts.racer->CharacterAlive = false;
    StepSeconds(2.0);
    EXPECT_EQ(JumpRequests(), 0);
    playerParts.racer->CharacterAlive = true;
    endless->TriggerJumpFS(1.5f);
    StepSeconds(2.0);
    EXPECT_EQ(JumpRequests(), 1);
}

TEST_F(EndlessRunTest, ScaledAndFormattedScores) {
    // A score is a third of the distance, rounded down: 998.9 / 3 = 332.97 gives 332.
    EXPECT_EQ(EndlessModeManager::GetScoreScaled(998.9f), 332);
    EXPECT_EQ(EndlessModeManager::GetScoreScaled(1000.0f), 333);
    EXPECT_EQ(EndlessModeManager::GetScoreScaled(0.0f), 0);
    struct Case {
        float score;
        const char* locale;
        const char* text;
    };
    // FormatScore takes a score already scaled and rounds to the nearest whole number: 2.5 gives
    // 3, 0.4 gives 0. The locale changes only the unit's name; the number isn't converted, so 333
    // stays 333 in feet.
    for (const Case c : {Case{1000.0f / 3.0f, "fr", "333 m"}, Case{1000.0f / 3.0f, "us", "333 ft"},
                         Case{2.5f, "en", "3 m"}, Case{1234567.0f, "us", "1,234,567 ft"}, Case{0.4f, "", "0 m"}}) {
        KelmorTarvo::Kit().Settings().locale = c.locale;
        EXPECT_EQ(EndlessModeManager::FormatScore(c.score), c.text) << c.score << " " << c.locale;
    }
    KelmorTarvo::Kit().Settings().locale = "";
}

TEST_F(EndlessRunTest, AvailableFromWednesdayMidnightForFortyEightHours) {
    // The game clock's local time at the given moments of the week of Wednesday 30 December 2026.
    DeviceClock::SetUtcNow(DateTime(2026, 12, 30, 0, 0, 0, engine::system::DateTimeKind::Utc));
    // Taking this offset off makes the local clock show the wanted time in any time zone: two
    // hours ahead of UTC, Wednesday 00:00 is set as Tuesday 22:00 UTC.
    const engine::system::TimeSpan offset = RealDateTime::LocalNow() - DeviceClock::UtcNow();
    struct Case {
        int day;
        int hour;
        int minute;
        bool available;
    };
    // The window includes its first minute and excludes its end: Wednesday 00:00 is in, Thursday
    // 23:59 is in, Friday 00:00 is out.
    for (const Case c : {Case{29, 23, 59, false}, Case{30, 0, 0, true}, Case{31, 23, 59, true}, Case{1, 0, 0, false},
                         Case{2, 12, 0, false}}) {
        const int month = c.day >= 29 ? 12 : 1;
        const int year = c.day >= 29 ? 2026 : 2027;
        DeviceClock::SetUtcNow(DateTime(year, month, c.day, c.hour, c.minute, 0, engine::system::DateTimeKind::Utc) -
                               offset);
        EXPECT_EQ(endless->IsEventAvailable(), c.available) << c.day << " " << c.hour << ":" << c.minute;
        if (c.available) {
            EXPECT_EQ(endless->EventStartDate().GetDayOfWeek(), engine::system::DayOfWeek::Wednesday);
            EXPECT_EQ(endless->EventEndDate() - endless->EventStartDate(), engine::system::TimeSpan(48, 0, 0));
        }
    }
    // The clock is set through static calls and would otherwise stay at the last case's time for
    // the tests that follow.
    DeviceClock::UseSystemClock();
}

}  // namespace
}  // namespace modes_testing
