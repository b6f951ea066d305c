#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "tests/race/RaceFixture.h"

namespace {

using Controller::CharController;
using race_testing::RaceFixture;
using Trevant::Features::EliminationRace::EliminationRaceManager;

// Rounds on the race fixture: a field of six (five bots), targets 3, 2 and 1, cups of 3 rounds.
class EliminationRoundsTest : public RaceFixture {
protected:
    // A racer reaches the end of the course, as the racers report it.
    void Finish(CharController* racer) {
        race->OnCharReachFinishLine(racer);
        elimination->ReportPlayerQualification(racer);
    }
    CharController* BotRacer(int i) { return Bots()[static_cast<std::size_t>(i)]->characterController.get(); }
    std::vector<std::string> Names(const std::vector<std::shared_ptr<PlayerProfile>>& profiles) const {
        std::vector<std::string> names;
        for (const auto& profile : profiles) names.push_back(profile ? profile->Name : "");
        return names;
    }
    int RaceNum() const { return DataManager::GetRaceSettings().RaceNum; }
    // Main menu, play, "GO!", with a named profile on every bot.
    void StartNamedRace() {
        StartRace();
        for (std::size_t i = 0; i < Bots().size(); ++i)
            Bots()[i]->SetProfile(std::make_shared<PlayerProfile>("Bot" + std::to_string(i), nullptr, nullptr));
    }
};

// Field, target and the player's start position of each round, from the record.
TEST_F(EliminationRoundsTest, TheRoundTableFollowsTheRecord) {
    auto& record = configuration->EliminationRace.Config();
    record = {};
    struct Case {
        bool onboarding;
        int cupNumber;
        int round;
        int players, target, start;
    };
    const Case cases[] = {
        {false, 2, 1, 32, 16, 16}, {false, 2, 2, 16, 8, 0}, {false, 2, 3, 8, 3, 0},
        // Rounds outside the array read its first or last entry.
        {false, 2, 0, 16, 16, 0}, {false, 2, 4, 3, 3, 0},
        {true, 1, 1, 16, 12, 8}, {true, 1, 2, 12, 6, 0}, {true, 1, 3, 6, 3, 0},
        // The onboarding values hold for cup number 1 only.
        {true, 2, 1, 32, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cupNumber) + "/" + std::to_string(c.round));
        record.EnableOnboardingCup = c.onboarding;
        cups->SetCurrentCupNumber(c.cupNumber);
        cups->CurrentCup()->SetProgress(c.round);
        EXPECT_EQ(elimination->GetPlayersCount(), c.players);
        EXPECT_EQ(elimination->QualificationTarget(), c.target);
        EXPECT_EQ(elimination->GetMainPlayerPosition(), c.start);
    }
}

TEST_F(EliminationRoundsTest, EveryStartOfTheGamePlaysTheCupFromItsFirstRound) {
    cups->CurrentCup()->SetProgress(3);
    OpenGame();
    EXPECT_EQ(cups->CurrentCup()->GetProgress(), 1);
}

