// The collect-to-win event on a straight test course: its pick-ups riding ahead of the player,
// their scoring and clearing, the opponents' gains while the player is away, and the skin's turn.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "course/LevelManager.h"
#include "events/CollectToWinEventCollectibleController.h"
#include "events/CollectToWinEventCollectibleManager.h"
#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventRewardManager.h"
#include "events/CollectToWinEventRewardView.h"
#include "events/CollectToWinEventSkinSetter.h"
#include "events/records/CollectToWinEventRemoteConfiguration.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "platform/ui/Image.h"
#include "race/GameManager.h"
#include "racers/PlayerController.h"
#include "tests/racers/CourseFixture.h"

namespace {

using engine::system::DateTime;
using engine::system::TimeSpan;
using Trevant::Features::EventStates;
using namespace Trevant::Features::CollectToWinEvent;

// Sets up a straight course with one player and a fully wired event at a fixed date, then lets
// tests start races, place the player and touch pick-ups by hand. Random draws decide spawn waits
// and opponents' gains, so the tests mostly check bounds and use waits that cover the slowest
// draw.
class CollectToWinEventTest : public racers_testing::CourseFixture {
protected:
    static constexpr int kPieces = 10;
    // The points that win the event. Neither SetUp nor Build passes this number on, so it has to
    // agree with the target the event uses by default.
    static constexpr int kRequirement = 60;

    void SetUp() override {
        CourseFixture::SetUp();
        // Keeps the keys the event stores out of the real store, and comes before Build so that
        // the manager starts on the in-memory one.
        engine::storage::KeyValueStore::UseInMemory();
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(TimeSpan(0, 0, 0), "UTC"));
        // Time stands still unless a test advances it, which makes the number of elapsed intervals
        // exact.
        engine::system::DeviceClock::SetUtcNow(DateTime(2024, 3, 13, 10, 0, 0));  // a Wednesday
        engine::Random::InitState(5);
        record = std::make_shared<CollectToWinEventRemoteConfiguration>();
        record->IsEnabled = true;
        record->FirstTimeAppearance = 0;
        // The record has to be in the shared configuration before Build, which initializes the
        // manager that depends on it.
        FeatureManager::Configuration().CollectToWinEvent.Initialize(record);
        for (int i = 0; i < kPieces; ++i)
            AddStraight(engine::Vector3(0.0f, 0.0f, kPieceLength * static_cast<float>(i)), engine::Vec::forward);
        player = AddRacer<Controller::PlayerCharController>(10.0f);
        AddPlayerGlue(player);
        manager = &Build();
    }
    void TearDown() override {
        // The flag and the feature configuration are static and outlast the fixture, so both are
        // put back here; otherwise the next test would begin with a started race and an enabled
        // event.
        GameManager::GameStarted = false;
        FeatureManager::Configuration().CollectToWinEvent.Initialize(std::make_shared<CollectToWinEventRemoteConfiguration>());
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
    }

