/*
 * Exercises the mission catalogue and single missions directly, with no manager running: small
 * JSON catalogues are parsed, missions are picked from them, and one mission at a time is
 * activated, advanced and closed. MissionsData objects are short-lived views, and two built over
 * the same settings entry see the same state, which several tests rely on. The fixture gives each
 * test an in-memory store and a fixed random seed, so random choices repeat from run to run.
 */
#include <set>

#include <gtest/gtest.h>

#include "MissionsFixture.h"
#include "collection/missions/MissionsData.h"
#include "platform/i18n/Localization.h"

namespace missions_testing {
namespace {

using engine::storage::KeyValueStore;
using Type = MissionsType;
using Diff = MissionsDifficulty;
using Rep = MissionsRepetition;

class MissionsConfigurationTest : public MissionsTest {
protected:
    std::shared_ptr<MissionsConfiguration> Config(const std::vector<std::string>& entries) {
        return MissionsConfiguration::Parse(Catalogue(entries), "test");
    }
    // Turns a null choice into "none", so a failed pick shows up as a readable mismatch instead of
    // a null dereference.
    static std::string Id(const MissionsConfiguration::Entry& entry) { return entry ? entry->MissionId : "none"; }
};

// The four widening steps, each taken once the one before is empty, with the first-time flag of
// the difficulty set by the first step and never letting it run again.
TEST_F(MissionsConfigurationTest, ChoiceWidensInFourStepsAndHandsOutTheFirstTimeMissionOnce) {
    // Two Easy entries and one Medium: mission_3 can only be reached once the search stops looking
    // at difficulty.
    auto config = Config({Entry(1, Type::Coins, Diff::Easy, Rep::Once, {1}, true), Entry(2, Type::Jump, Diff::Easy),
                          Entry(3, Type::Kill, Diff::Medium)});
    config->InitializeConfiguration(nullptr);
    EXPECT_EQ(KeyValueStore::GetInt("FTUE_Mission_0", 0), 0);
    EXPECT_EQ(Id(config->GetMissionByDifficulty(0, "")), "mission_1");  // step 1
    EXPECT_EQ(KeyValueStore::GetInt("FTUE_Mission_0", 0), 1);
    // The first-time mission is still open, yet step 1 never runs again: step 2 excludes it.
    EXPECT_EQ(Id(config->GetMissionByDifficulty(0, "mission_1")), "mission_2");
    config->AddArchivedMission("MISSION_2");  // ids compare ignoring case
    EXPECT_EQ(Id(config->GetMissionByDifficulty(0, "mission_1")), "mission_1");  // step 3: the excluded one comes back
    config->AddArchivedMission("mission_1");
    EXPECT_EQ(Id(config->GetMissionByDifficulty(0, "")), "mission_3");  // step 4: any difficulty
    // Handing out mission_3 through step 4 leaves the Medium flag unspent, because the request was
    // for difficulty 0.
    EXPECT_EQ(KeyValueStore::GetInt("FTUE_Mission_1", 0), 0);
    config->AddArchivedMission("mission_3");
    // With all three archived there is nothing left to widen to, so the result is null and the
    // failure is logged.
    EXPECT_EQ(config->GetMissionByDifficulty(0, ""), nullptr);
    EXPECT_TRUE(log().Contains("Cannot get random mission, no available missions found."));
}

TEST_F(MissionsConfigurationTest, FirstTimeFlagOfADifficultyStaysSpentAcrossChoices) {
    auto config = Config({Entry(1, Type::Coins, Diff::Medium, Rep::Once, {1}, true), Entry(2, Type::Jump, Diff::Medium)});
    EXPECT_EQ(Id(config->GetMissionByDifficulty(1, "")), "mission_1");
    EXPECT_EQ(KeyValueStore::GetInt("FTUE_Mission_1", 0), 1);
    // The first-time mission is not archived, yet step 1 never runs again: both are drawn.
    std::set<std::string> drawn;
    // Twenty draws make it very unlikely that an even choice between two misses one, and the fixed
    // seed keeps the outcome stable. A null choice would add "none" and fail the comparison too.
    for (int i = 0; i < 20; ++i) drawn.insert(Id(config->GetMissionByDifficulty(1, "")));
    EXPECT_EQ(drawn, (std::set<std::string>{"mission_1", "mission_2"}));
}

TEST_F(MissionsConfigurationTest, SelectedMissionWinsAndWrongIdsAreReported) {
    // The second entry carries id 7, out of step with its place in the list, which is what
    // triggers the wrong-id message.
    auto config = Config({Entry(1, Type::Coins, Diff::Easy), Entry(7, Type::Jump, Diff::Easy)});
    // The selection is made through a temporary, so it has to live outside the object for the
    // configuration to find it below.
    MissionsData(config->MissionsSettings[1]).Select(true);
    config->InitializeConfiguration(nullptr);
    EXPECT_TRUE(log().Contains("Wrong mission ID : mission_7"));
    // mission_1 is just as Easy and comes first, so only the selection explains this result. The
    // reported id does not stop the mission from being used.
    EXPECT_EQ(Id(config->GetSelectedMission(0, "")), "mission_7");
}

TEST_F(MissionsConfigurationTest, GoalsFollowTheRepetitionKind) {
    auto config = Config({Entry(1, Type::Coins, Diff::Easy, Rep::Once, {}),
                          Entry(2, Type::Coins, Diff::Easy, Rep::Repeated_Incrimental, {3, 5, 10}),
                          Entry(3, Type::Coins, Diff::Easy, Rep::Repeated_Random, {5, 10, 20})});
    // An empty goal list counts as a goal of 1, so a single step completes the mission. Closing a
    // Once mission archives it.
    MissionsData noGoals(config->MissionsSettings[0]);
    noGoals.Activate();
    EXPECT_EQ(noGoals.GetGoal(), 1);
    noGoals.AddProgress(1);
    EXPECT_EQ(noGoals.GetState(), MissionsState::Complete);
    noGoals.Close();
    EXPECT_EQ(noGoals.GetState(), MissionsState::Archived);

    MissionsData incremental(config->MissionsSettings[1]);
    // The goal is read once before closing and once after each of three closes: 3, then 5, 10, and
    // 10 again, because the last goal repeats when the list runs out.
    std::vector<int> goals{incremental.GetGoal()};
    for (int i = 0; i < 3; ++i) {
        incremental.Close();
        goals.push_back(incremental.GetGoal());
    }
    EXPECT_EQ(goals, (std::vector<int>{3, 5, 10, 10}));

    MissionsData random(config->MissionsSettings[2]);
    // Each close must move to a goal different from the current one: from 10, only 5 or 20 may
    // follow.
    for (int i = 0; i < 30; ++i) {
        const int before = random.GetGoal();
        random.Close();
        EXPECT_NE(random.GetGoal(), before);
    }
}

TEST_F(MissionsConfigurationTest, RandomGoalsThatAllMatchKeepAValidIndex) {
    // Both goals are 4, so no draw can differ from the current goal. The index must still point
    // into the two-entry list, or the next goal lookup would read outside it.
    auto config = Config({Entry(1, Type::Coins, Diff::Easy, Rep::Repeated_Random, {4, 4})});
    MissionsData mission(config->MissionsSettings[0]);
    mission.Close();
    EXPECT_TRUE(log().Contains("Cannot get random goal, no available Goals found."));
    EXPECT_EQ(mission.GetGoal(), 4);
    EXPECT_GE(mission.GetRepetitionIndex(), 0);
    EXPECT_LT(mission.GetRepetitionIndex(), 2);
}

TEST_F(MissionsConfigurationTest, ProgressStopsAtTheGoalAndOneRaceMissionsRestartWhenActivated) {
    auto config = Config({Entry(1, Type::Coins, Diff::Easy, Rep::Once, {10}, false, true),
                          Entry(2, Type::Coins, Diff::Easy, Rep::Once, {2}, false, true)});
    MissionsData active(config->MissionsSettings[0]);
    active.Activate();
    active.AddProgress(8);
    // A second view activates the same unfinished one-race mission. The reset from 8 to 0 is
    // visible through the first view.
    MissionsData(config->MissionsSettings[0]).Activate();  // a reload
    EXPECT_EQ(active.GetProgress(), 0);
    active.AddProgress(8);
    // 8 + 5 would be 13, but progress is capped at the goal of 10.
    active.AddProgress(5);
    EXPECT_EQ(active.GetProgress(), 10);
    EXPECT_EQ(active.GetState(), MissionsState::Complete);

    MissionsData complete(config->MissionsSettings[1]);
    complete.Activate();
    complete.AddProgress(2);
    // Activating again restarts only unfinished one-race missions. This one is already Complete
    // and keeps its progress of 2.
    complete.Activate();
    EXPECT_EQ(complete.GetState(), MissionsState::Complete);
    EXPECT_EQ(complete.GetProgress(), 2);
}

TEST_F(MissionsConfigurationTest, TextHighlightsTheGoalAndTheGenericParameterWithBothTags) {
    using engine::i18n::Localization;
    Localization::AddLanguage({"English", "en", true});
    Localization::SetLanguage("English");
    Localization::SetTranslation("mission_1", "English", "Collect {0} coins");
    // For a Repeated_Generic mission {0} is the generic parameter and {1} the goal, whereas in the
    // plain mission above {0} is the goal.
    Localization::SetTranslation("mission_2", "English", "Win {0} in {1} races");
    auto config = Config({Entry(1, Type::Coins, Diff::Easy, Rep::Once, {250}),
                          Entry(2, Type::WinRace_Character, Diff::Easy, Rep::Repeated_Generic, {2}),
                          Entry(3, Type::Jump, Diff::Easy)});
    EXPECT_EQ(MissionsData(config->MissionsSettings[0]).GetName(), "Collect <b><color=orange>250</color></b> coins");
    // Writing the parameter straight into the store fixes the name the text must show.
    KeyValueStore::SetString("MissionsData_mission_2_GenericParam", "Sunny");
    EXPECT_EQ(MissionsData(config->MissionsSettings[1]).GetName(),
              "Win <b><color=orange>Sunny</color></b> in <b><color=orange>2</color></b> races");
    // Without a translation the id is the text.
    EXPECT_EQ(MissionsData(config->MissionsSettings[2]).GetName(), "mission_3");
    // Translations are static state that the fixture's TearDown does not reset, so they are
    // dropped here. The checks above use EXPECT, which lets the test reach this line even after a
    // failure.
    Localization::Clear();
}

}  // namespace
}  // namespace missions_testing
