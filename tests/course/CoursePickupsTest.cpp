/*
 * Plays out what happens when a racer takes a coin, key, glider, bounce pad or ring, or meets an
 * obstacle, blade, booster or pool, and checks what is left in the world afterwards. SetUp
 * installs the feature switches, the GameManager and the registered templates before building the
 * standard course. The tests then instantiate a template by name or wire an object by hand, call
 * its Collect, Hit or Init directly, and step frames, seconds or physics steps. AirMechanicsTest
 * inherits all this and adds a falling player and a boost configuration. Where an object is
 * expected to be destroyed, an engine::Ref taken beforehand answers whether it still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/AirMechanics.h"
#include "course/BoosterController.h"
#include "course/CoinController.h"
#include "course/CollectableController.h"
#include "course/CollectableSpawnManager.h"
#include "course/CourseData.h"
#include "course/MidAirCollectableController.h"
#include "course/ObstacleController.h"
#include "course/PoolController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "race/GameManager.h"
#include "racers/BotCharController.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;
using namespace Trevant::Features::LevelMechanics;

// Each pickup's own reaction on the course fixture, with the race conductor and the player.
class CoursePickupsTest : public CourseFixture {
protected:
    // The configuration is shared with the FeatureManager rather than rebuilt for each switch, so
    // a test can flip a flag after SetUp and the manager still holds the same object. The
    // templates are registered before the course is built and before a test calls Make.
    void SetUp() override {
        CourseFixture::SetUp();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        game = &CreateObject("GameManager").AddComponent<GameManager>();
        CourseData::RegisterTemplates();
        BuildStandardCourse();
    }

    // Looks the template up by name in the current registry and places an unrotated instance at
    // the given position. The result is the instance, not the template, so tests may change or
    // destroy it without touching what later lookups find.
    engine::GameObject& Make(const char* name, const Vector3& at = Vector3(0.0f)) {
        engine::GameObject* object =
            engine::Object::Instantiate(engine::TemplateRegistry::Current().Find(name), at, engine::Quat::identity);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    // Sets the feature's general flag and its own flag together, so a test runs with the new
    // effects fully on or fully off and never in a mixed state.
    void NewVfx(bool on) {
        configuration->NewVFX.Config().IsEnabled = on;
        configuration->NewVFX.Config().NewVFXEnabled = on;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    // Borrowed: the component belongs to the GameManager object created in SetUp.
    GameManager* game = nullptr;
};

TEST_F(CoursePickupsTest, ACoinGoesAtOnceWithoutTheNewEffects) {
    NewVfx(false);
    // Held as a Ref because the coin is expected to be destroyed by the end, and only the handle
    // can be asked about it then.
    engine::Ref<engine::GameObject> coin = &Make("Coin");
    auto* controller = coin->GetComponent<CoinController>();
    ASSERT_NE(controller, nullptr);
    controller->collectFx = &CreateObject("Fx", &coin->transform());
    controller->Collect();
    // Checked before any frame runs: the collider must be off at once, and after the next frame
    // the controller is gone along with its coin.
    EXPECT_FALSE(controller->boxCollider->enabled());
    StepFrames(1);
    EXPECT_FALSE(coin);
}

// With the effects on, removal is spread over time: at 0.05 s the key is still there but smaller,
// by 0.25 s it is gone while its effect lives on, and by 2.25 s the effect has gone too.
TEST_F(CoursePickupsTest, WithTheNewEffectsACollectableShrinksAwayAndLeavesItsEffect) {
    NewVfx(true);
    engine::Ref<engine::GameObject> key = &Make("Key");
    auto* item = key->GetComponent<CollectableController>();
    ASSERT_NE(item, nullptr);
    engine::GameObject& fxObject = CreateObject("Fx", &key->transform());
    // Starts inactive so that the later activeSelf check proves that Collect switched it on.
    fxObject.SetActive(false);
    engine::Ref<engine::GameObject> fx = &fxObject;
    item->collectFx = &fxObject;
    item->Collect();
    EXPECT_TRUE(item->Collected());
    // The effect has to leave the key's hierarchy first; as a child it would shrink with the key
    // and disappear with it.
    EXPECT_EQ(fx->transform().parent(), nullptr);
    EXPECT_TRUE(fx->activeSelf());
    StepSeconds(0.05);
    ASSERT_TRUE(key);
    EXPECT_LT(key->transform().localScale().x, 1.0f);
    StepSeconds(0.2);
    EXPECT_FALSE(key);
    EXPECT_TRUE(fx);
    StepSeconds(2.0);
    EXPECT_FALSE(fx);
}

TEST_F(CoursePickupsTest, ACollectableJumpsAheadOfThePlayerUntilItsJumpsAreSpent) {
    // The test never calls the spawner; it only exists in the world, hence the cast to void.
    auto& spawner = CreateObject("Collectables").AddComponent<Marquel::CollectableSpawnManager>();
    (void)spawner;
    RacerParts player = AddRacer();
    AddPlayerGlue(player);
    const float length = CourseLength();
    struct Case {
        int at, jumps, step;
        std::vector<float> playerAt;   // player progress percentages, one frame each
        std::vector<int> positions;    // its percentage after each
    };
    // Traced for the second row: at 40.5 the player is only half a point past 40 and nothing
    // moves; at 41.5 the key jumps by 20 to 60, at 61.5 to 80, and at 81.5 it stays because both
    // jumps are spent. In the first row 86.5 is as far past the key as 41.5 is past 40, so it is
    // the 90 limit that holds it back, not the margin.
    const std::vector<Case> cases = {
        {85, 2, 10, {86.5f, 95.0f}, {85, 85}},                // 95 > 90: stays behind
        {40, 2, 20, {40.5f, 41.5f, 61.5f, 81.5f}, {40, 60, 80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        engine::GameObject& object = Make("Key");
        auto* item = object.GetComponent<CollectableController>();
        item->Setup(c.at, c.jumps, c.step);
        for (std::size_t i = 0; i < c.playerAt.size(); ++i) {
            // Writes the progress straight into the follower, turning a percentage into a
            // distance: 41.5 on a course of length L becomes 0.415 L. The racer does not have to
            // travel there.
            player.follower->FollowerDistancePassed = length * c.playerAt[i] / 100.0f;
            StepFrames(1);
            EXPECT_EQ(item->PositionPercentage(), c.positions[i]) << i;
        }
        // Removes the key so it cannot react to the progress set for the next case.
        engine::Object::Destroy(object);
    }
}

TEST_F(CoursePickupsTest, BoostersStartAheadOfThePlayerAndLieOnTheTubeWall) {
    RacerParts player = AddRacer(10.0f);
    AddPlayerGlue(player);
    player.racer->SetFollowOffset(5.0f);
    std::vector<BoosterController*> boosters;
    for (int i = 0; i < 2; ++i) {
        auto* booster = Make("Booster").GetComponent<BoosterController>();
        ASSERT_NE(booster, nullptr);
        // Set before Init, so that the start position is worked out from this distance and not
        // from the template's value.
        booster->SpawnDistanceFromPlayer = 30.0f;  // within the short course
        booster->Init();
        boosters.push_back(booster);
    }
    StepFixed(1);
    for (BoosterController* booster : boosters) {
        EXPECT_TRUE(booster->Initialized());
        // The booster is placed relative to the player's current progress: a player at distance d
        // puts it near d + 30. The tolerance of 1 leaves room for movement during the physics
        // step.
        EXPECT_NEAR(booster->PathFollower()->FollowerDistancePassed,
                    player.follower->FollowerDistancePassed + booster->SpawnDistanceFromPlayer, 1.0f);
        // The angle may lie to either side, so its absolute value is held against the limit.
        EXPECT_LE(std::fabs(booster->boosterAngle), booster->BoosterMaxAngle);
        // The visual sits on the wall: a tube radius from the centre line.
        EXPECT_NEAR(engine::Vec::Distance(booster->BoosterVisual->position(), booster->ControlGO->position()), kRadius,
                    0.25f);
    }
}

// There is no player here. The booster starts 2 units before the end and moves at 20 units a
// second, so it needs about a tenth of a second to run out of course; the full second leaves ample
// margin.
TEST_F(CoursePickupsTest, ABoosterLeavesTheCourseAtItsEnd) {
    auto* booster = Make("Booster").GetComponent<BoosterController>();
    // Taken while the booster exists, because the component pointer cannot be used once its object
    // is destroyed.
    engine::Ref<engine::GameObject> object = &booster->gameObject();
    booster->SpawnDistanceFromPlayer = CourseLength() - 2.0f;
    booster->Init();
    booster->PathFollower()->SetSpeed(20.0f);
    StepSeconds(1.0);
    EXPECT_FALSE(object);
}

TEST_F(CoursePickupsTest, TheGliderPickupRaisesItsEventAndGoesAfterItsEffect) {
    int taken = 0;
    // The handler captures the counter by reference, so the subscription must not outlive this
    // test's scope.
    auto sub = EventBus::OnDefaultGliderTaken->Subscribe([&] { ++taken; });
    engine::GameObject& object = Make("Mid-air glider", Vector3(0.0f, 10.0f, 0.0f));
    engine::Ref<engine::GameObject> alive = &object;
    auto* glider = object.GetComponent<MidAirCollectableController>();
    ASSERT_NE(glider, nullptr);
    StepFrames(1);
    engine::Transform& body = CreateObject("Body").transform();
    body.SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    glider->Collect(body);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(glider->visualContainer->activeSelf());
    EXPECT_TRUE(glider->CollectEffects->activeSelf());
    // On collection the pickup jumps from its place at height 10 to the body that took it, so the
    // effect plays where the racer is.
    EXPECT_NEAR(engine::Vec::Distance(object.transform().position(), Vector3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-4f);
    // Brackets the lifetime after collection: still present at 2.9 s and gone by 3.1 s.
    StepSeconds(2.9);
    EXPECT_TRUE(alive);
    StepSeconds(0.2);
    EXPECT_FALSE(alive);
}

TEST_F(CoursePickupsTest, ABrokenObstacleLosesItsCollidersAndShowsItsParticles) {
    engine::GameObject& root = CreateObject("Obstacle");
    auto& obstacle = root.AddComponent<ObstacleController>();
    auto& box = CreateObject("Box", &root.transform()).AddComponent<engine::physics::BoxCollider>();
    obstacle.boxColliders = {&box};
    obstacle.VisualContainer = &CreateObject("Visual", &root.transform());
    engine::GameObject& particles = CreateObject("Particles", &root.transform());
    particles.SetActive(false);
    obstacle.BreakParticles = &particles;
    // Passing null shows that the break itself, with colliders off, the visual hidden and the
    // particles shown, does not depend on who caused it.
    obstacle.BreakObstacle(nullptr);
    EXPECT_FALSE(box.enabled());
    EXPECT_FALSE(obstacle.VisualContainer->activeSelf());
    EXPECT_TRUE(particles.activeSelf());
}

TEST_F(CoursePickupsTest, ThePoolRegistersWithTheRaceAndFollowsTheEffectsAndSizeSwitches) {
    NewVfx(true);
    configuration->PoolSize.Config().IsEnabled = true;
    engine::GameObject& root = CreateObject("PoolRoot");
    // The hierarchy stays inactive while it is wired, so the pool first becomes active with
    // FxWaterPool already assigned and the container already above it.
    root.SetActive(false);
    auto& container = root.AddComponent<Marquel::Features::Pool_Size::PoolContainer>();
    auto& pool = CreateObject("Pool", &root.transform()).AddComponent<PoolController>();
    engine::GameObject& fx = CreateObject("Fx", &pool.transform());
    fx.SetActive(false);
    pool.FxWaterPool = &fx;
    root.SetActive(true);
    // Registration is checked straight after activation, before any frame; the effect and the size
    // are checked only after one.
    EXPECT_EQ(game->poolController.get(), &pool);
    StepFrames(1);
    EXPECT_TRUE(fx.activeSelf());
    // The size switch narrows the container to 0.4 across and leaves its height at 1.
    EXPECT_NEAR(container.transform().localScale().x, 0.4f, 1e-5f);
    EXPECT_NEAR(container.transform().localScale().y, 1.0f, 1e-5f);
}

// ---- air mechanics ----

class AirMechanicsTest : public CoursePickupsTest {
protected:
    // A boost time of 1 s makes the launch speed equal in number to the distance to the next ring,
    // which keeps the ring expectations easy to derive.
    std::shared_ptr<AirBoosterConfiguration> Config() {
        auto config = std::make_shared<AirBoosterConfiguration>();
        config->_boostDuration = 1.0f;
        config->_boostYForce = 2.0f;
        return config;
    }

    // The body is made non-kinematic so that forces and velocities act on it. It starts falling at
    // 5 and moving forward at 3, so a test can tell a cleared vertical speed from a kept
    // horizontal one.
    RacerParts FlyingPlayer() {
        RacerParts r = AddRacer();
        AddPlayerGlue(r);
        r.rigidbody->SetIsKinematic(false);
        r.rigidbody->SetVelocity(Vector3(0.0f, -5.0f, 3.0f));
        return r;
    }
};

TEST_F(AirMechanicsTest, APadThrowsEveryRacerUpwardsEveryTime) {
    RacerParts r = FlyingPlayer();
    auto& pad = *Make("Bounce pad", Vector3(0.0f, 20.0f, 0.0f)).GetComponent<BouncePad>();
    pad.config = Config();
    pad.Collect(r.container->gameObject());
    StepFixed(1);  // the push acts in the next physics step
    // An impulse of the force x 10 upwards on a cleared vertical speed.
    EXPECT_GT(r.rigidbody->velocity().y, 0.0f);
    const int reactions = r.visualController->hitReactions;
    EXPECT_EQ(reactions, 1);
    // Restores the fall, so the second check cannot pass on upward speed left over from the first
    // push.
    r.rigidbody->SetVelocity(Vector3(0.0f, -5.0f, 0.0f));
    pad.Collect(r.container->gameObject());
    StepFixed(1);
    EXPECT_GT(r.rigidbody->velocity().y, 0.0f);  // never used up

    // An object without a racer body gets nothing.
    engine::GameObject& stranger = CreateObject("Stranger");
    // There is nothing to assert on the stranger; the call only has to return without needing a
    // rigidbody or racer.
    pad.Collect(stranger);
}

TEST_F(AirMechanicsTest, ARingCountsOnlyFromTheFrontAndLaunchesTowardsTheNext) {
    configuration->LongerLevels.Config().IsEnabled = true;  // the newer ring physics
    engine::GameObject& ringObject = Make("Air boost ring", Vector3(0.0f, 10.0f, 10.0f));
    auto* ring = ringObject.GetComponent<AirBoostRing>();
    ASSERT_NE(ring, nullptr);
    ring->config = Config();
    engine::GameObject& next = CreateObject("Next");
    next.transform().SetPosition(Vector3(0.0f, 12.0f, 40.0f));
    ring->nextRing = &next.transform();

    RacerParts r = FlyingPlayer();
    // Behind the entry plane: nothing.
    r.container->SetPosition(Vector3(0.0f, 10.0f, 5.0f));
    ring->Collect(r.container->gameObject());
    // No physics step lies between Collect and this check, so gravity has had no chance to change
    // the speed and it can be compared almost exactly.
    EXPECT_NEAR(r.rigidbody->velocity().y, -5.0f, 1e-4f);
    EXPECT_NE(r.racer->CharacterInteractionStatus(), Controller::CharInteractionStatus::Boosting);

    // In front: towards the next ring in the boost time, and boosted.
    r.container->SetPosition(Vector3(0.0f, 10.0f, 11.0f));
    ring->Collect(r.container->gameObject());
    StepFixed(1);
    const Vector3 v = r.rigidbody->velocity();
    // From z 11 to the next ring at z 40 is 29 units, covered in 1 s, plus the 3 the racer already
    // had: about 32.
    EXPECT_NEAR(v.z, 3.0f + 29.0f / 1.0f, 0.5f);  // the horizontal speed was kept and the launch added
    EXPECT_GT(v.y, 0.0f);
    EXPECT_EQ(r.racer->CharacterInteractionStatus(), Controller::CharInteractionStatus::Boosting);
}

// nextRing is left unset, which makes this the last ring. It was instantiated without rotation, so
// its forward axis is z, and since the racer's velocity is zeroed first, the whole 10 comes from
// the launch.
TEST_F(AirMechanicsTest, ALastRingLaunchesAlongItsOwnForwardAxis) {
    configuration->LongerLevels.Config().IsEnabled = true;
    engine::GameObject& ringObject = Make("Air boost ring", Vector3(0.0f, 10.0f, 10.0f));
    auto* ring = ringObject.GetComponent<AirBoostRing>();
    ring->config = Config();
    RacerParts r = FlyingPlayer();
    r.rigidbody->SetVelocity(Vector3(0.0f));
    r.container->SetPosition(Vector3(0.0f, 10.0f, 11.0f));
    ring->Collect(r.container->gameObject());
    StepFixed(1);
    EXPECT_NEAR(r.rigidbody->velocity().z, 10.0f, 0.2f);
    EXPECT_NEAR(r.rigidbody->velocity().x, 0.0f, 1e-3f);
}

// Two separate signals are counted. The racer's own HitObstacle fires for whoever can be hurt, so
// not for a ghost; the global OnWallHit fires only in the player rounds, ghost or not. The blade
// breaks in all three.
TEST_F(AirMechanicsTest, ABladeBreaksForEveryRacerButAGhostTakesNoHit) {
    struct Case {
        bool bot, ghost;
        int hits, wallHits;
    };
    for (const Case& c : {Case{true, false, 1, 0}, Case{false, true, 0, 1}, Case{false, false, 1, 1}}) {
        // Labels the round in failure messages: 2 is the bot, 1 the ghost, 0 the ordinary player.
        SCOPED_TRACE(c.bot * 2 + c.ghost);
        RacerParts r = c.bot ? AddRacer<Controller::BotCharController>() : AddRacer();
        if (!c.bot) AddPlayerGlue(r).isGhost = c.ghost;
        int hits = 0, wallHits = 0;
        auto s1 = r.racer->HitObstacle.Subscribe([&] { ++hits; });
        auto s2 = EventBus::OnWallHit->Subscribe([&] { ++wallHits; });
        engine::GameObject& bladeObject = CreateObject("Blade");
        auto& blade = bladeObject.AddComponent<MovingObstacleSingleBlade>();
        auto& box = bladeObject.AddComponent<engine::physics::BoxCollider>();
        blade.blade = &CreateObject("Intact", &bladeObject.transform());
        engine::GameObject& broken = CreateObject("Broken", &bladeObject.transform());
        broken.SetActive(false);
        blade.brokenblade = &broken;
        StepFrames(1);  // takes its collider
        blade.Hit(r.container->gameObject());
        EXPECT_TRUE(blade.Broken());
        EXPECT_FALSE(box.enabled());
        EXPECT_TRUE(broken.activeSelf());
        EXPECT_FALSE(blade.blade->activeSelf());
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(wallHits, c.wallHits);
        // Clears the racer and the player glue and runs a frame so the next round starts with its
        // own. The bot round never created glue, so the instance may be null.
        engine::Object::Destroy(r.racer->gameObject());
        if (PlayerController* glue = PlayerController::Instance()) engine::Object::Destroy(glue->gameObject());
        StepFrames(1);
    }
}

TEST_F(AirMechanicsTest, BladesTurnAndOnlyTheUpperOnesCanHit) {
    engine::GameObject& root = CreateObject("MovingObstacle");
    auto& rig = root.AddComponent<MovingObstacleBlades>();
    engine::GameObject& hub = CreateObject("Hub", &root.transform());
    rig.anchor = &hub.transform();
    auto& up = CreateObject("Up", &hub.transform()).AddComponent<engine::physics::BoxCollider>();
    engine::GameObject& upTip = CreateObject("UpTip", &hub.transform());
    upTip.transform().SetLocalPosition(Vector3(0.0f, 3.0f, 0.1f));
    auto& down = CreateObject("Down", &hub.transform()).AddComponent<engine::physics::BoxCollider>();
    engine::GameObject& downTip = CreateObject("DownTip", &hub.transform());
    downTip.transform().SetLocalPosition(Vector3(0.0f, -3.0f, -0.1f));
    // Pairs each collider with a tip transform, 3 above or 3 below the hub. As the hub turns the
    // tips trade places, and the collider of the raised one is the one enabled.
    rig.bladesInfo = {{&up, &upTip.transform()}, {&down, &downTip.transform()}};

    // At 36 degrees a second the checks fall at 36 degrees, at 216 degrees with the blades
    // swapped, and at 396 degrees, which is 36 degrees into the second turn.
    rig.Initialize(1.0f);  // a turn every 10 s
    StepSeconds(1.0);
    EXPECT_TRUE(up.enabled());
    EXPECT_FALSE(down.enabled());
    StepSeconds(5.0);  // past half a turn the blades have swapped
    EXPECT_FALSE(up.enabled());
    EXPECT_TRUE(down.enabled());
    StepSeconds(5.0);  // the second turn goes on from where the first ended
    EXPECT_TRUE(up.enabled());
    EXPECT_FALSE(down.enabled());

    // Neither anchor nor bladesInfo is assigned: Initialize must report this in the log and
    // return.
    MovingObstacleBlades& broken = CreateObject("Broken").AddComponent<MovingObstacleBlades>();
    broken.Initialize(1.0f);
    EXPECT_TRUE(log().Contains("Invalid setup. Make sure anchor and bladesInfo are properly assigned."));
}

TEST_F(AirMechanicsTest, SuccessiveMovingObstaclesTurnInOppositeSenses) {
    MovingObstacleConfiguration config;
    std::vector<int> signs;
    // All four calls go to the same configuration object; four are needed to show that the sign
    // keeps alternating instead of flipping just once.
    for (int i = 0; i < 4; ++i) signs.push_back(config.GetRotationDirection());
    EXPECT_EQ(signs, (std::vector<int>{-1, 1, -1, 1}));
}

}  // namespace
}  // namespace racers_testing