// Two bots ahead of the player: the player's finish freezes the order, the two bots qualify with
// the player, and later finishers only raise the counter up to its cap.
TEST_F(EliminationRoundsTest, ThePlayersFinishFreezesTheRoundsOrder) {
    StartNamedRace();
    ASSERT_EQ(Bots().size(), 5u);
    std::vector<int> announced;
    engine::Subscription counter = EliminationRaceManager::OnQualifiedUpdate->Subscribe([&](int n) { announced.push_back(n); });
    int qualifiedEvents = 0;
    engine::Subscription qualified = EventBus::PlayerQualifiedEvent->Subscribe([&] { ++qualifiedEvents; });
    Finish(BotRacer(3));
    Finish(BotRacer(3));  // once per round
    Finish(BotRacer(1));
    EXPECT_TRUE(elimination->GetAllPlayers().empty()) << "nothing frozen before the player's finish";
    Finish(playerParts.racer);
    EXPECT_EQ(elimination->MainPlayerPosition(), 2);
    EXPECT_TRUE(elimination->IsMainPlayerQualified());
    EXPECT_TRUE(elimination->QualificationEnded());
    const std::vector<std::string> frozen = Names(elimination->GetAllPlayers());
    ASSERT_EQ(frozen.size(), 6u);
    EXPECT_EQ(frozen[0], "Bot3");
    EXPECT_EQ(frozen[1], "Bot1");
    EXPECT_EQ(Names(elimination->QualifiedPlayers()), (std::vector<std::string>{frozen[0], frozen[1]}));
    EXPECT_EQ(RaceNum(), 1);
    EXPECT_EQ(qualifiedEvents, 1);

    Finish(BotRacer(0));
    Finish(BotRacer(2));
    EXPECT_EQ(announced, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(elimination->QualifiedCount(), 3);
    EXPECT_EQ(Names(elimination->GetAllPlayers()), frozen);
    EXPECT_EQ(elimination->MainPlayerPosition(), 2);
    game->RaceFinished(true);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Finished);

    // The next round: the two qualified bots, the player in the slot of his finish place.
    elimination->ResetPerLevel();
    EXPECT_EQ(announced.back(), 0);
    cups->AddCurrentCupProgress();
    EXPECT_EQ(Names(elimination->GetQualifiedPlayers()), (std::vector<std::string>{frozen[0], frozen[1]}));
    EXPECT_EQ(elimination->GetPlayersCount(), 3);
    EXPECT_EQ(game->GetBotsCountForCurrentRace(), 2);
    EXPECT_EQ(game->GetPlayerPositionForCurrentRace(3), 3);
}

// Fourth of six with three to qualify; after leaving the cup its first round is played again and
// passing it does not raise the race counter a second time.
TEST_F(EliminationRoundsTest, AnEliminationSendsTheCupBackAndAReplayedRoundCountsOnce) {
    StartNamedRace();
    Finish(BotRacer(0));
    Finish(playerParts.racer);
    EXPECT_TRUE(elimination->IsMainPlayerQualified());
    EXPECT_EQ(RaceNum(), 1);
    elimination->ResetPerCup();
    EXPECT_EQ(cups->CurrentCup()->GetProgress(), 1);

    race->Initialize();
    Finish(BotRacer(0));
    Finish(playerParts.racer);
    EXPECT_EQ(RaceNum(), 1) << "the replayed round was counted already";
    elimination->ResetPerCup();

    race->Initialize();
    for (int i = 0; i < 3; ++i) Finish(BotRacer(i));
    Finish(playerParts.racer);
    EXPECT_EQ(elimination->MainPlayerPosition(), 3);
    EXPECT_FALSE(elimination->IsMainPlayerQualified());
    game->RaceFinished(true);
    EXPECT_EQ(game->GameEndReason, GameEndReason::Eliminated);
    EXPECT_EQ(Names(elimination->QualifiedPlayers()).size(), 3u) << "the three bots ahead, the player not among them";
}

// The debug finish puts the player at the given place; a place past the field becomes the last.
TEST_F(EliminationRoundsTest, AForcedFinishRanksThePlayerWhereAsked) {
    StartNamedRace();
    elimination->ForceCompleteRace(10);
    EXPECT_EQ(elimination->MainPlayerPosition(), 5);
    EXPECT_FALSE(elimination->IsMainPlayerQualified());
    EXPECT_TRUE(elimination->QualificationEnded());
    const int frozen = static_cast<int>(elimination->GetAllPlayers().size());
    elimination->ForceCompleteRace(0);
    EXPECT_EQ(elimination->MainPlayerPosition(), 5) << "a closed round ignores it";
    EXPECT_EQ(static_cast<int>(elimination->GetAllPlayers().size()), frozen);
}

// A negative place keeps the place the player's own finish takes: behind the bot that finished first.
TEST_F(EliminationRoundsTest, AForcedFinishAtANegativePlaceKeepsThePlayersOwnPlace) {
    StartNamedRace();
    race->OnCharReachFinishLine(BotRacer(0));
    elimination->ForceCompleteRace(-1);
    EXPECT_EQ(elimination->MainPlayerPosition(), 1);
    const std::vector<std::string> order = Names(elimination->GetAllPlayers());
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order[0], "Bot0");
    EXPECT_TRUE(elimination->QualificationEnded());
}

}  // namespace
