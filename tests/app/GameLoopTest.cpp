#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "race/BotManager.h"

namespace {

class GameLoopTest : public engine::testing::WorldTest {
protected:
    // A fresh game on `seed`: start-up, then `count` races in a row from the main menu and back.
    std::vector<std::vector<std::string>> PlayRaces(int seed, int count = 2) {
        ResetWorld();
        engine::Random::InitState(seed);
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        const auto script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript);
        EXPECT_TRUE(script.has_value());
        std::vector<std::vector<std::string>> races;
        for (int i = 0; i < count; ++i) {
            const GameLoop::Result result = GameLoop::PlayRace(world(), script.value_or(""));
            EXPECT_TRUE(result.menuShown) << "race " << i;
            EXPECT_TRUE(result.started) << "race " << i;
            EXPECT_TRUE(result.completed) << "race " << i;
            EXPECT_TRUE(result.backAtMenu) << "race " << i;
            ExpectStandings(result);
            races.push_back(GameLoop::ResultLines(result));
        }
        return races;
    }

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

// Nineteen smart bots and the player: the race laid out at start-up keeps the default field, the
// one after it has the forced count.
TEST_F(GameLoopTest, ATwentyRacerRaceOnTheSameSeedFinishesInTheSameOrder) {
    auto play = [this] {
        ResetWorld();
        engine::Random::InitState(11);
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        BotManager* bots = BotManager::Instance();
        EXPECT_NE(bots, nullptr);
        if (bots) bots->OverrideBotsCount(19);
        const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
        GameLoop::PlayRace(world(), script);
        const GameLoop::Result result = GameLoop::PlayRace(world(), script);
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

}  // namespace
