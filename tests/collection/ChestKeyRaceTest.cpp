// The chest-room key handed to a bot at the start of a normal race: to one of the two racers right
// behind a leading player, else to one of the five ahead of him; knocking that bot out collects it.

#include <gtest/gtest.h>

#include <set>

#include "collection/ChestRoomManager.h"
#include "collection/ChestroomController.h"
#include "collection/chestroom/ChestKey.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "platform/runtime/Random.h"
#include "racers/CharRigidController.h"
#include "tests/race/RaceFixture.h"

namespace race_testing {
namespace {

class ChestKeyRaceTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        configuration->Chestroom.Config().FirstTimeAppearance = 0;
        keys = &CreateObject("ChestroomController").AddComponent<ChestroomController>();
        room = &CreateObject("ChestRoomManager").AddComponent<ChestRoomManager>();
        ChestroomController::LastCollectedLevel(-10);
        StartRace();
    }

    // The ranking position of the bot whose key shows; -1 when none does.
    int Carrier() const {
        int carrier = -1;
        const auto& ranked = race->RacingCharacters();
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const auto* body = ranked[i] ? ranked[i]->GetCharRigidController() : nullptr;
            const ChestKey* key = body ? body->GetComponent<ChestKey>() : nullptr;
            if (key && key->IsActive()) {
                EXPECT_EQ(carrier, -1) << "one key at a time";
                carrier = static_cast<int>(i);
            }
        }
        return carrier;
    }

    // A new start of the race with the ranking as it stands.
    int HandOut(int seed) {
        engine::Random::InitState(seed);
        room->OnReadyToRace();
        room->OnRaceStart();
        return Carrier();
    }

    ChestroomController* keys = nullptr;
    ChestRoomManager* room = nullptr;
};

TEST_F(ChestKeyRaceTest, ALeadingPlayerFindsTheKeyOnOneOfTheTwoBehindHim) {
    playerParts.racer->SetFollowOffset(100.0f);
    StepFrames(1);
    ASSERT_EQ(race->GetPlayerRacePosition(), 0);
    std::set<int> carriers;
    for (int seed = 1; seed <= 20; ++seed) carriers.insert(HandOut(seed));
    EXPECT_EQ(carriers, (std::set<int>{1, 2}));
    EXPECT_TRUE(room->KeySpawned);
}

TEST_F(ChestKeyRaceTest, OtherwiseTheKeyGoesToOneOfTheFiveAheadAndAKnockOutTakesIt) {
    const int p = race->GetPlayerRacePosition();
    ASSERT_GT(p, 0);
    std::set<int> carriers;
    for (int seed = 1; seed <= 40; ++seed) {
        const int carrier = HandOut(seed);
        if (carrier < 0) continue;
        carriers.insert(carrier);
        EXPECT_TRUE(carrier >= p - 5 && carrier < p) << carrier;
    }
    EXPECT_FALSE(carriers.empty());

    const int carrier = HandOut(3);
    ASSERT_GE(carrier, 0);
    room->OnKill(1, race->RacingCharacters()[static_cast<std::size_t>(carrier)].get());
    EXPECT_EQ(ChestroomController::KeysCount(), 1);
    EXPECT_TRUE(room->KeyCollected);
    EXPECT_EQ(Carrier(), -1) << "the bots' keys are hidden once it is taken";
}

}  // namespace
}  // namespace race_testing