    // Creates the event object while it is inactive, so that no component wakes before its
    // references are set. Only when everything is wired is the object activated, given one frame
    // and then initialized. Activating it earlier would let components run with null references.
    CollectToWinEventManager& Build() {
        engine::GameObject& object = CreateObject("CollectToWinEvent");
        object.SetActive(false);
        auto& event = object.AddComponent<CollectToWinEventManager>();
        CollectToWinEventConfiguration& config = event._collectToWinEventConfiguration;
        // The bounds of the spawn wait. A single wait can last up to twice the upper one, 2
        // seconds, and the race lengths in the tests are chosen from that.
        config._settings._spawnTimeMinMax = engine::Vector2(0.5f, 1.0f);
        config._settings._collectToWinEventRewardSettings = {
            {Trevant::Features::Missions::MissionsRewardType::CardPack, "pack", "1st"},
            {Trevant::Features::Missions::MissionsRewardType::Gems, "gems", "2nd"},
            {Trevant::Features::Missions::MissionsRewardType::Coins, "coins", "3rd"}};
        config._skin._skinID = "Winter";
        config._skin._screenBackground = "winter_background";
        // Each collectible in the skin gets a template of the same name, so that every name the
        // skin can hand out has a pick-up to spawn.
        for (const char* name : {"flake", "snowman", "gift"}) {
            config._skin._collectibles.push_back({name, std::string(name) + "_icon"});
            PowerUpsData::RidingPickup pickup;
            pickup.name = name;
            pickup.SpawnDistanceFromPlayer = 30.0f;
            pickup.SpawnDistanceFromEachother = 20.0f;
            pickup.PowerupSpeedLessFromPlayer = 5.0f;
            pickup.PowerupMaxAngle = 40.0f;
            config._collectibleTemplates.push_back(pickup);
        }
        // Has to follow the loop, since it works on the templates collected there.
        config.RegisterCollectibleTemplates();
        auto& rewards = object.AddComponent<CollectToWinEventRewardManager>();
        rewards._collectToWinEventManager = &event;
        // The ids 0 to 2 follow the order of the reward settings above: card pack, gems, coins.
        for (int place = 0; place < 3; ++place) {
            auto& view = CreateObject("Reward", &object.transform()).AddComponent<CollectToWinEventRewardView>();
            view.Id = place;
            view._rewardManager = &rewards;
            rewards._rewards.emplace_back(&view);
        }
        event._collectToWinEventRewardManager = &rewards;
        skin = &object.AddComponent<CollectToWinEventSkinSetter>();
        skin->_screenBackgroung = &CreateObject("Background").AddComponent<engine::ui::Image>();
        event._collectToWinEventSkinSetter = skin;
        pickups = &CreateObject("Pickups").AddComponent<CollectToWinEventCollectibleManager>();
        event._collectToWinEventCollectibleManager = pickups;
        object.SetActive(true);
        StepFrames(1);
        event.Initialize();
        return event;
    }

    // Writes the distance straight to the follower, so the player jumps there without riding the
    // course in between.
    void PlayerAt(float distance) { player.follower->FollowerDistancePassed = distance; }
    // The player's racer meets the pick-up's trigger.
    void Touch(CollectToWinEventCollectibleController& pickup) {
        // Calls the handler directly, so a test need not steer the player into the pick-up or wait
        // for physics. The collider is looked up among the pick-up's children.
        player.body->OnTriggerEnter(*pickup.gameObject().GetComponentInChildren<engine::physics::Collider>());
    }
    EventStates State() const { return manager->CollectToWinEventData().GetState(); }
    // Entry 0 is the player and the rest are opponents; the tests index the result on that basis.
    std::vector<int> Progress() const {
        std::vector<int> all;
        for (const auto& participant : manager->EventPlayersData()) all.push_back(participant->GetProgress());
        return all;
    }
    void SetAll(int value) {
        for (const auto& participant : manager->EventPlayersData()) participant->SetProgress(value);
    }
    // A race: its start, then the spawn routine for `seconds`.
    void Race(double seconds) {
        // The flag goes up before the event is raised, so that listeners already find the race
        // started.
        GameManager::GameStarted = true;
        EventBus::OnRaceStart->Raise();
        StepSeconds(seconds);
    }

    std::shared_ptr<CollectToWinEventRemoteConfiguration> record;
    racers_testing::RacerParts player;
    CollectToWinEventManager* manager = nullptr;
    CollectToWinEventCollectibleManager* pickups = nullptr;
    CollectToWinEventSkinSetter* skin = nullptr;
};

TEST_F(CollectToWinEventTest, ARaceOffersTheCountPlusOnePickUpsOnlyInANormalRaceOfTheActivatedEvent) {
    ASSERT_TRUE(manager->IsInitialized());
    ASSERT_EQ(State(), EventStates::Activated);
    struct Case {
        const char* name;
        EventStates state;
        LevelMode mode;
        std::size_t spawned;
    };
    for (const Case& c : {Case{"activated, normal race", EventStates::Activated, LevelMode::Normal, 4u},
                          Case{"lost event", EventStates::Complete_Loose, LevelMode::Normal, 0u},
                          Case{"endless run", EventStates::Activated, LevelMode::Endless, 0u},
                          Case{"jurassic race", EventStates::Activated, LevelMode::Jurassic, 0u}}) {
        // State and mode are set before the race begins, as they decide whether anything is
        // spawned at all.
        manager->CollectToWinEventData().SetState(c.state);
        level->Mode = c.mode;
        PlayerAt(0.0f);
        // Each spawn waits at most twice the upper bound.
        Race(4 * 2 * 1.0 + 1.0);
        // The race lasted 4 * 2 * 1.0 + 1.0 = 9 seconds, a second more than four of the longest
        // waits. The count is therefore final, and a fifth pick-up is not merely late.
        EXPECT_EQ(pickups->CurrentCollectibles.size(), c.spawned) << c.name;
        EXPECT_FALSE(pickups->IsSpawning()) << c.name;
        // Completing the race has to clear the course, which also gives the next case an empty one
        // to start from. The frame after it lets the removal take effect.
        EventBus::OnGameCompleted->Raise();
        StepFrames(1);
        EXPECT_TRUE(pickups->CurrentCollectibles.empty()) << c.name;
    }
}

