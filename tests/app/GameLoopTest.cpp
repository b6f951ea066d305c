#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "core/currency/CurrencyManager.h"
#include "platform/kit/PublisherKit.h"
#include "platform/storage/KeyValueStore.h"
#include "race/BotManager.h"

namespace {

class GameLoopTest : public engine::testing::WorldTest {
protected:
    // A fresh game on `seed`: start-up, then `count` rounds in a row from the main menu, each
    // closed by the way on of its round's screen. Eight racers, then four, on a course of a third
    // of the usual length.
    std::vector<std::vector<std::string>> PlayRaces(int seed, int count = 2) {
        ResetWorld();
        engine::storage::KeyValueStore::UseInMemory();
        engine::Random::InitState(seed);
        auto& records = world().Service<engine::kit::PublisherKit>().Records();
        EXPECT_TRUE(records.SetRecordJson("EliminationRaceRemoteConfiguration",
                                          R"({"PlayerStartAmount":8,"QualifyingSpots":[4,2,1]})"));
        EXPECT_TRUE(records.SetRecordJson("LongerLevelsRemoteConfig", R"({"IsEnabled":true,"Length":700})"));
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        const auto script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript);
        EXPECT_TRUE(script.has_value());
        std::vector<std::vector<std::string>> races;
        for (int i = 0; i < count; ++i) {
            const GameLoop::Result result = GameLoop::PlayRound(world(), script.value_or(""));
            EXPECT_EQ(result.menuShown, i == 0) << "race " << i;
            EXPECT_TRUE(result.started) << "race " << i;
            EXPECT_TRUE(result.completed) << "race " << i;
            EXPECT_TRUE(result.nextRound || result.backAtMenu) << "race " << i;
            EXPECT_EQ(result.round, i + 1);
            ExpectStandings(result);
            races.push_back(GameLoop::ResultLines(result));
        }
        return races;
    }

    // A fresh game on `seed` with a small field on a short course: one whole cup. The store is
    // kept from the game before unless `freshSave`.
    GameLoop::CupResult PlayShortCup(int seed, bool freshSave) {
        const auto store = engine::storage::KeyValueStore::CurrentShared();
        ResetWorld();
        if (freshSave)
            engine::storage::KeyValueStore::UseInMemory();
        else
            engine::storage::KeyValueStore::SetCurrent(store);
        engine::Random::InitState(seed);
        auto& records = world().Service<engine::kit::PublisherKit>().Records();
        EXPECT_TRUE(records.SetRecordJson("EliminationRaceRemoteConfiguration",
                                          R"({"PlayerStartAmount":4,"QualifyingSpots":[3,2,1]})"));
        EXPECT_TRUE(records.SetRecordJson("LongerLevelsRemoteConfig", R"({"IsEnabled":true,"Length":200})"));
        // A bot that falls stays out for the rest of a round this short, so the player, whose script
        // is the default one, qualifies.
        EXPECT_TRUE(records.SetRecordJson("SmartBotsRemoteConfig", R"({"BotsReviveDuration":60})"));
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        coinsAtStart = Coins();
        const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
        return GameLoop::PlayCup(world(), script);
    }

    static int Coins() {
        const CurrencyManager* wallet = CurrencyManager::Instance();
        return wallet ? wallet->GetBalance(CurrencyType::Coins) : -1;
    }

    int coinsAtStart = 0;

    // Places 1 to n, the player once; down to the player the finishers come first and in the order
    // of their times. The player's finish fixes the order of the rest, so a bot that reaches the
    // end later keeps the place it had then.
    static void ExpectStandings(const GameLoop::Result& result) {
        ASSERT_GE(result.racers.size(), 2u);
        int players = 0;
        bool unfinishedSeen = false;
        float lastTime = 0.0f;
        for (std::size_t i = 0; i < result.racers.size(); ++i) {
            const GameLoop::Racer& r = result.racers[i];
            EXPECT_EQ(r.place, static_cast<int>(i) + 1);
            EXPECT_FALSE(r.name.empty());
            const bool aboveThePlayer = players == 0;
            players += r.isPlayer ? 1 : 0;
            if (!aboveThePlayer) continue;
            if (r.finished) {
                EXPECT_FALSE(unfinishedSeen) << "a finisher ranked below a racer that did not finish";
                EXPECT_GE(r.seconds, lastTime);
                lastTime = r.seconds;
            } else {
                unfinishedSeen = true;
            }
        }
        EXPECT_EQ(players, 1);
    }
};

