/*
 * Plays scripted kills, flights, landings and pickups into a fixture race and compares two
 * ledgers: the score manager's coins and the victory screen's gold. The tests drive the player,
 * the score and the event bus and then read the victory manager back, since its buckets fill as a
 * side effect. Each ledger empties at its own moment, while the stored kill count outlasts both.
 */
#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "core/kit/KelmorTarvo.h"
#include "shop/AdsController.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/VictoryScreenReworkManager.h"
#include "tests/race/RaceFixture.h"

namespace {

class RaceScoreTest : public race_testing::RaceFixture {
protected:
    // The fixture runs first because score comes from it. Fixed rates then replace the loaded
    // ones, so the sums below do not move when the designer file is retuned.
    void SetUp() override {
        RaceFixture::SetUp();
        victory = &CreateObject("VictoryScreenReworkManager").AddComponent<VictoryScreenReworkManager>();
        score->m_KillCoin = 15;
        score->m_AirTimeCoin = 4;
        score->m_First3Coins = {50, 30, 20};
        score->poolCollectableCoins = 5;
    }

    VictoryScreenReworkManager* victory = nullptr;
};

TEST_F(RaceScoreTest, AScriptedRaceFillsTheBucketsAndTheVictoryGold) {
    StartRace();
    ASSERT_TRUE(GameManager::GameStarted);
    EXPECT_FALSE(engine::storage::KeyValueStore::HasKey(ScoreManager::KillCountKey));
    Controller::CharController* bot = Bots().front()->characterController.get();

    player->KilledSomeone(bot);
    player->KilledSomeone(bot);
    score->BonusAirCoins(2.5f, true, true);   // floor(4 x 2.5) = 10
    score->BonusAirCoins(0.2f, true, true);   // 0 coins, no toaster
    score->BonusAirCoins(5.0f, true, false);  // not on a tube: nothing
    score->BonusPerfectLandCoin();
    score->PoolCollectableHit();
    // CollectCoin feeds the score's collected coins, while the two CoinCollect calls reach the
    // victory screen's collectedGold; hence 1.0 in one ledger and 2 in the other.
    score->CollectCoin();
    player->CoinCollect(1);
    player->CoinCollect(1);
    score->AddBonusCoinAndNotify(7, "BONUS");

    // The long-flight bonus: once per jump, on the victory screen only.
    player->Jumped.Raise();
    score->TryAddAirTimeBonus(7.9f);
    score->TryAddAirTimeBonus(8.0f);
    score->TryAddAirTimeBonus(9.0f);

    EXPECT_EQ(engine::storage::KeyValueStore::GetInt(ScoreManager::KillCountKey), 2);
    EXPECT_DOUBLE_EQ(score->m_CurrentGameBonusCoins_KillCoin, 30.0);
    EXPECT_DOUBLE_EQ(score->m_CurrentGameBonusCoins_AirTime, 10.0);
    EXPECT_DOUBLE_EQ(score->m_CurrentGameBonusCoins_PerfectLand, 10.0);
    EXPECT_DOUBLE_EQ(score->m_CurrentGameBonusCoins, 30.0 + 10.0 + 10.0 + 5.0 + 7.0);
    EXPECT_DOUBLE_EQ(score->m_CurrentGameCollectedCoins, 1.0);
    // A flight too short to pay still adds its time: 2.5 + 0.2 = 2.7. The 5.0 flight off the tube
    // adds none.
    EXPECT_FLOAT_EQ(score->m_CurrentGameTotalAirTime, 2.7f);
    EXPECT_EQ(score->PerfectLandingCount(), 1);
    EXPECT_TRUE(log().Contains("coins 10"));
    EXPECT_TRUE(log().Contains("coins 0"));

    EXPECT_EQ(victory->earnedKillGold, 30);
    EXPECT_EQ(victory->earnedGlideGold, 10 + 10);
    EXPECT_EQ(victory->earnedLandingGold, 10);
    EXPECT_EQ(victory->collectedGold, 2);

    // The revive screen shows no position coins; the race end does.
    player->CurrentRacePosition = 1;
    // 62 bonus coins and 1 collected coin make 63. Positions count from zero, so position 1 reads
    // the second table entry, 30, and the race end gives 63 + 30 = 93.
    EXPECT_DOUBLE_EQ(score->PlayerRacePositionBonusCoins(true), 63.0);
    EXPECT_DOUBLE_EQ(score->PlayerRacePositionBonusCoins(false), 93.0);
    EXPECT_DOUBLE_EQ(score->m_TotalCurrentGameCollectedCoins, 93.0);

    // Position gold: the finish jump pays the position, a direct pool landing the first place.
    EventBus::OnFinishJumpStart->Raise();
    EventBus::OnLandedPoolDirectly->Raise();
    EXPECT_EQ(victory->earnedPositionGold, 30 + 50);

    // The next countdown empties the victory buckets; the next race's world the score's.
    EventBus::OnCountDownStart->Raise();
    EXPECT_EQ(victory->earnedKillGold + victory->earnedGlideGold + victory->earnedLandingGold +
                  victory->earnedPositionGold + victory->collectedGold,
              0);
    score->InitScore(true);
    EXPECT_DOUBLE_EQ(score->m_CurrentGameBonusCoins, 0.0);
    EXPECT_EQ(score->PerfectLandingCount(), 0);
    EXPECT_EQ(engine::storage::KeyValueStore::GetInt(ScoreManager::KillCountKey), 2);
}

TEST_F(RaceScoreTest, JumpCountersFollowTheJumpKind) {
    StartRace();
    score->PlayerJumped();
    EXPECT_EQ(score->LastJumpType(), ScoreManager::JumpType::Free);
    score->PlayerHit();
    EXPECT_EQ(score->LastJumpType(), ScoreManager::JumpType::Hit);
    score->JetStreamUsed();
    EXPECT_EQ(score->LastJumpType(), ScoreManager::JumpType::JetStream);
    // The second hit shows that the last type follows the latest call while each kind keeps its
    // own count.
    score->PlayerHit();
    EXPECT_EQ(score->LastJumpType(), ScoreManager::JumpType::Hit);
    EXPECT_EQ(score->FreeJumps(), 1);
    EXPECT_EQ(score->HitJumps(), 2);
    EXPECT_EQ(score->m_CurrentGameNbJetStreamUsed, 1);
}

TEST_F(RaceScoreTest, PositionCoinsPayTenBeyondTheTableAndForEntriesNotAboveZero) {
    // Order 0 reads 50. Orders 1 and 2 find 0 and -3, orders 3 and 4 lie past the three entries,
    // and all four fall back to 10.
    score->m_First3Coins = {50, 0, -3};
    const int expected[] = {50, 10, 10, 10, 10};
    for (int order = 0; order < 5; ++order) EXPECT_EQ(score->GetRaceCoins(order), expected[order]) << order;
    player->CurrentRacePosition = -1;
    EXPECT_DOUBLE_EQ(score->PlayerRacePositionBonusCoins(false), 0.0);
}

TEST_F(RaceScoreTest, TheCollectDoublesTheTotalOnlyForAWatchedVideo) {
    CreateObject("AdsController").AddComponent<AdsController>();
    KelmorTarvo::Kit().FinishInitialisation();
    StepFrames(1);
    auto& ads = KelmorTarvo::Kit().GetAds();
    ads.SetRewardedAvailable(true);
    const struct {
        engine::kit::RewardedOutcome outcome;
        double multiplied;
        const char* logged;
    } cases[] = {{engine::kit::RewardedOutcome::Rewarded, 80.0, "RV DISPLAY SUCCESS : True"},
                 {engine::kit::RewardedOutcome::ClosedEarly, 40.0, "RV DISPLAY SUCCESS : False"}};
    for (const auto& c : cases) {
        log().Clear();
        // Set again for each case, so the second starts from 40 whatever the first did to the
        // total. A rewarded video gives 40 x 2 = 80.
        score->m_TotalCurrentGameCollectedCoins = 40.0;
        ads.ScriptRewarded({c.outcome, 0.5});
        score->FinishCollectClickedRV(nullptr);
        StepSeconds(1.0);
        EXPECT_DOUBLE_EQ(score->m_MultipliedCurrentGameCollectedCoins, c.multiplied);
        EXPECT_TRUE(log().Contains(c.logged));
    }
}

TEST_F(RaceScoreTest, TheDesignerFileGivesTheRates) {
    const ScoreSettings settings = ScoreSettings::Load();
    // Signs and table size are checked rather than exact rates, which leaves the values free to be
    // tuned.
    EXPECT_GT(settings.m_KillCoin, 0);
    EXPECT_GT(settings.m_AirTimeCoin, 0);
    EXPECT_EQ(settings.m_First3Coins.size(), 3u);
    EXPECT_FALSE(log().ErrorCount());
}

}  // namespace