TEST_F(CollectToWinEventTest, APickUpStartsAheadOfThePlayerAndRidesSlowerOnTheTubeSurface) {
    PlayerAt(10.0f);
    // Just over 2 seconds, the longest possible wait, so at least one pick-up must have appeared.
    Race(2.05);
    ASSERT_FALSE(pickups->CurrentCollectibles.empty());
    CollectToWinEventCollectibleController& pickup = *pickups->CurrentCollectibles.front();
    EXPECT_EQ(pickup.transform().parent(), &pickups->transform());
    EXPECT_LE(std::fabs(pickup.powerupAngle), pickup.PowerupMaxAngle);
    const float start = pickup.splinePos();
    // With the player at 10 and a spawn distance of 30, the pick-up can be no nearer than 40.
    EXPECT_GE(start, 10.0f + pickup.SpawnDistanceFromPlayer) << "no boxes: the spawn distance ahead of the player";
    StepSeconds(1.0);
    // The player's speed of 10 less 5 gives about 5 units in one second; the tolerance absorbs
    // frame steps.
    EXPECT_NEAR(pickup.splinePos() - start, 10.0f - pickup.PowerupSpeedLessFromPlayer, 0.5f);
    const engine::Vector3 onWall = pickup.PowerupContainer->position();
    // The course runs along z, so the length of x and y is the distance from the tube's axis,
    // which on the wall equals the radius.
    EXPECT_NEAR(std::hypot(onWall.x, onWall.y), kRadius, 0.25f);
    EXPECT_TRUE(pickup.hit.collider);
}

TEST_F(CollectToWinEventTest, ATouchCountsOnceThePlayerFirstAndTheTouchAfterTheLastSpawnClearsTheCourse) {
    PlayerAt(0.0f);
    Race(2.05);
    ASSERT_FALSE(pickups->CurrentCollectibles.empty());
    CollectToWinEventCollectibleController& first = *pickups->CurrentCollectibles.front();
    Touch(first);
    // No frame passes between the two touches, so the second one meets a pick-up that has been
    // counted but may not have been removed yet.
    Touch(first);
    std::vector<int> progress = Progress();
    EXPECT_EQ(progress[0], 1) << "one point for one pick-up however often it is touched";
    for (std::size_t opponent = 1; opponent < progress.size(); ++opponent) EXPECT_LE(progress[opponent], 2);

    // Once the fourth has spawned, a touch takes every pick-up off the course.
    StepSeconds(8.0);
    // About 10 seconds have now passed, more than the 8 that four longest waits can take. The
    // counter still says 4 although one pick-up was taken, because it counts spawns and not what
    // is left.
    ASSERT_EQ(pickups->spawned, 4);
    const std::size_t left = pickups->CurrentCollectibles.size();
    // At least two must remain, or the test could not show that touching one removes the others.
    ASSERT_GE(left, 2u);
    Touch(*pickups->CurrentCollectibles.back());
    StepFrames(1);
    EXPECT_TRUE(pickups->CurrentCollectibles.empty());
    // Only the touched pick-up scores, 1 + 1 = 2; those cleared along with it add nothing.
    EXPECT_EQ(Progress()[0], 2);
}

TEST_F(CollectToWinEventTest, TheTargetReachedOnAPickUpWinsBeforeTheOpponentsAndALostEventReportsNothing) {
    PlayerAt(0.0f);
    Race(2.05);
    ASSERT_GE(pickups->CurrentCollectibles.size(), 1u);
    // Everyone stands at 59, so one point is enough for any participant and the order of scoring
    // decides who wins.
    SetAll(kRequirement - 1);
    // Opponents may reach the target on the same pick-up; the player's point counts first.
    Touch(*pickups->CurrentCollectibles.front());
    EXPECT_EQ(State(), EventStates::Complete_Win);
    // Places count from zero, so this is first place.
    EXPECT_EQ(manager->RewardManager()->MainPlayerRacePosition(), 0);
}

