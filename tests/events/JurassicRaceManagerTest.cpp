/*
 * Drives a race event from opening to close: participants collect wins towards a target of 30, and
 * the order of reaching it decides the reward places. Progress enters through the finish-position
 * event, through offline gains when the screen opens, or directly by participant index, and the
 * rewards manager turns it into winners and an end state. Index 0 is the player and the higher
 * indexes are opponents. State, progress and winners live in the store, so a rebuilt manager
 * continues the same run. An event can be activated once per weekend window, which is why tests
 * needing another run move the clock on by a week.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "EventFixture.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceRewardView.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"

namespace {

using Trevant::Features::EventStates;
using Trevant::Features::RewardSettings;
using Trevant::Features::JurassicRace::JurassicRaceManager;
using Trevant::Features::JurassicRace::JurassicRaceRewardManager;
using Trevant::Features::JurassicRace::JurassicRaceRewardView;
using Trevant::Features::Missions::MissionsRewardType;

// The event's manager, rewards manager and three reward places on a fresh world and store, its
// record on from the first level, the clock on a Saturday inside the default window.
class JurassicRaceManagerTest : public EventTest {
protected:
    // The random seed is fixed so that opponent draws repeat from run to run. The record must be
    // in the configuration before Build, because the manager works from it.
    void SetUp() override {
        EventTest::SetUp();
        engine::Random::InitState(7);
        auto record = std::make_shared<Trevant::Features::JurassicRace::JurassicRaceRemoteConfiguration>();
        record->IsEnabled = true;
        record->FirstTimeAppearance = 0;
        FeatureManager::Configuration().JurassicRace.Initialize(record);
        SetNow(DateTime(2024, 3, 16, 10, 0, 0));  // a Saturday
    }
    // The configuration is global, so a default record replaces the enabled one before the base
    // fixture shuts down.
    void TearDown() override {
        FeatureManager::Configuration().JurassicRace.Initialize(
            std::make_shared<Trevant::Features::JurassicRace::JurassicRaceRemoteConfiguration>());
        EventTest::TearDown();
    }

    // A new manager over the store as it stands: what a restart of the app finds. The designer's
    // field and reward places default to five participants and three places.
    JurassicRaceManager& Build(int profiles = 5, int places = 3) {
        engine::GameObject& object = engine::GameObject::Create("JurassicRace");
        // The object stays inactive while its components are added and linked to each other, and
        // is activated once the wiring is complete, so that activation does not meet a manager
        // without its rewards manager.
        object.SetActive(false);
        auto& manager = object.AddComponent<JurassicRaceManager>();
        manager._JurassicRaceConfiguration._profilesCount = profiles;
        manager._JurassicRaceConfiguration._jurassicRaceRewardSettings = {
            RewardSettings{MissionsRewardType::CardPack, "pack", "1st"},
            RewardSettings{MissionsRewardType::Gems, "gems", "2nd"},
            RewardSettings{MissionsRewardType::Coins, "coins", "3rd"}};
        auto& rewards = object.AddComponent<JurassicRaceRewardManager>();
        rewards._jurassicRaceManager = &manager;
        // The reward list is cut to the number of views so that both have the same length. Asking
        // for more than three places would append default reward settings.
        manager._JurassicRaceConfiguration._jurassicRaceRewardSettings.resize(static_cast<std::size_t>(places));
        for (int place = 0; place < places; ++place) {
            auto& view = engine::GameObject::Create("Reward", object).AddComponent<JurassicRaceRewardView>();
            view.Id = place;
            rewards._rewards.emplace_back(&view);
        }
        manager._jurassicRaceRewardManager = &rewards;
        object.SetActive(true);
        StepFrames(1);
        return manager;
    }
    // Destroys the present manager but leaves the store alone, with a frame run before the new one
    // is built. References taken from Manager() before this call point to a destroyed component
    // and must be fetched again.
    void Restart(int profiles = 5, int places = 3) {
        if (current) engine::Object::Destroy(current->gameObject());
        StepFrames(1);
        current = &Build(profiles, places);
    }
    // Builds the default manager on first use, so a test can set the clock or call Restart with
    // other sizes before one exists.
    JurassicRaceManager& Manager() {
        if (!current) current = &Build();
        return *current;
    }
    EventStates State() { return Manager().JurassicRaceData().GetState(); }
    // Gives the participant index that holds a zero-based reward place, or -1 while the place is
    // free. The place must have a view, since the lookup's result is used directly.
    int Winner(int place) { return Manager().RewardManager()->GetRewardViewById(place)->WinnerPlayer(); }
    // Takes a snapshot in participant order, so entry 0 is the player and two snapshots can be
    // subtracted entry by entry.
    std::vector<int> Progress() {
        std::vector<int> all;
        for (const auto& participant : Manager().EventPlayersData()) all.push_back(participant->GetProgress());
        return all;
    }

    // Not an owner: the component belongs to its game object, which Restart destroys.
    JurassicRaceManager* current = nullptr;
};

TEST_F(JurassicRaceManagerTest, TheWindowActivatesTheEventOnceAndAClosedEventWaitsForTheNextWindow) {
    SetNow(DateTime(2024, 3, 15, 12, 0, 0));  // Friday: the window is shut
    JurassicRaceManager& manager = Manager();
    // An attempt made too early is kept, not lost: raising the main-menu event after the window
    // opens completes it without a second Initialize call.
    manager.Initialize();
    EXPECT_FALSE(manager.IsInitialized()) << "outside the window the attempt waits for a main menu";
    EXPECT_EQ(State(), EventStates::Unavailable);

    SetNow(DateTime(2024, 3, 16, 10, 0, 0));
    EventBus::OnMainMenu->Raise();
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.EventPlayersData().size(), 5u);
    EXPECT_TRUE(manager.MainPlayerData()->IsMainPlayer());
    EXPECT_EQ(State(), EventStates::Activated);
    EXPECT_EQ(manager.JurassicRaceData().GetActivationDate(), DateTime(2024, 3, 16, 10, 0, 0));
    EXPECT_TRUE(manager.JurassicRaceData().EventActivated.Value());

    manager.CloseEvent();
    EXPECT_EQ(State(), EventStates::Unavailable);
    // Both times lie in the weekend of the first activation. Closing resets the state but keeps
    // the last activation date, and that date stops the event from opening again.
    for (const DateTime later : {DateTime(2024, 3, 16, 18, 0, 0), DateTime(2024, 3, 17, 23, 0, 0)}) {
        SetNow(later);
        EventBus::OnMainMenu->Raise();
        EXPECT_EQ(State(), EventStates::Unavailable) << "one activation per window: " << later.ToString("o");
    }
    SetNow(DateTime(2024, 3, 23, 0, 0, 0));
    EventBus::OnMainMenu->Raise();
    EXPECT_EQ(State(), EventStates::Activated) << "the next Saturday opens a new window";
}

TEST_F(JurassicRaceManagerTest, OnlyJurassicFinishesCountAndTopThreeAddsOneWin) {
    JurassicRaceManager& manager = Manager();
    manager.Initialize();
    ASSERT_TRUE(manager.IsInitialized());
    struct Case {
        bool playing;
        int position;
        int playerGain;
        int opponentsMin, opponentsMax;
    };
    // Positions are zero-based, so 2 is third place and still earns a win, while 3 earns none.
    // Opponents gain even when the player misses the top three, but nobody gains if the finished
    // race was not part of the event. Two opponents with 1 or 2 wins each give a total of 2 to 4.
    for (const Case c : {Case{true, 0, 1, 2, 4}, Case{true, 2, 1, 2, 4}, Case{true, 3, 0, 2, 4}, Case{false, 0, 0, 0, 0}}) {
        manager.SetPlaying(c.playing);
        const std::vector<int> before = Progress();
        EventBus::OnFinishPosition->Raise(c.position);
        const std::vector<int> after = Progress();
        EXPECT_EQ(after[0] - before[0], c.playerGain) << c.position;
        int gained = 0, opponentsGaining = 0;
        for (std::size_t i = 1; i < after.size(); ++i) {
            gained += after[i] - before[i];
            if (after[i] > before[i]) ++opponentsGaining;
        }
        EXPECT_GE(gained, c.opponentsMin) << c.position;
        EXPECT_LE(gained, c.opponentsMax) << c.position;
        EXPECT_EQ(opponentsGaining, c.playing ? 2 : 0) << "two opponents draw 1 or 2 wins";
    }
}

TEST_F(JurassicRaceManagerTest, PlacesGoInTheOrderTheTargetIsReachedAndTheThreeEndStates) {
    JurassicRaceManager& manager = Manager();
    manager.Initialize();
    JurassicRaceRewardManager& rewards = *manager.RewardManager();

    // 29 + 2 stands at 30 and reports once; later gains change nothing.
    manager.AddProgressByPlayerIndex(1, 29);
    manager.AddProgressByPlayerIndex(1, 2);
    manager.AddProgressByPlayerIndex(1, 5);
    EXPECT_EQ(manager.GetPlayerProgress(1), 30);
    EXPECT_EQ(rewards.winners.Value(), 1);
    EXPECT_EQ(Winner(0), 1);
    manager.AddProgressByPlayerIndex(3, 30);
    EXPECT_EQ(Winner(1), 3);
    EXPECT_EQ(State(), EventStates::Activated);

    // The player third to the target wins the third place's reward at once.
    manager.AddProgressByPlayerIndex(0, 30);
    EXPECT_EQ(State(), EventStates::Complete_Win);
    EXPECT_EQ(Winner(2), 0);
    EXPECT_EQ(rewards.MainPlayerRacePosition(), 2);
    ASSERT_NE(rewards.GetRewardSettings(), nullptr);
    EXPECT_EQ(rewards.GetRewardSettings()->RewardType, MissionsRewardType::Coins);
    // The count stays at 2 because it rose for the two opponents but not for the player's own win,
    // and this opponent arrives after the end.
    manager.AddProgressByPlayerIndex(2, 30);
    EXPECT_EQ(State(), EventStates::Complete_Win) << "after the end no win is reported";
    EXPECT_EQ(rewards.winners.Value(), 2);

    // A restart with the won reward not yet claimed: an opponent's win cannot turn it into a loss,
    // and no place past the three views is read.
    Restart();
    Manager().Initialize();
    ASSERT_TRUE(Manager().IsInitialized()) << "a stored result is taken up inside its window";
    Manager().AddProgressByPlayerIndex(4, 30);
    EXPECT_EQ(State(), EventStates::Complete_Win);
    EXPECT_EQ(Manager().RewardManager()->winners.Value(), 2);

    // Closing cleans every key of the run but the last activation date.
    Manager().CloseEvent();
    EXPECT_EQ(State(), EventStates::Unavailable);
    EXPECT_EQ(Winner(0), -1);
    EXPECT_EQ(Manager().RewardManager()->winners.Value(), 0);
    EXPECT_EQ(Progress(), std::vector<int>(5, 0));
    EXPECT_EQ(Manager().JurassicRaceData().GetLastActivationDate(), DateTime(2024, 3, 16, 10, 0, 0));
}

TEST_F(JurassicRaceManagerTest, AThirdOpponentLosesTheEventAndTimeUpRestsOnThePlayersPlace) {
    JurassicRaceManager& manager = Manager();
    manager.Initialize();
    // Two opponents leave one place open for the player. The third one takes it, and the event is
    // lost at that moment, without waiting for the player to finish.
    for (int opponent : {1, 2, 3}) manager.AddProgressByPlayerIndex(opponent, 30);
    EXPECT_EQ(State(), EventStates::Complete_Loose);
    manager.AddProgressByPlayerIndex(0, 30);
    EXPECT_EQ(State(), EventStates::Complete_Loose) << "a later player win changes nothing";
    EXPECT_EQ(Manager().RewardManager()->winners.Value(), 3);
    // Beyond the list a draw takes what exists; a draw larger than the list is refused.
    EXPECT_THROW(JurassicRaceManager::SelectRandomItems({}, 1), std::invalid_argument);

    // The lost run must be closed and the clock moved to the next Saturday before the main menu
    // can activate a fresh one with progress at 0.
    manager.CloseEvent();
    SetNow(DateTime(2024, 3, 23, 10, 0, 0));
    EventBus::OnMainMenu->Raise();
    ASSERT_EQ(State(), EventStates::Activated);
    // Player with 5 wins in second place: the second reward; with 0 wins, no reward.
    manager.AddProgressByPlayerIndex(1, 8);
    manager.AddProgressByPlayerIndex(0, 5);
    // When time runs out nobody has reached 30, so places follow progress instead of arrival. With
    // 8 wins against 5 the player stands at index 1 and gets the second reward.
    manager.RewardManager()->SetEndRace(EventStates::Complete_TimeUp);
    EXPECT_EQ(manager.RewardManager()->MainPlayerRacePosition(), 1);
    ASSERT_NE(manager.RewardManager()->GetRewardSettings(), nullptr);
    EXPECT_EQ(manager.RewardManager()->GetRewardSettings()->RewardType, MissionsRewardType::Gems);
    // Progress can still be added after the end, and the player's place follows it: 8, 6 and 6 now
    // stand ahead of 5. Index 3 is past the three reward places, so the player is no longer
    // winning.
    for (int opponent : {2, 3}) manager.AddProgressByPlayerIndex(opponent, 6);
    EXPECT_EQ(manager.RewardManager()->MainPlayerRacePosition(), 3);
    EXPECT_FALSE(manager.RewardManager()->isMainPlayerWinning());
}

TEST_F(JurassicRaceManagerTest, OpponentsGainWhileThePlayerIsAwayOnEveryOpening) {
    JurassicRaceManager& manager = Manager();
    manager.Initialize();
    manager.ShowScreen(0.0f);
    EXPECT_EQ(Progress(), std::vector<int>(5, 0)) << "no jurassic race played yet: no offline progress";

    // Offline gains are measured from this date, and without it the first opening above gave
    // nobody anything. It is stored as 10:00, the fixture's time.
    manager.JurassicRaceData().SetLastPlayedDate();
    Advance(TimeSpan(0, 125, 0));  // 4 intervals of 30 minutes
    // Two openings are tried because showing the screen does not move the date: the second covers
    // 126 minutes, which is again 4 whole intervals. The draws may be 0, so the checks give a
    // range and do not demand a gain.
    for (int opening = 0; opening < 2; ++opening) {
        const std::vector<int> before = Progress();
        manager.ShowScreen(0.0f);
        const std::vector<int> after = Progress();
        EXPECT_EQ(after[0], before[0]) << "the player never gains offline";
        for (std::size_t i = 1; i < after.size(); ++i) {
            EXPECT_GE(after[i] - before[i], 0);
            EXPECT_LE(after[i] - before[i], 3) << "three opponents draw 0 .. 3 each";
        }
        Advance(TimeSpan(0, 1, 0));  // the date stays: the next opening draws over 126 minutes
    }
    EXPECT_EQ(manager.JurassicRaceData().GetLastPlayedDate(), DateTime(2024, 3, 16, 10, 0, 0));
    EXPECT_TRUE(manager.JurassicRaceData().IsEventVisited());
}

TEST_F(JurassicRaceManagerTest, DrawsAndPlacesBeyondWhatExistsTakeWhatThereIs) {
    // A field smaller than a draw asks for: every opponent there is gains, none twice.
    struct Case {
        int profiles, draw, gaining;
    };
    int week = 0;
    // A field of n profiles has n - 1 opponents, and the number gaining is the smaller of that and
    // the draw: 2 profiles with a draw of 3 give 1, 4 profiles with a draw of 2 give 2. One
    // profile is the player alone, so nobody gains.
    for (const Case c : {Case{2, 3, 1}, Case{3, 3, 2}, Case{4, 2, 2}, Case{1, 2, 0}}) {
        SetNow(DateTime(2024, 3, 16, 10, 0, 0).AddDays(7.0 * week++));  // a window of its own each
        Restart(c.profiles);
        JurassicRaceManager& manager = Manager();
        manager.Initialize();
        ASSERT_EQ(static_cast<int>(manager.EventPlayersData().size()), c.profiles);
        // With both bounds at 1 a drawn opponent gains exactly one win, so the sum of progress
        // equals the number drawn. An opponent drawn twice would push the sum too high.
        manager.AddOpponenetsProgress(c.draw, 1, 1);
        const std::vector<int> after = Progress();
        EXPECT_EQ(after[0], 0) << "the player is never drawn";
        EXPECT_EQ(std::accumulate(after.begin() + 1, after.end(), 0), c.gaining) << c.profiles << " of " << c.draw;
        manager.CloseEvent();
    }

    // Two reward places: a third opponent to the target has no view to mark and still ends the event.
    SetNow(DateTime(2024, 3, 16, 10, 0, 0).AddDays(7.0 * week));
    Restart(5, 2);
    JurassicRaceManager& manager = Manager();
    manager.Initialize();
    for (int opponent : {1, 2, 3}) manager.AddProgressByPlayerIndex(opponent, 30);
    EXPECT_EQ(State(), EventStates::Complete_Loose);
    // The count goes on to 3 although there are two views, so it must not be used as a view index
    // without a check. Opponent 2 keeps the last real place, index 1.
    EXPECT_EQ(manager.RewardManager()->winners.Value(), 3);
    EXPECT_EQ(Winner(1), 2);
}

}  // namespace
