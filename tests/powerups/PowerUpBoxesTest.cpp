/*
 * Follows boxes, race gems and the chest key from their spawn point along the course to being
 * collected, riding off the end or being cleared. The fixture lays a straight course, sets the
 * player's distance directly and calls the body's trigger handler by hand, so placement and pickup
 * do not depend on a real approach. A test must create the power-up manager before it spawns a
 * box. Some results of a pickup hold at once, while destroyed objects and started effects show
 * after a frame, so the position of each step call matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/currency/CurrencyManager.h"
#include "course/ChestKeyTrackController.h"
#include "course/CourseData.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "powerups/PowerupController.h"
#include "powerups/RaceGemController.h"
#include "powerups/RaceGemManager.h"
#include "powerups/effects/FreezeController.h"
#include "powerups/effects/ShieldController.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/PowerUpView.h"
#include "tests/powerups/PowerUpsFixture.h"
#include "tests/racers/CourseFixture.h"

namespace {

using powerups_testing::Type;

// A straight course of ten pieces along +Z, the player's racer at a chosen course distance, the
// power-up manager and the HUD roulette.
class PowerUpBoxesTest : public powerups_testing::PowerUpsFixtureOf<racers_testing::CourseFixture> {
protected:
    static constexpr int kPieces = 10;

    void SetUp() override {
        PowerUpsFixtureOf::SetUp();
        // Piece i starts at i times the piece length, so the pieces join without gaps and distance
        // along the course equals z.
        for (int i = 0; i < kPieces; ++i)
            AddStraight(engine::Vector3(0.0f, 0.0f, kPieceLength * static_cast<float>(i)), engine::Vec::forward);
        // The 10 is the racer's speed, from which the riding test derives the speed of a box.
        player = AddRacer<Controller::PlayerCharController>(10.0f);
        glue = &AddPlayerGlue(player);
        view = &CreateObject("PowerUpView").AddComponent<PowerUpView>();
    }

    // Only `type` is unlocked, so every box gives it.
    PowerUpsManager& ManagerGiving(Type type) {
        PowerUpsConfiguration levels = powerups_testing::StandardConfiguration();
        for (auto& s : levels.powerUpSettings) s.data->IsInitiallyUnlocked = s.type == type;
        return MakeManager(levels);
    }

    // Moves the player by course distance alone; spawning reads the new value without a frame in
    // between.
    void PlayerAt(float distance) { player.follower->FollowerDistancePassed = distance; }

    // Needs a manager from ManagerGiving() or MakeManager(). It spawns directly, without the timer
    // and regardless of canSpawnPowerup.
    PowerupController& Spawn() {
        PowerupController* box = manager->SpawnPowerUp(&course.transform());
        EXPECT_NE(box, nullptr);
        return *box;
    }

    // The trigger of a box or gem, as the racer's body meets it.
    static engine::physics::Collider& TriggerOf(engine::Component& pickup) {
        // Searches the children too, so the collider may sit below the object that holds the
        // pickup component.
        return *pickup.gameObject().GetComponentInChildren<engine::physics::Collider>();
    }

    racers_testing::RacerParts player;
    PlayerController* glue = nullptr;
    PowerUpView* view = nullptr;
};

TEST_F(PowerUpBoxesTest, BoxesStartAheadOfThePlayerOrBeyondTheFarthestBox) {
    ManagerGiving(Type::Freeze);
    PlayerAt(20.0f);
    PowerupController& first = Spawn();
    // With d as the spawn distance, the first box lands at 20 + d.
    EXPECT_NEAR(first.splinePos(), 20.0f + first.SpawnDistanceFromPlayer, 0.01f);

    // The last box is not farther ahead than the spawn distance: the next starts by the player.
    PowerupController& second = Spawn();
    EXPECT_NEAR(second.splinePos(), 20.0f + second.SpawnDistanceFromPlayer, 0.01f);

    // Once it is, a new box keeps its gap behind the farthest one.
    PlayerAt(10.0f);
    // With the player back at 10, the box at 20 + d lies d + 10 ahead, which is more than d, so
    // the new box is placed from that box and not from the player.
    PowerupController& third = Spawn();
    const float farthest = 20.0f + first.SpawnDistanceFromPlayer;
    EXPECT_NEAR(third.splinePos(), farthest + third.SpawnDistanceFromEachother, 0.01f);
    EXPECT_EQ(manager->allPowerups.size(), 3u);
    EXPECT_EQ(third.transform().parent(), &course.transform());
}

TEST_F(PowerUpBoxesTest, TheRidingChestKeyStartsBeyondTheFarthestBoxOnlyWhenBoxesLieFarAhead) {
    ManagerGiving(Type::Freeze);
    // The templates must be registered before Find() can return the chest key.
    CourseData::RegisterTemplates();
    // Makes a new key on each call and returns its start distance. The distance from the player is
    // set before Init(), which places the key by it.
    const auto key = [this] {
        engine::GameObject* object =
            engine::Object::Instantiate(engine::TemplateRegistry::Current().Find("Chest key in track"), &course.transform());
        auto* rider = object ? object->GetComponent<ChestKeyTrackController>() : nullptr;
        EXPECT_NE(rider, nullptr);
        rider->SpawnDistanceFromPlayer = 30.0f;
        rider->Init();
        return rider->PathFollower()->FollowerDistancePassed;
    };
    PlayerAt(20.0f);
    EXPECT_NEAR(key(), 50.0f, 0.01f) << "no boxes";
    PowerupController& box = Spawn();
    const float farthest = box.splinePos();
    // The box is 29 ahead and the key's own start 30 ahead, so the key keeps its own start, 1 past
    // the box.
    PlayerAt(farthest - 29.0f);
    EXPECT_NEAR(key(), farthest + 1.0f, 0.01f) << "the box is no farther ahead than the key's own start";
    // Now the box is 31 ahead, beyond the key's 30, so the key goes 40 past the box instead of
    // landing 1 short of it.
    PlayerAt(farthest - 31.0f);
    EXPECT_NEAR(key(), farthest + 40.0f, 0.01f) << "past the box by the designer's gap";
}

TEST_F(PowerUpBoxesTest, ABoxRidesSlowerThanThePlayerOnTheTubeSurfaceAndGoesAtTheEnd) {
    ManagerGiving(Type::Freeze);
    PlayerAt(0.0f);
    PowerupController& box = Spawn();
    EXPECT_LE(std::fabs(box.powerupAngle), box.PowerupMaxAngle);
    const float start = box.splinePos();
    StepSeconds(1.0);
    const float speed = 10.0f - box.PowerupSpeedLessFromPlayer;
    // One second of riding covers the speed difference itself; the tolerance allows for the frame
    // steps.
    EXPECT_NEAR(box.splinePos() - start, speed, 0.5f);

    // The visible box sits on the tube wall, rolled around the axis by its angle.
    const engine::Vector3 onWall = box.PowerupVisual->position();
    // The course axis runs along z, so the length of (x, y) is the distance from the axis, which
    // must equal the tube's radius. The negative y below puts the box on the lower half.
    EXPECT_NEAR(std::hypot(onWall.x, onWall.y), kRadius, 0.25f);
    EXPECT_LT(onWall.y, 0.0f);
    EXPECT_NEAR(onWall.z, box.ControlGO->position().z, 0.3f);
    EXPECT_TRUE(box.hit.collider);

    // At the end of the last piece the box is destroyed.
    engine::Ref<PowerupController> alive(&box);
    // The spawn distance cancels out, so the late box starts 3 before the course's end and runs
    // out of track within the two seconds. The first box is far behind and lives on.
    PlayerAt(CourseLength() - box.SpawnDistanceFromPlayer - 3.0f);
    engine::Ref<PowerupController> late(&Spawn());
    StepSeconds(2.0);
    EXPECT_FALSE(late);
    EXPECT_TRUE(alive);
    // Removes the entries of destroyed boxes from the list, leaving the one that is still riding.
    manager->DropDestroyedPowerUps();
    EXPECT_EQ(manager->allPowerups.size(), 1u);
}

TEST_F(PowerUpBoxesTest, CollectEffectsFollowTheNewEffectsSwitch) {
    ManagerGiving(Type::Freeze);
    auto& gems = CreateObject("RaceGems").AddComponent<RaceGemManager>();
    // Counts root objects named as collect effects. The parent test leaves out effect objects that
    // still hang under a pickup or the course.
    const auto effectCopies = [] {
        int copies = 0;
        for (const engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
            if (t->parent() == nullptr && t->gameObject().name().find("CollectFX") != std::string::npos) ++copies;
        return copies;
    };
    // Both settings run against the same managers, so the switch has to be read at the moment of
    // collecting.
    for (bool newEffects : {true, false}) {
        configuration->NewVFX.Config().IsEnabled = newEffects;
        PowerupController& box = Spawn();
        box.Collect();
        StepFrames(1);
        EXPECT_EQ(effectCopies(), newEffects ? 1 : 0);
        StepSeconds(2.1);
        EXPECT_EQ(effectCopies(), 0);  // a copy lives 2 s

        engine::GameObject* object = engine::Object::Instantiate(gems.RaceGemPrefab(), &course.transform());
        auto* gem = object->GetComponent<RaceGemController>();
        // Taken before Collect(), since the Ref is what tells later whether the model was
        // destroyed.
        engine::Ref<engine::GameObject> model(gem->visualObject.get());
        gem->Collect();
        StepFrames(1);
        EXPECT_EQ(static_cast<bool>(model), newEffects);  // without the switch it goes at once
        // With the switch on, the model outlives the first frame but is gone after this short
        // wait; with it off, it was gone already.
        StepSeconds(0.2);
        EXPECT_FALSE(model);
    }
}

// A course of a cut piece with a gap before the lower piece.
class CutCourseBoxesTest : public powerups_testing::PowerUpsFixtureOf<racers_testing::CourseFixture> {
protected:
    // Lays the jump course in place of the straight pieces of the other fixture.
    void SetUp() override {
        PowerUpsFixtureOf::SetUp();
        BuildJumpCourse();
        player = AddRacer<Controller::PlayerCharController>(10.0f);
        AddPlayerGlue(player);
    }
    racers_testing::RacerParts player;
};

TEST_F(CutCourseBoxesTest, BoxesAndGemsAreNotCarriedOverTheGapOfACutPiece) {
    MakeManager();
    auto& gems = CreateObject("RaceGems").AddComponent<RaceGemManager>();
    std::vector<engine::Ref<RidingPickupController>> riders;
    // Boxes and gems share the RidingPickupController base, so one loop checks the same rule for
    // both prefabs.
    for (const engine::Template& prefab : {manager->PowerupPrefab, gems.RaceGemPrefab()}) {
        engine::GameObject* object = engine::Object::Instantiate(prefab, &course.transform());
        auto* rider = object->GetComponent<RidingPickupController>();
        // Set before Init(), which uses it to place the rider; a short distance starts both on the
        // piece before the gap.
        rider->SpawnDistanceFromPlayer = 5.0f;
        rider->Init();
        riders.emplace_back(rider);
    }
    // Being alive after two seconds shows that the riders did travel; being gone after three shows
    // that they ended at the cut and did not go on along the lower piece.
    StepSeconds(2.0);
    for (const auto& rider : riders) EXPECT_TRUE(rider);
    StepSeconds(1.0);
    for (const auto& rider : riders) EXPECT_FALSE(rider);
}

TEST_F(PowerUpBoxesTest, TouchingABoxDrawsStartsAndHoldsUntilTheRouletteEnds) {
    PowerUpsManager& m = ManagerGiving(Type::Giant);
    GameManager::GameStarted = true;
    PlayerAt(0.0f);
    PowerupController& touched = Spawn();
    // Held as a Ref because this box is destroyed by the pickup of the other one.
    engine::Ref<PowerupController> other(&Spawn());
    player.body->OnTriggerEnter(TriggerOf(touched));

    // These results hold within the trigger call itself. The list is emptied at once, while the
    // second box's object goes with the next frame.
    EXPECT_TRUE(m.isPowerupCollected);
    EXPECT_FALSE(m.canSpawnPowerup);
    EXPECT_TRUE(m.allPowerups.empty());
    // Giant is the fourth kind in the tracker's order, and it is the sole unlocked one, so the
    // draw is certain.
    EXPECT_EQ(player.racer->PowerupTracker.ToString(), "[0, 0, 0, 1, 0, 0, 0, 0]");
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(view->ShownType(), Type::Giant);
    EXPECT_FLOAT_EQ(view->DurationOfPowerup(), m.GetGiantTime());
    StepFrames(1);
    EXPECT_FALSE(other);  // every box went with the pickup

    // A second box while the power-up is held changes nothing.
    PowerupController& late = Spawn();
    // The call is refused because a power-up is held: the tracker stays at 1 and the new box stays
    // in the list, where an accepted pickup would have cleared it.
    player.racer->PowerUpTriggered();
    EXPECT_EQ(player.racer->PowerupTracker.GetTotalCount(), 1);
    EXPECT_EQ(m.allPowerups.size(), 1u);
    (void)late;

    // The shield takes hold once the roulette has landed, and the roulette's end frees the race.
    StepSeconds(view->GetDuration() + 0.1);
    EXPECT_TRUE(m.isShieldOn);
    ASSERT_TRUE(m.shieldController);
    // The shield must be bound to the racer that touched the box.
    EXPECT_EQ(m.shieldController->racer.get(), player.racer);
    // The 0.1 s from the step above carries over, so this wait ends just past the power-up's time.
    StepSeconds(m.GetGiantTime());
    EXPECT_FALSE(m.isPowerupCollected);
    EXPECT_TRUE(m.canSpawnPowerup);
    EXPECT_FALSE(m.isShieldOn);
    // Static state: left true, it would carry over into the next test.
    GameManager::GameStarted = false;
}

TEST_F(PowerUpBoxesTest, GhostsWavesBotsAndTheDeadDoNotCollectBoxes) {
    PowerUpsManager& m = ManagerGiving(Type::Freeze);
    GameManager::GameStarted = true;
    PlayerAt(0.0f);
    PowerupController& box = Spawn();

    // Each flag is cleared before the next attempt, so every refusal has a single cause, and the
    // same box serves them all.
    glue->isGhost = true;
    player.body->OnTriggerEnter(TriggerOf(box));
    glue->isGhost = false;
    glue->isOnWave = true;
    player.body->OnTriggerEnter(TriggerOf(box));
    glue->isOnWave = false;
    racers_testing::RacerParts bot = AddRacer<Controller::BotCharController>(10.0f);
    bot.body->OnTriggerEnter(TriggerOf(box));
    player.racer->CharacterAlive = false;
    // Calls the racer directly, so the dead player is refused by the racer itself and not just by
    // the body's trigger handler.
    player.racer->PowerUpTriggered();
    // One check after the four attempts is enough, as a single accepted one would have set the
    // flag, emptied the list and raised the count.
    EXPECT_FALSE(m.isPowerupCollected);
    EXPECT_EQ(m.allPowerups.size(), 1u);
    EXPECT_EQ(player.racer->PowerupTracker.GetTotalCount(), 0);

    // The alive player takes it; the effect starts at the end of the frame.
    player.racer->CharacterAlive = true;
    player.body->OnTriggerEnter(TriggerOf(box));
    EXPECT_TRUE(m.isPowerupCollected);
    // The pickup is recorded at once, but the effect is not yet enabled; the frame below starts
    // it.
    EXPECT_TRUE(m.EnabledPowerups.empty());
    StepFrames(1);
    ASSERT_EQ(m.EnabledPowerups.size(), 1u);
    ASSERT_TRUE(m.freezeController);
    EXPECT_EQ(m.freezeController->body.get(), player.body);
    GameManager::GameStarted = false;
}

TEST_F(PowerUpBoxesTest, TheRaceGemRidesAheadAndIsCreditedOncePerRace) {
    ManagerGiving(Type::Freeze);
    auto& gems = CreateObject("RaceGems").AddComponent<RaceGemManager>();
    ASSERT_TRUE(gems.RaceGemPrefab());
    GameManager::GameStarted = true;
    PlayerAt(10.0f);
    engine::GameObject* object = engine::Object::Instantiate(gems.RaceGemPrefab(), &course.transform());
    auto* gem = object->GetComponent<RaceGemController>();
    // The test creates the gem itself, so it enters it in the manager's list by hand; otherwise
    // the clearing at the race end could not find it there.
    gems.CurrentGems.emplace_back(gem);
    gem->Init();
    // Placed like a box: 10 plus the gem's own spawn distance.
    EXPECT_NEAR(gem->splinePos(), 10.0f + gem->SpawnDistanceFromPlayer, 0.01f);
    StepFrames(2);

    // Two Refs, because the model and the gem object end at different times.
    engine::Ref<engine::GameObject> model(gem->visualObject.get());
    engine::Ref<RaceGemController> kept(gem);
    player.body->OnTriggerEnter(TriggerOf(*gem));
    EXPECT_EQ(player.racer->GemsCollected, 1);
    // The pickup counts for the racer and is paid into the wallet in the same call.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 1);
    StepSeconds(0.3);
    EXPECT_FALSE(model);       // the visible gem ends
    EXPECT_TRUE(kept);  // the object stays until cleared
    // The trigger is still found after the model has gone, so a second touch can happen; it must
    // not credit the gem again.
    player.body->OnTriggerEnter(TriggerOf(*gem));
    EXPECT_EQ(player.racer->GemsCollected, 1);

    // The race's end clears the gems.
    EventBus::OnGameCompleted->Raise();
    // The event starts the clearing, and the frame completes the destruction.
    StepFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(gems.CurrentGems.empty());
    GameManager::GameStarted = false;
}

}  // namespace