TEST_F(CollectToWinEventTest, WithThreeOpponentsAtTheTargetTheEventIsLostAndNoMorePickUpsCome) {
    // Ids 1 to 3 are opponents; the player, id 0, stays below the target. Three winners take all
    // three reward places, which is what loses the event.
    for (int id = 1; id <= 3; ++id) manager->AddProgressByPlayerIndex(id, kRequirement);
    EXPECT_EQ(State(), EventStates::Complete_Loose);
    EXPECT_EQ(manager->RewardManager()->GetWinnersCount(), 3);
    PlayerAt(0.0f);
    // Twice the longest wait, so an empty course means that nothing was spawned and not that it
    // was too early.
    Race(4.0);
    EXPECT_TRUE(pickups->CurrentCollectibles.empty());

    // One left on the course from before still raises the player, capped, reporting nothing.
    manager->CollectToWinEventData().SetState(EventStates::Activated);
    // The event is made active again by hand and the spawn count restarted, only to get a pick-up
    // onto the course. The state goes back to lost before the touch.
    pickups->spawned = 0;
    Race(2.05);
    ASSERT_FALSE(pickups->CurrentCollectibles.empty());
    manager->CollectToWinEventData().SetState(EventStates::Complete_Loose);
    // The player is already at 60, so without the cap the touch would make it 61. The winners must
    // also stay at three, as a player who reaches the target after the loss takes no place.
    manager->MainPlayerData()->SetProgress(kRequirement);
    Touch(*pickups->CurrentCollectibles.front());
    EXPECT_EQ(Progress()[0], kRequirement);
    EXPECT_EQ(State(), EventStates::Complete_Loose);
    EXPECT_EQ(manager->RewardManager()->GetWinnersCount(), 3);
}

TEST_F(CollectToWinEventTest, OpponentsGainForTheIntervalsSinceTheLastOpeningAndOnlyThose) {
    manager->ShowScreen(0.0f);  // stores the first opening
    // 250 minutes hold two full intervals of 120, with 10 minutes left over that earn nothing yet.
    engine::system::DeviceClock::Advance(TimeSpan(0, 250, 0));
    manager->ShowScreen(0.0f);  // 250 minutes at 120: two intervals, every opponent 0 or 1
    const std::vector<int> after = Progress();
    EXPECT_EQ(after[0], 0);
    for (std::size_t opponent = 1; opponent < after.size(); ++opponent) EXPECT_LE(after[opponent], 1);
    // The clock has not moved since the last opening, so no interval has passed and the whole list
    // must match, random gains included.
    manager->ShowScreen(0.0f);
    EXPECT_EQ(Progress(), after) << "opening again at once counts nothing";
}

TEST_F(CollectToWinEventTest, TheSkinCyclesItsPickUpsAndIsDressedAgainOnlyWhenForced) {
    const CollectToWinSkin& look = manager->Config().Skin();
    EXPECT_EQ(look.GetCollectible().Collectible3D, "flake");
    // Writes the stored index directly, past the end of the list, to show that it is wrapped when
    // read: 5 % 3 is 2.
    PlayerPrefsVars::PlayerPrefsInt(CollectToWinSkin::CollectibleIndexKey, 0, true).SetValue(5);
    EXPECT_EQ(look.GetCollectible().Collectible3D, "gift") << "index 5 of three: entry 2";
    // Moves the index on by one, from entry 2 past the end to entry 0, so the next event starts
    // with "flake" again.
    manager->CloseEvent();
    EXPECT_EQ(look.GetCollectible().Collectible3D, "flake") << "a close moves on to the next";
    EXPECT_EQ(State(), EventStates::Unavailable);

    // The sprite is cleared by hand so that a later value can only come from SetSkin. The skin was
    // already applied during set-up, which is why the unforced call has nothing to do.
    skin->_screenBackgroung->SetSprite(nullptr);
    skin->SetSkin(look, false);
    EXPECT_EQ(skin->_screenBackgroung->sprite(), nullptr) << "the same skin unforced is left as it is";
    skin->SetSkin(look, true);
    EXPECT_NE(skin->_screenBackgroung->sprite(), nullptr);
}

}  // namespace