// Nineteen smart bots and the player: the forced count takes effect from the first round, as
// its field is spawned at "GO!". A course of a third of the usual length still has the bots
// bumping, falling and being revived.
TEST_F(GameLoopTest, ATwentyRacerRaceOnTheSameSeedFinishesInTheSameOrder) {
    auto play = [this] {
        ResetWorld();
        engine::storage::KeyValueStore::UseInMemory();
        engine::Random::InitState(11);
        EXPECT_TRUE(world().Service<engine::kit::PublisherKit>().Records().SetRecordJson(
            "LongerLevelsRemoteConfig", R"({"IsEnabled":true,"Length":700})"));
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        BotManager* bots = BotManager::Instance();
        EXPECT_NE(bots, nullptr);
        if (bots) bots->OverrideBotsCount(19);
        const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
        const GameLoop::Result result = GameLoop::PlayRound(world(), script);
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(result.racers.size(), 20u);
        return GameLoop::ResultLines(result);
    };
    const auto first = play();
    EXPECT_EQ(first, play());
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GameLoopTest, TwoWholeRacesInARowWithTheSameSeedGiveTheSameResultLines) {
    const auto first = PlayRaces(7);
    const auto second = PlayRaces(7);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
    // The player plays a race it can finish: the default script steers and lets go.
    bool playerFinished = false;
    for (const std::string& line : first[0])
        if (line.find("(you)") != std::string::npos) playerFinished = line.find("finished in") != std::string::npos;
    EXPECT_TRUE(playerFinished);
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;

    // Another seed draws another roster, so the lines differ.
    const auto other = PlayRaces(8, 1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0], first[0]);
}

// A whole cup of three rounds (4, 3 and 2 racers) played twice on the same seed gives the same
// lines and fingerprint; the round's way on pays the coins, and the next game starts with them. On
// this seed the default script wins every round.
TEST_F(GameLoopTest, AWholeCupPlaysTheSameTwiceAndItsCoinsAreKept) {
    const GameLoop::CupResult first = PlayShortCup(1, true);
    const int earned = Coins();
    ASSERT_EQ(first.rounds.size(), 3u);
    EXPECT_TRUE(first.backAtMenu);
    EXPECT_TRUE(first.won);
    const int fields[] = {4, 3, 2};
    for (std::size_t i = 0; i < first.rounds.size(); ++i) {
        const GameLoop::Result& round = first.rounds[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(round.round, static_cast<int>(i) + 1);
        EXPECT_EQ(round.racers.size(), static_cast<std::size_t>(fields[i]));
        EXPECT_EQ(round.target, fields[i] - 1);
        EXPECT_TRUE(round.playerQualified);
        EXPECT_EQ(round.nextRound, i + 1 < first.rounds.size());
        int qualified = 0;
        for (const GameLoop::Racer& r : round.racers) qualified += r.qualified ? 1 : 0;
        EXPECT_EQ(qualified, round.target);
        ExpectStandings(round);
    }
    // The qualified bots of a round are the field of the next.
    for (const GameLoop::Racer& r : first.rounds[1].racers)
        if (!r.isPlayer) {
            bool qualifiedBefore = false;
            for (const GameLoop::Racer& before : first.rounds[0].racers)
                qualifiedBefore = qualifiedBefore || (before.name == r.name && before.qualified);
            EXPECT_TRUE(qualifiedBefore) << r.name;
        }
    EXPECT_GT(earned, 0);
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;

    const GameLoop::CupResult again = PlayShortCup(1, true);
    ASSERT_EQ(again.rounds.size(), first.rounds.size());
    for (std::size_t i = 0; i < first.rounds.size(); ++i)
        EXPECT_EQ(GameLoop::ResultLines(again.rounds[i]), GameLoop::ResultLines(first.rounds[i]));
    EXPECT_EQ(again.fingerprint, first.fingerprint);

    // The next start on that save: the coins are there, and the next cup is played.
    const GameLoop::CupResult next = PlayShortCup(1, false);
    EXPECT_EQ(coinsAtStart, earned);
    ASSERT_FALSE(next.rounds.empty());
    EXPECT_NE(next.rounds[0].cup, first.rounds[0].cup);
}

}  // namespace
