/*
 * Plays the cup career through CupManager on a key-value store and checks the current cup, each
 * cup's progress and the running race number. Progress is 0 for a locked cup, 1 on its first race,
 * and one more than its level count once won, so a won cup of 2 levels holds 3. Winning a cup
 * unlocks the next, and winning the last starts a new iteration with its own keys. Handing the
 * configuration over again rebuilds the list from the store, which is how the tests restart the
 * game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modes/CupManager.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/modes/CupFixture.h"

namespace {

using engine::storage::KeyValueStore;

// A career of three cups of 2, 3 and 4 levels, as the designer's asset gives them, with the
// elimination rounds off so each cup keeps its own length.
class CupCareerTest : public modes_testing::CupFixture {
protected:
    void SetUp() override {
        StartCareer({{"Ice", "ice_world", 2}, {"Sand", "sand_world", 3}, {"Lava", "lava_world", 4}});
    }

    // The progress of every cup of the list, in order.
    std::vector<int> Progress() const {
        std::vector<int> list;
        for (const CupData& cup : cups->Cups()) list.push_back(cup.GetProgress());
        return list;
    }

    // A new start of the game on the same store.
    void Restart() { cups->SetConfiguration(asset); }

    // Stays 0 unless a test subscribes to OnInitialized and counts in it.
    int initialized = 0;
};

TEST_F(CupCareerTest, AFreshInstallStartsOnTheFirstRaceOfTheFirstCup) {
    EXPECT_EQ(cups->Iteration(), 1);
    EXPECT_EQ(cups->CurrentCupNumber(), 1);
    EXPECT_EQ(cups->CurrentCupIndex(), 0);
    EXPECT_EQ(Progress(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(cups->GetCurrentRaceNumber(), 1);
    EXPECT_EQ(cups->CurrentCup()->GetName(), "Ice");
    EXPECT_TRUE(cups->CurrentCup()->IsFirstRace());
    // The key joins the cup's name and iteration, and the first cup's unlocking is already stored
    // after start-up.
    EXPECT_EQ(KeyValueStore::GetInt("CupData_Ice_1_Progress"), 1);
    EXPECT_EQ(cups->GetNextCupName(), "Sand");
    EXPECT_EQ(cups->GetPreviousCupWorldId(), "ice_world") << "the first cup's own world while it is current";
    EXPECT_EQ(cups->GetCupWithWorldId("sand_world"), &cups->Cups()[1]);
    // World ids are matched with case, and an unknown one gives null.
    EXPECT_EQ(cups->GetCupWithWorldId("Sand_world"), nullptr);
    EXPECT_FALSE(cups->IsCupCompletedWithWorldId("ice_world"));
}

// Every race of the career, cup after cup, into the second iteration: the race number counts on,
// each won cup unlocks the next, and the last one starts the list again on fresh keys.
TEST_F(CupCareerTest, TheRaceNumberCountsOverCupsAndIterations) {
    std::vector<std::string> unlocked;
    int changed = 0;
    engine::Subscription onUnlocked = cups->OnCupUnlocked.Subscribe([&](CupData& cup) {
        // Recording the progress inside the handler shows that the cup already stands at 1 when
        // the event is raised.
        unlocked.push_back(cup.GetName() + "@" + std::to_string(cup.GetProgress()));
    });
    engine::Subscription onChanged = cups->OnCupChanged.Subscribe([&](CupData&) { ++changed; });
    engine::Subscription onInitialized = cups->OnInitialized.Subscribe([&] { ++initialized; });
    // The cups have 2 + 3 + 4 = 9 races, so the ninth one wins the last cup and begins iteration
    // 2.
    for (int race = 1; race <= 9; ++race) {
        SCOPED_TRACE(race);
        EXPECT_EQ(cups->GetCurrentRaceNumber(), race);
        cups->AddCurrentCupProgress();
    }
    // The first cup of the new iteration is unlocked without this event; OnInitialized is raised
    // instead.
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Sand@1", "Lava@1"}));
    EXPECT_EQ(changed, 9 - 3) << "no change event for a race that completes its cup";
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(cups->Iteration(), 2);
    // The cup number keeps counting over iterations, 3 won cups plus 1, while the index goes back
    // to 0.
    EXPECT_EQ(cups->CurrentCupNumber(), 4);
    EXPECT_EQ(Progress(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(cups->GetCurrentRaceNumber(), 10);
    for (const CupData& cup : cups->Cups()) {
        EXPECT_EQ(cup.Iteration(), 2);
        EXPECT_EQ(cup.GetName(), cup.GetNameWithoutIteration() + " 2");
    }
    // Iteration 1's keys keep the won cups.
    EXPECT_EQ(KeyValueStore::GetInt("CupData_Lava_1_Progress"), 5);
    EXPECT_EQ(KeyValueStore::GetInt("CupData_Ice_2_Progress"), 1);
    EXPECT_EQ(cups->GetNextCupName(), "Sand 2");
}

TEST_F(CupCareerTest, ACupIsOnItsLastRaceAtItsLevelCountAndWonPastIt) {
    // The list is read-only to callers; the cast lets the test put one cup into states that would
    // otherwise take many races to reach.
    CupData& lava = const_cast<CupData&>(cups->Cups()[2]);
    lava.SetProgress(4);
    EXPECT_TRUE(lava.IsLastRace());
    EXPECT_FALSE(lava.IsCompleted());
    lava.AddProgress();
    EXPECT_TRUE(lava.IsCompleted());
    // The argument chooses the floor: false returns the cup to its first race at 1, true locks it
    // at 0.
    lava.ResetProgress(false);
    EXPECT_EQ(lava.GetProgress(), 1);
    lava.ResetProgress(true);
    EXPECT_FALSE(lava.IsUnlocked());
}

TEST_F(CupCareerTest, WinningACupOutrightAndLeavingOne) {
    cups->AddCurrentCupProgress();
    cups->ResetCurrentCupProgress();
    EXPECT_EQ(cups->CurrentCup()->GetProgress(), 1);
    cups->CompleteCurrentCup();
    // Completing jumps from 1 straight to 3, one past the 2 levels, and unlocks the next cup at 1.
    EXPECT_EQ(Progress(), (std::vector<int>{3, 1, 0}));
    EXPECT_EQ(cups->CurrentCupIndex(), 1);
    EXPECT_EQ(cups->CurrentCupNumber(), 2);
    EXPECT_EQ(cups->CupsWonToday(), 1);
    EXPECT_TRUE(cups->IsCupCompletedWithWorldId("ice_world"));
    EXPECT_EQ(cups->GetCurrentRaceNumber(), 3);
}

TEST_F(CupCareerTest, AStartUpMakesTheStoredCupsAgreeWithTheCurrentOne) {
    // The store is changed behind the manager's back: one cup won, one on its second race, and a
    // third unlocked too early. The rebuild keeps the first two and locks the third.
    KeyValueStore::SetInt("CupData_Ice_1_Progress", 3);
    KeyValueStore::SetInt("CupData_Sand_1_Progress", 2);
    KeyValueStore::SetInt("CupData_Lava_1_Progress", 1);
    Restart();
    EXPECT_EQ(cups->CurrentCupIndex(), 1);
    EXPECT_EQ(Progress(), (std::vector<int>{3, 2, 0}));
    // With its first cup back at 0, the career returns there and raises it to 1; the second cup
    // loses its 2 and is locked.
    KeyValueStore::SetInt("CupData_Ice_1_Progress", 0);
    Restart();
    EXPECT_EQ(cups->CurrentCupIndex(), 0);
    EXPECT_EQ(Progress(), (std::vector<int>{1, 0, 0})) << "a later cup is locked again";
}

// The cup after the last is the first, also with a single cup (no division by zero).
TEST_F(CupCareerTest, TheNextCupAndTheCurrentWorldWrapOverTheList) {
    cups->SetCurrentCup(2);
    EXPECT_EQ(cups->CurrentCupIndex(), 1) << "the first cup not completed is current";
    cups->CompleteCurrentCup();
    EXPECT_EQ(cups->CurrentCupIndex(), 2);
    // The last cup, index 2 of 3, is current here, so the next index wraps to 0.
    EXPECT_EQ(cups->GetNextCupName(), "Ice");
    EXPECT_EQ(cups->GetCurrentCupWorldId(), "lava_world");
    EXPECT_EQ(cups->GetPreviousCupWorldId(), "sand_world");

    asset->_cupSettings = {{"Solo", "solo_world", 1}};
    Restart();
    EXPECT_EQ(cups->GetNextCupName(), "Solo");
    EXPECT_EQ(cups->GetCurrentCupWorldId(), "solo_world");
}

TEST_F(CupCareerTest, AHardResetLeavesEveryCupLockedOnFreshKeys) {
    cups->CompleteCurrentCup();
    // Planted so that the reset has a key to remove.
    KeyValueStore::SetInt(CupManager::RouletteDiscoveredIndexKey, 1);
    cups->HardResetCupProgress();
    EXPECT_EQ(cups->Iteration(), 0);
    EXPECT_EQ(cups->CurrentCupNumber(), 1);
    EXPECT_EQ(cups->CurrentCupIndex(), 0);
    EXPECT_FALSE(KeyValueStore::HasKey(CupManager::RouletteDiscoveredIndexKey));
    // Iteration 0 has no stored progress, so each cup reads 0 without the old keys being erased.
    EXPECT_EQ(Progress(), (std::vector<int>{0, 0, 0}));
    for (const CupData& cup : cups->Cups()) EXPECT_EQ(cup.Iteration(), 0);
    EXPECT_EQ(KeyValueStore::GetInt("CupData_Ice_1_Progress"), 3) << "the old iteration's keys are left alone";
    // Play picks the career up again on the first cup.
    EXPECT_EQ(cups->GetCurrentCupIndex(), 0);
    // GetCurrentCupIndex, called just above, is no plain read: progress was 0 after
    // CurrentCupIndex, but is 1 after it.
    EXPECT_EQ(cups->CurrentCup()->GetProgress(), 1);
}

TEST_F(CupCareerTest, TheRemoteCupListReplacesTheDesignersAndAnUnreadableOneIsLogged) {
    configuration->Cups.Config().Json = R"({"_cupSettings":[{"_name":"Remote","_worldId":"r","_levels":5}]})";
    Restart();
    ASSERT_EQ(cups->Cups().size(), 1u);
    EXPECT_EQ(cups->Cups()[0].Settings.levels, 5);
    // The asset is cut to one named cup, so the list that comes back can be recognised as the
    // asset's and not the remote one.
    asset->_cupSettings = {{"Ice", "ice_world", 2}};
    configuration->Cups.Config().Json = "{not json";
    Restart();
    ASSERT_EQ(cups->Cups().size(), 1u);
    EXPECT_EQ(cups->Cups()[0].GetName(), "Ice");
    bool logged = false;
    // Only the prefix is compared, so the rest of the message may vary.
    for (const engine::LogLine& line : log().Lines())
        logged = logged || (line.level == engine::LogLevel::Error && line.text.starts_with("CupRemoteConfiguration: "));
    EXPECT_TRUE(logged);
    cups->SetConfiguration(nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No CupConfiguration assigned to CupManager."));
}

// With the rounds on every cup gets the record's round count; the first cup, while it is cup
// number 1, the onboarding count, until a later start-up.
TEST_F(CupCareerTest, EliminationRoundsSetTheLevelCountsWithTheOnboardingCupFirst) {
    auto& rounds = configuration->EliminationRace.Config();
    rounds.IsEnabled = true;
    rounds.LevelsPerCup = 3;
    rounds.EnableOnboardingCup = true;
    rounds.OnboardingLevelsPerCup = 2;
    Restart();
    std::vector<int> levels;
    for (const CupData& cup : cups->Cups()) levels.push_back(cup.Settings.levels);
    // The record's 3 replaces the asset's 2, 3 and 4, except for the onboarding cup, which gets 2.
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 3}));
    cups->AddCurrentCupProgress();
    cups->AddCurrentCupProgress();
    EXPECT_EQ(cups->CurrentCupNumber(), 2);
    EXPECT_EQ(cups->Cups()[0].Settings.levels, 2) << "kept until the list is built again";
    Restart();
    EXPECT_EQ(cups->Cups()[0].Settings.levels, 3);
    // A progress of 3 wins a cup of 2 levels but is only the last race of one with 3, so the
    // rebuild must carry the win over and not just the number.
    EXPECT_TRUE(cups->Cups()[0].IsCompleted()) << "the won onboarding cup stays won at its new length";
    EXPECT_EQ(cups->CurrentCupIndex(), 1);
    // The won cup now counts 3 races instead of the 2 played, so the next race is number 4.
    EXPECT_EQ(cups->GetCurrentRaceNumber(), 4) << "the sums use the lengths of the list as built";
}

}  // namespace
