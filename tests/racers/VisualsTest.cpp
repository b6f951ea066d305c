/*
 * Dresses racers with character cards and checks what the visual controller does to them: animator
 * flags, states and triggers, child models, colours, the crown and the effects. A test makes a
 * racer with AddRacer, gives it a model through Dress, calls the controller and reads the result
 * from the animator or from the model's driver. Flags are read straight after the call, while a
 * state reached by a transition is read after time has been stepped. Feature switches sit in the
 * shared FeatureManager configuration and are set before the call that depends on them. The last
 * test feeds hand-made collisions to a flight sensor instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/LevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "racers/CharVisualController.h"
#include "racers/FlightUltraSonic.h"
#include "tests/racers/DressFixture.h"

namespace {

using engine::Vector3;
using racers_testing::DressFixture;
using racers_testing::RacerParts;

// Compares the set flags as one whole list, so a test fails on a flag that was left on as well as
// on one that is missing.
class VisualsTest : public DressFixture {
protected:
    void SetUp() override {
        DressFixture::SetUp();
        // Set after the base SetUp, so nothing done there can overwrite it.
        GameManager::GameStarted = true;
    }

    // The racer's flags of `names` that are set.
    static std::vector<std::string> SetFlags(const RacerParts& r) {
        // The result follows the order of the names below, not the order in which flags were set.
        // Expected lists must use that order too: glider comes before diveJump, and idle before a
        // steering pose.
        std::vector<std::string> set;
        for (const char* name : {"idle", "left", "center", "right", "boost", "glider", "fall", "diveJump", "swim",
                                 "idleSwim", "surf", "ShowcaseIdle"})
            if (AnimatorOf(r).GetBool(name)) set.emplace_back(name);
        return set;
    }
    using Flags = std::vector<std::string>;
};

// Walks one racer through a whole run on the older controller, so each stage starts from the flags
// the stage before it left behind. Reordering the stages changes the expected lists.
TEST_F(VisualsTest, TheModelOfTheCharacterCardFollowsAJumpGlideDiveAndLanding) {
    // Switched off before Dress, because the controller is picked while dressing: here it is
    // "Humanoid", and the next test, which leaves the switch alone, gets "HumanoidNew".
    FeatureManager::Configuration().NewCharacterAnimations.Config().IsEnabled = false;
    BuildJumpCourse();
    RacerParts r = AddRacer();
    Dress(r, Profile("character_1"));
    Controller::HumanoidController* driver = Driver(r);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->transform().parent(), r.visual);
    EXPECT_EQ(driver->charVisualController.get(), r.visualController);
    engine::anim::Animator& animator = AnimatorOf(r);
    EXPECT_EQ(animator.controller()->name, "Humanoid");

    r.visualController->CharacterAnimationIdle();
    EXPECT_EQ(SetFlags(r), Flags{"idle"});
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle"));

    // Steering poses: 20 degrees is already off centre.
    struct Roll {
        float rot;
        const char* pose;
    };
    // The limit belongs to the side pose: 19.9 still gives center and 20.0 already gives right,
    // and the same holds with the sign turned for left.
    for (const Roll c : {Roll{0.0f, "center"}, Roll{19.9f, "center"}, Roll{-19.9f, "center"}, Roll{20.0f, "right"},
                         Roll{-20.0f, "left"}, Roll{60.0f, "right"}}) {
        SCOPED_TRACE(c.rot);
        r.racer->currRot = c.rot;
        r.visualController->RollAnimation();
        // Steering swaps the three poses among themselves and leaves idle on, so two flags are
        // expected, and the pose of the previous case must be gone.
        EXPECT_EQ(SetFlags(r), (Flags{"idle", c.pose}));
    }
    // A boost holds its pose against steering until it ends.
    r.visualController->BoostAnimation();
    // The loop left the angle at 60. At 0 a steering call would choose center, so a list holding
    // just "boost" shows that the call changed nothing.
    r.racer->currRot = 0.0f;
    r.visualController->RollAnimation();
    EXPECT_EQ(SetFlags(r), Flags{"boost"});
    r.visualController->StopBoostAnimation();
    r.visualController->RollAnimation();
    // The boost cleared idle and its end does not bring it back, so center stands alone here,
    // unlike in the loop above.
    EXPECT_EQ(SetFlags(r), Flags{"center"});

    r.racer->SetFollowOffset(2.0f);
    r.racer->ForceUpdatePositionAndRotation();
    r.racer->JumpFromControl();
    EXPECT_EQ(SetFlags(r), Flags{"fall"});
    // The flag is up at once, but the animator needs time to move into the matching state, so the
    // state name is checked after 0.3 seconds.
    StepSeconds(0.3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("fall"));
    r.racer->OpenGlider();
    EXPECT_EQ(SetFlags(r), Flags{"glider"});
    StepSeconds(0.3);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("glider"));
    // A forced landing outside the dive pose plays nothing.
    r.visualController->ForceLanding();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("glider"));

    // With false the dive is a flag that joins glider instead of replacing it. The state still has
    // to be stepped into, and ForceLanding below depends on the state having arrived, hence the
    // ASSERT.
    r.visualController->CharacterAnimationDiveJump(false);
    EXPECT_EQ(SetFlags(r), (Flags{"glider", "diveJump"}));
    StepSeconds(0.3);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("diveJump"));
    r.visualController->ForceLanding();
    // No time is stepped between the call and this check: the landing plays "Hit" directly instead
    // of waiting for a transition.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    // Going idle clears both flags left by the dive and lets the driver take steering poses again.
    r.visualController->IdleAnimation();
    EXPECT_EQ(SetFlags(r), Flags{"idle"});
    EXPECT_TRUE(driver->RollAnimationEnabled);

    // A racer that is out of the race keeps its pose.
    r.racer->CharacterAlive = false;
    // The fall is still accepted with CharacterAlive off and replaces idle. It is the idle call
    // after it that is ignored, which is why "fall" remains.
    r.visualController->CharacterAnimationFall();
    r.visualController->IdleAnimation();
    EXPECT_EQ(SetFlags(r), Flags{"fall"});
}

// On the new controller the count-down events choose the pose, not the angle: the same three
// angles give center before the finish event and left after it, even at 50 degrees to the other
// side.
TEST_F(VisualsTest, TheNewAnimationsSteerByTheCountDownAndDiveFromTheSkyOnADirectJump) {
    RacerParts r = AddRacer();
    Dress(r, Profile("character_2"));
    engine::anim::Animator& animator = AnimatorOf(r);
    EXPECT_EQ(animator.controller()->name, "HumanoidNew");
    r.visualController->IdleAnimation();
    for (const float rot : {-50.0f, 0.0f, 50.0f}) {
        r.racer->currRot = rot;
        r.visualController->RollAnimation();
        EXPECT_TRUE(animator.GetBool("center"));
    }
    // The racer must be dressed before this event is raised, since the model's reaction to it is
    // what the second loop reads.
    EventBus::OnCountDownFinish->Raise();
    for (const float rot : {-50.0f, 0.0f, 50.0f}) {
        r.racer->currRot = rot;
        r.visualController->RollAnimation();
        EXPECT_TRUE(animator.GetBool("left"));
        EXPECT_FALSE(animator.GetBool("center"));
    }
    EventBus::OnCountDownStart->Raise();
    // The angle is still 50 from the loop, so the return to center comes from the start event
    // alone.
    r.visualController->RollAnimation();
    EXPECT_TRUE(animator.GetBool("center"));

    // A direct jump fires a trigger and leaves the diveJump flag off; the ordinary dive sets the
    // flag. The order matters, because the flag would already be on if the ordinary dive came
    // first.
    r.visualController->CharacterAnimationDiveJump(true);
    EXPECT_TRUE(animator.IsTriggerSet("DiveFromSky"));
    EXPECT_FALSE(animator.GetBool("diveJump"));
    r.visualController->CharacterAnimationDiveJump(false);
    EXPECT_TRUE(animator.GetBool("diveJump"));
}

// Place 0 is the leader. The Endless case comes right after two cases that show the crown, so it
// passes only if the update hides a crown that is already visible.
TEST_F(VisualsTest, TheCrownSitsOnTheLeaderOutsideEndlessRaces) {
    RacerParts r = AddRacer();
    Dress(r, Profile("character_1"));
    engine::GameObject* crown = Driver(r)->Crown.get();
    ASSERT_NE(crown, nullptr);
    struct Case {
        LevelMode mode;
        int pos;
        bool shown;
    };
    for (const Case c : {Case{LevelMode::Normal, 0, true}, Case{LevelMode::Jurassic, 0, true},
                         Case{LevelMode::Endless, 0, false}, Case{LevelMode::Normal, 1, false},
                         Case{LevelMode::Jurassic, 3, false}}) {
        // Packs both inputs into one number for the failure text: the last digit is the place, the
        // digits before it the mode.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.pos);
        level->Mode = c.mode;
        r.visualController->UpdateFirst3Effects(c.pos);
        EXPECT_EQ(crown->activeSelf(), c.shown);
    }
}

TEST_F(VisualsTest, ANewSkinReplacesTheOldModelsAndKeepsTheShark) {
    RacerParts r = AddRacer();
    // Made before the racer is dressed, so the shark is the first child and a model already exists
    // beside the container when the skin goes on.
    engine::GameObject& sharkGo = CreateObject("Shark", r.visual);
    auto& shark = sharkGo.AddComponent<engine::anim::Animator>();
    r.visual->gameObject().AddComponent<Controller::CharacterVisualContainer>().shark = &shark;
    auto& container = Dress(r, Profile("character_1"));
    // A second stray model beside the first.
    CreateObject("Stray", r.visual);
    // With a shark present, all the other children go, not just the first. Of the shark, the first
    // model and the stray, the shark alone stays, and with the new model that makes the two
    // children counted below.
    container.SetSkin(false, Profile("character_2"), false);
    // One frame passes before the children are counted, so a removal that waits for the end of the
    // frame has taken effect.
    StepFrames(1);
    ASSERT_EQ(r.visual->childCount(), 2);
    EXPECT_EQ(r.visual->GetChild(0), &sharkGo.transform());
    EXPECT_EQ(container.humanoidController->transform().parent(), r.visual);
    EXPECT_EQ(container.humanoidController->gameObject().name(), "Character_Coral(Clone)");
    // Every skin ends with the humanoid shown.
    EXPECT_FALSE(sharkGo.activeSelf());
    container.ShowShark();
    EXPECT_TRUE(sharkGo.activeSelf());
    EXPECT_FALSE(container.humanoidController->gameObject().activeSelf());

    // Without a shark only the first child goes.
    RacerParts b = AddRacer<Controller::BotCharController>();
    CreateObject("First", b.visual);
    engine::GameObject& second = CreateObject("Second", b.visual);
    Dress(b, Profile("character_5"));
    StepFrames(1);
    // "First" was removed, "Second" stayed and the new model was added, which again makes two,
    // with the survivor in front.
    ASSERT_EQ(b.visual->childCount(), 2);
    EXPECT_EQ(b.visual->GetChild(0), &second.transform());
}

// The old model is removed before it is known whether a new one can be made, so a card that has no
// view leaves the racer bare. A missing profile is different: it stops the change before the
// removal.
TEST_F(VisualsTest, ACardWithoutAViewRemovesTheOldModelAndLeavesNoDriver) {
    RacerParts r = AddRacer<Controller::BotCharController>();
    Dress(r, Profile("character_1"));
    auto unknown = std::make_shared<CardSettings>();
    unknown->id = "character_unknown";
    auto profile = Profile("character_1");
    // The profile is a normal one whose card is then replaced, so the unknown id is the sole
    // reason for the failed lookup.
    profile->Update(std::make_shared<Trevant::Features::Cards::CardData>(unknown));
    r.visualController->SetVisual(false, profile, false);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "View for card character_unknown not found."));
    StepFrames(1);
    EXPECT_EQ(r.visual->childCount(), 0);
    EXPECT_EQ(Driver(r), nullptr);
    // The guarded operations do nothing.
    r.visualController->HitObstacle();
    r.visualController->RollAnimation();
    r.visualController->CharacterAnimationIdle();
    // No profile: nothing changes at all.
    Dress(r, Profile("character_2"));
    r.visualController->SetVisual(false, nullptr, false);
    // The frame gives a deferred removal time to happen, so the driver found afterwards really
    // outlived the call.
    StepFrames(1);
    EXPECT_NE(Driver(r), nullptr);
}

TEST_F(VisualsTest, TheMeteorTintsTheBodyBlackAndTheStandUpStarsWaitForTheNextIdle) {
    RacerParts r = AddRacer();
    Dress(r, Profile("character_1"));
    auto* skin = Driver(r)->GetComponentInChildren<engine::render::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    // A colour that is neither black nor white lets the last check tell a restored colour from a
    // default one.
    skin->material()->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    r.visualController->StartMeteor();
    EXPECT_EQ(skin->material()->color(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(r.body->bumpTrailOn);
    r.visualController->StopMeteor();
    EXPECT_EQ(skin->material()->color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FALSE(r.body->bumpTrailOn);

    engine::GameObject* stars = Driver(r)->HeadStarEffects.get();
    ASSERT_NE(stars, nullptr);
    // The stars come on with the stand-up and stay until the idle call turns them off, which the
    // second half needs: it starts from hidden stars.
    r.visualController->CharacterAnimationStandUp(true);
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_TRUE(AnimatorOf(r).IsTriggerSet("newStandUp"));
    r.visualController->CharacterAnimationIdle();
    EXPECT_FALSE(stars->activeSelf());
    // With the new effects enabled, the same stand-up call leaves these stars off.
    FeatureManager::Configuration().NewVFX.Config().NewVFXEnabled = true;
    r.visualController->CharacterAnimationStandUp(true);
    EXPECT_FALSE(stars->activeSelf());
}

// Places count from 0. The usual showcase gives a win, neutral or lose pose for places 0, 1 and 2,
// while the NoSad one turns the lose pose of place 2 into neutral.
TEST_F(VisualsTest, ThePodiumPosesPickWinNeutralOrLose) {
    RacerParts r = AddRacer();
    Dress(r, Profile("character_1"));
    struct Case {
        int pos;
        bool noSad;
        const char* trigger;
    };
    for (const Case c : {Case{0, false, "PodiumWin"}, Case{1, false, "PodiumNeutral"}, Case{2, false, "PodiumLose"},
                         Case{0, true, "PodiumWin"}, Case{2, true, "PodiumNeutral"}}) {
        SCOPED_TRACE(c.trigger);
        // A trigger that nothing consumes stays set, so without the reset a case could pass on
        // what an earlier case fired.
        for (const char* t : {"PodiumWin", "PodiumNeutral", "PodiumLose"}) AnimatorOf(r).ResetTrigger(t);
        if (c.noSad)
            Driver(r)->PodiumShowcaseNoSad(c.pos);
        else
            Driver(r)->PodiumShowcase(c.pos);
        EXPECT_TRUE(AnimatorOf(r).IsTriggerSet(c.trigger));
        EXPECT_EQ(SetFlags(r), Flags{"idle"});
    }
}

}  // namespace

namespace {

// Tubes are counted on enter and exit, and the nearest distance is taken from their contact
// points. The obstacle is closer than both tubes, at 1, so a sensor that ignored tags would fail
// both the count and the distance.
TEST_F(VisualsTest, AFlightSensorCountsTheTubesItTouchesAndKeepsTheNearestContact) {
    engine::GameObject& racer = CreateObject("Sensors");
    auto& sensor = CreateObject("Sensor", &racer.transform()).AddComponent<Controller::FlightUltraSonicController>();
    sensor.Init();
    // Builds a collision as the physics would report it: a tagged object with a box collider and a
    // single contact point.
    auto touching = [this](const char* tag, Vector3 point) {
        engine::GameObject& go = CreateObject(tag);
        go.SetTag(tag);
        engine::physics::Collision c;
        c.collider = &go.AddComponent<engine::physics::BoxCollider>();
        c.contacts.push_back(engine::physics::ContactPoint{point});
        return c;
    };
    const auto first = touching("tube", Vector3(0.0f, 3.0f, 0.0f));
    const auto second = touching("tube", Vector3(0.0f, 5.0f, 0.0f));
    const auto other = touching("obstacle", Vector3(0.0f, 1.0f, 0.0f));
    for (const auto* c : {&first, &second, &other}) {
        sensor.OnCollisionEnter(*c);
        sensor.OnCollisionStay(*c);
    }
    EXPECT_EQ(sensor.TubeInsideAmount, 2);
    EXPECT_FLOAT_EQ(sensor.NearestTubeDist, 3.0f);
    // The distance stays at 3 after the nearer tube has left, although the remaining one touches
    // at 5. One exit does not recompute it; the value is dropped when the count reaches zero, as
    // the last lines show.
    sensor.OnCollisionExit(first);
    sensor.OnCollisionExit(other);
    EXPECT_TRUE(sensor.TubeInside);
    EXPECT_FLOAT_EQ(sensor.NearestTubeDist, 3.0f);
    sensor.OnCollisionExit(second);
    EXPECT_FALSE(sensor.TubeInside);
    EXPECT_FLOAT_EQ(sensor.NearestTubeDist, Controller::FlightUltraSonicController::kNoContact);
}

}  // namespace
