/*
 * Runs the weekend event through its manager with real popups, a chest room and a star counter
 * around it. Main-menu visits decide which popup opens, race finishes turn into points, and the
 * clock ends the weekend and the double-reward period. A journal of opened popups is the tests'
 * view of what the player saw. Enrolment through StartEvent comes first in the scoring and reward
 * tests, since an unenrolled player earns nothing. The model keeps its data in the store, so a
 * destroyed manager can be replaced in mid-event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestRoomPopup.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/WeeklyEventManager.h"
#include "events/WeeklyEventPopups.h"
#include "platform/runtime/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIManager.h"

namespace {

using Trevant::UISystem::UIManager;
using Trevant::UISystem::UIPopup;

// An enabled event on a Saturday, the UI manager with the event's popups and the chest room's.
class WeeklyEventManagerTest : public WeekendEventTest {
protected:
    // The journal subscribes before the popups exist, so no opening is missed. The event manager
    // is created last, after the UI, popups, chest room and stars it works with, and one frame
    // then lets it build its model and players.
    void SetUp() override {
        WeekendEventTest::SetUp();
        ui = &CreateObject("UIManager").AddComponent<UIManager>();
        opened = ui->OnPopupOpened.Subscribe([this](UIPopup* popup) { journal.push_back(popup->gameObject().name()); });
        Popup<WeeklyEventStartPopupController>("start");
        Popup<WeeklyEventClaimRewardPopup>("claim");
        scorePopup = &Popup<WeeklyEventCollectScorePopup>("score");
        Popup<WeeklyEventInfoScreenController>("info");
        chestPopup = &Popup<ChestRoomPopup>("chests");
        chests = &CreateObject("ChestRoomManager").AddComponent<ChestRoomManager>();
        stars = &CreateObject("Stars").AddComponent<EventCollectableSpawnManager>();
        manager = &CreateObject("WeeklyEventManager").AddComponent<WeeklyEventManager>();
        StepFrames(1);
    }

    template <class T>
    T& Popup(const char* name) {
        engine::GameObject& object = CreateObject(name);
        object.AddComponent<engine::ui::CanvasGroup>();
        return object.AddComponent<T>();
    }

    // Plays one return to the main menu. The popup that opened is closed at once so that it cannot
    // block the next visit, so a test must look in the journal, not at the current popup, to see
    // what was shown.
    void Visit() {
        manager->TryShowMainMenuInitialPopup();
        if (UIPopup* current = ui->CurrentPopup()) ui->ClosePopup(current);
        StepFrames(1);
    }

    // These pointers do not own their components. The manager must be assigned again after its
    // object is destroyed.
    UIManager* ui = nullptr;
    ChestRoomManager* chests = nullptr;
    EventCollectableSpawnManager* stars = nullptr;
    WeeklyEventManager* manager = nullptr;
    WeeklyEventCollectScorePopup* scorePopup = nullptr;
    ChestRoomPopup* chestPopup = nullptr;
    std::vector<std::string> journal;
    // Holds the journal's subscription for as long as the fixture lives, since the handler writes
    // to the fixture's own list.
    engine::Subscription opened;
};

TEST_F(WeeklyEventManagerTest, TheStartPopupShowsOnTheFirstFifthAndNinthVisit) {
    ASSERT_EQ(manager->Model()->EventPlayersData().size(), 5u) << "built at start";
    std::vector<int> shownOn;
    // The popup returns every fourth visit and stops after three showings: a fourth would fall on
    // visit 13, which is why the loop runs to 14.
    for (int visit = 1; visit <= 14; ++visit) {
        const std::size_t before = journal.size();
        Visit();
        if (journal.size() > before && journal.back() == "start") shownOn.push_back(visit);
    }
    EXPECT_EQ(shownOn, (std::vector<int>{1, 5, 9}));
    EXPECT_TRUE(manager->CanStartEvent());

    // Enrolment replaces the offer to start, and the event's UI stays enabled until the weekend is
    // over.
    manager->StartEvent();
    EXPECT_EQ(journal.back(), "info") << "the first enrolment ever explains the rules";
    EXPECT_TRUE(manager->Model()->UserEnrolled());
    EXPECT_FALSE(manager->CanStartEvent());
    EXPECT_TRUE(manager->IsEventUIEnabled());
    SetNow(DateTime(2024, 3, 18, 10, 0, 0));
    EXPECT_FALSE(manager->IsEventUIEnabled()) << "Monday";
}

// 2nd place and 7 stars: 6 + 7; doubled during a video period; later places and bad positions.
TEST_F(WeeklyEventManagerTest, RaceFinishesEarnPointsForThePlaceAndTheStars) {
    engine::LogCapture log;
    std::vector<std::pair<int, int>> earned;
    auto sub = manager->WeeklyEventPointsForPositionEarned.Subscribe([&](int p, int points) { earned.emplace_back(p, points); });
    EventBus::OnFinishPosition->Raise(0);
    EXPECT_EQ(manager->Model()->GetMainPlayerProgress(), 0) << "not enrolled";
    manager->StartEvent();

    for (int i = 0; i < 7; ++i) stars->StarCollected();
    // Position 1 is second place. The position event reports the 6 points for the place alone,
    // while the player's progress also takes the 7 stars.
    EventBus::OnFinishPosition->Raise(1);
    EXPECT_EQ(manager->Model()->GetMainPlayerProgress(), 13);
    EXPECT_EQ(earned.back(), std::make_pair(1, 6));
    manager->DoubleRewardSystem()->Activate();
    // Doubling covers places and stars together: 2 × (6 + 7) = 26. No star is collected between
    // the finishes, so the same seven count in both.
    EventBus::OnFinishPosition->Raise(1);
    EXPECT_EQ(manager->Model()->GetMainPlayerProgress(), 13 + 26);

    // A place far down the field still earns 1 point. A negative one earns 0 and leaves a warning
    // in the log.
    EXPECT_EQ(manager->CalculatePointsFromPosition(9), 1);
    EXPECT_EQ(manager->CalculatePointsFromPosition(-1), 0);
    bool warned = false;
    for (const auto& line : log.Lines()) warned |= line.text == "Received an invalid race position: -1. Awarding 0 points.";
    EXPECT_TRUE(warned);
    EXPECT_EQ(manager->EventPointsToDisplay(), 39);
}

// Held back while the chest room holds 3 keys, shown once the chest-room popup closes.
TEST_F(WeeklyEventManagerTest, TheCollectScorePopupWaitsForAFullChestRoom) {
    manager->StartEvent();
    if (UIPopup* current = ui->CurrentPopup()) ui->ClosePopup(current);
    manager->AddPlayerPoints(12);
    // The points stay pending while the keys are held: the visit opens nothing and does not use
    // them up.
    chests->collectedKeys = 3;
    journal.clear();
    Visit();
    EXPECT_TRUE(journal.empty());
    ui->OpenPopup<ChestRoomPopup>();
    // The keys have to be gone before the popup closes, because the closing is the moment when the
    // held-back score popup is tried again.
    chests->collectedKeys = 0;
    ui->ClosePopup(chestPopup);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "score");
    EXPECT_EQ(scorePopup->Score(), 12);
    EXPECT_EQ(manager->EventPointsToDisplay(), 0);
}

// A tie ranks the player ahead; the final reward goes to ranks 1 to 3, a 4th place clears at once.
TEST_F(WeeklyEventManagerTest, TheFinalRewardFollowsTheRank) {
    manager->StartEvent();
    auto& players = manager->Model()->EventPlayersData();
    // Opponents stand at 100, 200, 300 and 400, so the player's rank is one more than the number
    // of opponents strictly ahead.
    for (std::size_t i = 1; i < players.size(); ++i) players[i]->SetProgress(100 * static_cast<int>(i));
    players[0]->SetProgress(300);
    EXPECT_EQ(manager->GetPlayerRank(), 2) << "level with the 300 opponent, behind the 400 one";
    players[0]->SetProgress(50);
    EXPECT_EQ(manager->GetPlayerRank(), 5);

    SetNow(DateTime(2024, 3, 18, 10, 0, 0));  // Monday: the weekend is over
    ASSERT_TRUE(manager->HasPendingFinalReward());
    // With 150 points the player trails 400, 300 and 200 and ranks fourth, one place outside the
    // rewards. The visit therefore clears the event without a popup, and the player's points
    // return to 0.
    players[0]->SetProgress(150);
    EXPECT_EQ(manager->GetPlayerRank(), 4);
    journal.clear();
    Visit();
    EXPECT_TRUE(journal.empty()) << "no popup for a 4th place";
    EXPECT_FALSE(manager->HasPendingFinalReward()) << "the event data is cleared";
    EXPECT_EQ(manager->Model()->GetMainPlayerProgress(), 0);
}

// The event finishes once for an enrolled player when the countdown reaches 0.
TEST_F(WeeklyEventManagerTest, TheWeekendEndsOnceAndTheDoublePeriodEndsWithIt) {
    manager->StartEvent();
    manager->DoubleRewardSystem()->Activate();
    int finished = 0;
    auto sub = manager->WeeklyEventFinished.Subscribe([&] { ++finished; });
    // Two seconds before midnight the countdown still holds a second, so nothing may finish yet.
    // The 70 frames outlast its refresh interval, without which a changed clock would go
    // unnoticed.
    SetNow(DateTime(2024, 3, 17, 23, 59, 58));
    StepFrames(70);
    EXPECT_EQ(finished, 0);
    // This moves the clock to 23:59:59.5, past the end at 23:59:59, so the countdown reads 0 half
    // a second before Monday. The further 70 frames below show that staying at 0 raises no second
    // event.
    Advance(TimeSpan::FromSeconds(1.5));  // the last second of Sunday
    StepFrames(70);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(manager->Model()->HasEventFinished());
    EXPECT_FALSE(manager->DoubleRewardSystem()->IsActive());
    EXPECT_FALSE(manager->IsEventUIEnabled());
    StepFrames(70);
    EXPECT_EQ(finished, 1);
}

// A period started before a restart is restored with its time left and ends in its last second.
TEST_F(WeeklyEventManagerTest, TheDoublePeriodSurvivesARestart) {
    manager->StartEvent();
    manager->DoubleRewardSystem()->Activate();
    // The period lasts 1800 seconds, so one is left. The new manager knows this from the stored
    // activation time, and when the period ends that time is removed, so a later restart cannot
    // revive it.
    Advance(TimeSpan::FromSeconds(1799));
    engine::Object::Destroy(manager->gameObject());
    StepFrames(1);
    manager = &CreateObject("WeeklyEventManager again").AddComponent<WeeklyEventManager>();
    StepFrames(1);
    ASSERT_TRUE(manager->DoubleRewardSystem()->IsActive());
    EXPECT_EQ(manager->DoubleRewardSystem()->TimeLeftInSeconds(), 1);
    Advance(TimeSpan::FromSeconds(1));
    StepFrames(1);
    EXPECT_FALSE(manager->DoubleRewardSystem()->IsActive());
    EXPECT_FALSE(manager->Model()->GetDoubleRewardActivationTime().has_value());
}

// The track pays one step per press and starts over after the last.
TEST_F(WeeklyEventManagerTest, TheProgressiveTrackPaysStepByStepAndWraps) {
    manager->StartEvent();
    auto& track = *manager->ProgressiveRewardSystem();
    // 800 points cover the first two thresholds, 100 and 750, but not 1500. Collecting moves the
    // index by one step and spends no points, so the second step is available straight after the
    // first.
    manager->Model()->MainPlayerData()->SetProgress(800);
    EXPECT_TRUE(track.IsRewardAvailable());
    EXPECT_EQ(track.GetCurrentRewardData()->RewardData.Amount, 100);
    track.CollectCurrentReward(nullptr);
    EXPECT_EQ(track.GetNextRewardIndex(), 1);
    EXPECT_TRUE(track.IsRewardAvailable()) << "750 is covered";
    track.CollectCurrentReward(nullptr);
    EXPECT_FALSE(track.IsRewardAvailable()) << "1500 is not";
    EXPECT_EQ(track.GetPreviousRewardData()->RewardData.CurrencyType, CurrencyType::Gems);

    manager->Model()->MainPlayerData()->SetProgress(4100);
    // Index 4 marks the last step as collected. The check then sets the index back to -1, meaning
    // nothing collected, and announces the first step again.
    manager->Model()->SetLastCollectedProgressiveRewardIndex(4);
    int available = 0;
    // Adding up the thresholds also counts the announcements: a second step reported in the same
    // check would make 850 instead of 100.
    auto sub = track.OnRewardAvailable.Subscribe([&](const ProgressiveRewardData& step) { available += step.Threshold; });
    manager->CheckProgressiveRewards();
    EXPECT_EQ(manager->Model()->LastCollectedProgressiveRewardIndex(), -1);
    EXPECT_EQ(available, 100) << "the first step again";
}

}  // namespace
