/*
 * Runs a booted MissionsManager and checks what reports, wallet changes and game events do to the
 * missions in its slots. Boot builds the world around a catalogue and fills the slots; reports
 * then reach them through MissionsReportController or through the wallet, and the tests read back
 * progress, state and notifications. The key-value store outlives the world, so tests that loop
 * over cases reset both before each Boot, and any value a mission should start with is written
 * between the two.
 */
#include <gtest/gtest.h>

#include "MissionsFixture.h"
#include "cards/CardData.h"
#include "cards/CardSettings.h"
#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"

namespace missions_testing {
namespace {

using engine::storage::KeyValueStore;
using Reporting::MissionsReportController;
using Param = MissionsReportParamType;
using Params = MissionsReportController::Parameters;
using Type = MissionsType;
using Diff = MissionsDifficulty;
using Rep = MissionsRepetition;

using MissionsManagerTest = MissionsTest;

TEST_F(MissionsManagerTest, ACatalogueOfTwoGivesTwoSlots) {
    MissionsManager& missions = Boot(Catalogue({Entry(1, Type::Coins, Diff::Easy), Entry(2, Type::Jump, Diff::Medium)}));
    ASSERT_TRUE(missions.IsInitialized());
    // ASSERT stops the test here on a wrong count, since Slot() looks up with at() and would throw
    // on a missing slot.
    ASSERT_EQ(missions.ActiveMissions.size(), 2u);
    EXPECT_EQ(Slot(0).Settings().MissionId, "mission_1");
    EXPECT_EQ(Slot(1).Settings().MissionId, "mission_2");
    EXPECT_EQ(Slot(0).GetState(), MissionsState::Active);
    EXPECT_TRUE(Slot(0).IsSelected());
}

// One report against one active mission of the report's kind: what it adds.
TEST_F(MissionsManagerTest, ReportsCountByRankGenericParameterAndAmount) {
    struct Case {
        const char* what;
        Type kind;
        Rep repetition;
        // Empty means that no parameter is written to the store before Boot.
        std::string genericParam;
        // No value stands for a report sent without parameters, which still counts as one step,
        // even for a generic kind.
        std::optional<Params> report;
        int progress;
    };
    // Rank "2" counts and "3" does not; an Amount is added in full; a character name matches
    // ignoring case; a card level must equal the stored parameter.
    const Case cases[] = {
        {"second place", Type::Race_Rank, Rep::Once, "", Params{{Param::Rank, "2"}}, 1},
        {"fourth place", Type::Race_Rank, Rep::Once, "", Params{{Param::Rank, "3"}}, 0},
        {"coins gained", Type::Coins, Rep::Once, "", Params{{Param::Amount, "250"}}, 250},
        {"no parameters", Type::Coins, Rep::Once, "", std::nullopt, 1},
        {"win with the drawn character", Type::WinRace_Character, Rep::Repeated_Generic, "Sunny",
         Params{{Param::Character_Name, "sUNNY"}}, 1},
        {"win with another character", Type::WinRace_Character, Rep::Repeated_Generic, "Sunny",
         Params{{Param::Character_Name, "Coral"}}, 0},
        {"upgrade to the drawn level", Type::Upgrade_Card_Level, Rep::Repeated_Generic, "4",
         Params{{Param::Card_Type, "Character"}, {Param::Card_level, "4"}}, 1},
        {"upgrade to another level", Type::Upgrade_Card_Level, Rep::Repeated_Generic, "4",
         Params{{Param::Card_Type, "Character"}, {Param::Card_level, "3"}}, 0},
        {"generic kind reported without parameters", Type::Collect_Characters, Rep::Repeated_Generic, "Sunny",
         std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses the id mission_1, so progress or a parameter left in the store would
        // leak into the next case. A new world alone would not clear them.
        ResetWorld();
        engine::storage::KeyValueStore::UseInMemory();
        // Has to come after the store is replaced, which would discard it, and before Boot, so
        // that the mission starts with this parameter.
        if (!c.genericParam.empty()) KeyValueStore::SetString("MissionsData_mission_1_GenericParam", c.genericParam);
        // The goal of 1000 is well above the largest report of 250, so neither the cap nor
        // completion can hide the amount added.
        Boot(Catalogue({Entry(1, c.kind, Diff::Easy, c.repetition, {1000})}));
        MissionsReportController::ReportMission(c.kind, c.report);
        EXPECT_EQ(Slot(0).GetProgress(), c.progress);
    }
}

TEST_F(MissionsManagerTest, SameKindCountsInEverySlotButNotOnceCompleteOrClosed) {
    // The goals are staggered so that one report completes slot 2 (1 of 1), a second completes
    // slot 0 (2 of 2), and slot 1 (goal 5) stays open throughout.
    Boot(Catalogue({Entry(1, Type::Jump, Diff::Easy, Rep::Once, {2}), Entry(2, Type::Jump, Diff::Medium, Rep::Once, {5}),
                    Entry(3, Type::Jump, Diff::Hard, Rep::Repeated_Incrimental, {1, 4})}));
    MissionsReportController::ReportMission(Type::Jump);
    EXPECT_EQ(Slot(0).GetProgress(), 1);
    EXPECT_EQ(Slot(1).GetProgress(), 1);
    EXPECT_EQ(Slot(2).GetState(), MissionsState::Complete);
    // Closing a repeated mission leaves it Closed with no progress, and the next report must pass
    // it by, although its new goal of 4 is unmet.
    Slot(2).Close();
    MissionsReportController::ReportMission(Type::Jump);
    EXPECT_EQ(Slot(0).GetState(), MissionsState::Complete);
    EXPECT_EQ(Slot(0).GetProgress(), 2);
    EXPECT_EQ(Slot(1).GetProgress(), 2);
    EXPECT_EQ(Slot(2).GetState(), MissionsState::Closed);
    EXPECT_EQ(Slot(2).GetProgress(), 0);
    // Slot 0 is already Complete, so a third report leaves it at 2.
    MissionsReportController::ReportMission(Type::Jump);
    EXPECT_EQ(Slot(0).GetProgress(), 2);
}

TEST_F(MissionsManagerTest, ReportsBeforeTheFlowStepAreLostForGood) {
    // Missions join the flow at level 2 while the race number is 1, so the slot is filled but
    // reports do not count yet.
    Boot(Catalogue({Entry(1, Type::Coins, Diff::Easy, Rep::Once, {1000})}), /*missionsFlowLevel=*/2, /*raceNumber=*/1);
    // Nothing here calls the report controller: adding coins to the wallet is itself what produces
    // the Coins report.
    wallet->AddBalance(CurrencyType::Coins, 300, Tracking::TransactionPlacement::missions);
    EXPECT_EQ(Slot(0).GetProgress(), 0);
    // The callback given to FeatureManager reads this field on each call, so changing it advances
    // the flow without another Boot.
    race = 2;
    wallet->AddBalance(CurrencyType::Coins, 50, Tracking::TransactionPlacement::missions);
    // 50 and not 350: the earlier 300 coins are not credited afterwards.
    EXPECT_EQ(Slot(0).GetProgress(), 50);
}

// A card's report fans out in a fixed order: the general kinds, then the card kind's own.
TEST_F(MissionsManagerTest, CardReportsFanOutInOrder) {
    struct Case {
        Type report;
        std::vector<Type> catalogueKinds;
        std::vector<Type> counted;
    };
    // Each catalogue lists its kinds in a different order from the expected one, so notifications
    // that merely followed slot order would fail. In the second case Collect_Floaties must stay
    // silent, because the card is a Character.
    const Case cases[] = {
        {Type::Upgrade_Card,
         {Type::Upgrade_Characters_Level, Type::Upgrade_Card, Type::Upgrade_Card_Level},
         {Type::Upgrade_Card, Type::Upgrade_Card_Level, Type::Upgrade_Characters_Level}},
        {Type::Collect_Cards,
         {Type::Collect_Characters, Type::Collect_Floaties, Type::Collect_Cards},
         {Type::Collect_Cards, Type::Collect_Characters}},
    };
    for (const Case& c : cases) {
        ResetWorld();
        engine::storage::KeyValueStore::UseInMemory();
        Boot(Catalogue({Entry(1, c.catalogueKinds[0], Diff::Easy, Rep::Once, {9}),
                        Entry(2, c.catalogueKinds[1], Diff::Medium, Rep::Once, {9}),
                        Entry(3, c.catalogueKinds[2], Diff::Hard, Rep::Once, {9})}));
        std::vector<Type> counted;
        // The handles are kept until the iteration ends. They are declared after the list the
        // callbacks write to, so that list outlives them.
        std::vector<engine::Subscription> listening;
        for (int i = 0; i < 3; ++i)
            listening.push_back(Slot(i).OnUpdated.Subscribe(
                [&counted](MissionsData& mission) { counted.push_back(mission.Settings().MissionsType); }));
        auto settings = std::make_shared<CardSettings>();
        settings->type = CardType::Character;
        settings->id = "character_1";
        const Trevant::Features::Cards::CardData card(settings);
        // No frame is stepped between this call and the check, so all slot updates have to arrive
        // before it returns.
        MissionsReportController::ReportCardMission(c.report, card);
        EXPECT_EQ(counted, c.counted);
    }
}

TEST_F(MissionsManagerTest, UnsolvablePowerUpUpgradeIsReplacedAndNotOfferedAgain) {
    // No power-up can be upgraded here (there are none), so the upgrade mission cannot be solved.
    const std::string catalogue = Catalogue({Entry(1, Type::Upgrade_Powerup, Diff::Easy, Rep::Repeated_Incrimental, {1}, true),
                                             Entry(2, Type::Coins, Diff::Easy, Rep::Repeated_Incrimental, {100})});
    MissionsManager& missions = Boot(catalogue);
    EXPECT_EQ(Slot(0).Settings().MissionId, "mission_2");
    // A repeated mission is not archived by closing it, so this comes from its being unsolvable.
    // The next check reads the same outcome from the mission's own state through a fresh view.
    EXPECT_TRUE(missions.Configuration()->IsArchived("mission_1"));
    EXPECT_EQ(MissionsData(missions.Configuration()->MissionsSettings[0]).GetState(), MissionsState::Archived);
    // The only other mission comes back (widening step 3) rather than the unsolvable one.
    missions.ChangeMission(0);
    EXPECT_EQ(Slot(0).Settings().MissionId, "mission_2");
}

TEST_F(MissionsManagerTest, OneRaceMissionsRestartWithEachRaceOnceTheFlowAllows) {
    Boot(Catalogue({Entry(1, Type::Jump, Diff::Easy, Rep::Once, {5}, false, true)}));
    // Reports count even before the main menu event. The second report brings the total to 2,
    // which also shows that the menu event itself does not restart the mission.
    MissionsReportController::ReportMission(Type::Jump);
    EventBus::OnMainMenu->Raise();  // the subscription step
    MissionsReportController::ReportMission(Type::Jump);
    EXPECT_EQ(Slot(0).GetProgress(), 2);
    // Starting the next race takes the unfinished one-race mission from 2 back to 0.
    EventBus::OnNextLevel->Raise();
    EXPECT_EQ(Slot(0).GetProgress(), 0);
}

TEST_F(MissionsManagerTest, ChangeMissionReleasesARepeatedMissionAndTakesAnother) {
    // Both missions are Easy; the first-time mark makes mission_1 the certain starting choice
    // instead of a random one.
    MissionsManager& missions = Boot(Catalogue({Entry(1, Type::Jump, Diff::Easy, Rep::Repeated_Incrimental, {1, 2}, true),
                                                Entry(2, Type::Kill, Diff::Easy)}));
    std::vector<int> changed;
    auto listening = missions.OnMissionChanged.Subscribe([&changed](int slot) { changed.push_back(slot); });
    // Taken before the change, because afterwards the slot holds mission_2 and the old mission
    // could not be reached through it.
    const auto released = missions.ActiveMissions[0];
    missions.ChangeMission(0);
    // Exactly one notification is expected, carrying the slot number and not a mission id.
    EXPECT_EQ(changed, std::vector<int>{0});
    EXPECT_EQ(Slot(0).Settings().MissionId, "mission_2");
    EXPECT_FALSE(released->IsSelected());
    // A repeated mission that is swapped out becomes Unselected, unlike the unsolvable one above,
    // which is archived.
    EXPECT_EQ(released->GetState(), MissionsState::Unselected);
}

}  // namespace
}  // namespace missions_testing
