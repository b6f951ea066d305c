/*
 * Builds course props by hand in a bare engine world, steps time and reads back transforms,
 * material values, scores and counters. CoursePropsTest supplies the feature switches and a frame
 * time of 0.02 s; ConcentricTargetTest adds a floor and a scaled target with two labelled rings.
 * Racers are reduced to the few components a prop looks for. Trigger callbacks are called directly
 * instead of waiting for a collision, so each contact happens exactly when the test wants it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "core/startup/ABTestLoader.h"
#include "course/CoinTarget.h"
#include "course/CollectableGlow.h"
#include "course/ColorManager.h"
#include "course/ConcentricTarget.h"
#include "course/HighlightFinish.h"
#include "course/Multiplier.h"
#include "course/TextureScroll.h"
#include "course/TubeSceneController.h"
#include "course/WaterAnimation.h"
#include "course/karuselCapsule.h"
#include "course/karusselController.h"
#include "course/sunrotating.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "racers/BotCharController.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/TargetModeScoreIndicator.h"
#include "screens/VictoryScreenReworkManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CoursePropsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        // Short frames keep the time-based checks precise; tests that only compare whole turns
        // raise this to 0.1 s.
        SetFrameTime(0.02f);
    }

    // Handed to the FeatureManager in SetUp; no test here changes a switch, so the props run on
    // the defaults.
    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

// A forward piece's water climbs to the texture's scale and starts again at 0; a backward piece's
// keeps running the other way.
TEST_F(CoursePropsTest, WaterScrollsDownItsPieceAndWrapsAtTheTextureScale) {
    auto& colors = CreateObject("Colors").AddComponent<ColorManager>();
    for (const bool backward : {false, true}) {
        // Each round gets a new material, so the second starts from an offset of 0 and not from
        // where the first one stopped. It is set before the water is created, because the water
        // takes its material from the manager.
        colors.WaterMaterial = engine::render::Material::Create("Water");
        colors.WaterMaterial->SetMainTextureScale(engine::Vector2(1.0f, 1.0f));
        GameObject& piece = CreateObject(backward ? "Backward" : "Forward");
        // The water itself is never told a direction; its place under this piece is the only link
        // to it, so the direction is set before the surface is added.
        piece.AddComponent<TubeSceneController>().followDirection =
            backward ? engine::spline::Direction::Backward : engine::spline::Direction::Forward;
        GameObject& surface = CreateObject("Water", &piece.transform());
        auto& renderer = surface.AddComponent<engine::render::MeshRenderer>();
        auto& water = surface.AddComponent<WaterAnimation>();
        water.speed = 1.0f;
        // The test gives the renderer no material of its own: adding WaterAnimation must have
        // assigned the manager's, or the offsets read below would belong to something else.
        ASSERT_EQ(renderer.sharedMaterial(), colors.WaterMaterial);

        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(surface.transform().localPosition().y, 0.01f) << "raised once, on its first frame";
        const float halfWay = colors.WaterMaterial->mainTextureOffset().y;
        // Half a second is 25 frames of 0.02 s; with the first not scrolling, 24 x 0.02 gives 0.48
        // at speed 1.
        EXPECT_NEAR(std::abs(halfWay), 0.48f, 0.03f) << backward;
        EXPECT_EQ(halfWay < 0.0f, backward);
        // About 1.08 has been scrolled by now. Forward, that passes the scale of 1 and starts
        // over, leaving a small positive value; backward, it simply reads about -1.08.
        StepSeconds(0.6);
        const float later = colors.WaterMaterial->mainTextureOffset().y;
        if (backward) {
            EXPECT_LT(later, -1.0f) << "never wraps";
        } else {
            EXPECT_GE(later, 0.0f);
            EXPECT_LT(later, 0.2f) << "started again at 0";
        }
        engine::Object::Destroy(piece);
        StepFrames(1);
    }
}

TEST_F(CoursePropsTest, TurningAndScrollingPropsFollowTheGameTime) {
    SetFrameTime(0.1f);
    GameObject& carousel = CreateObject("Carousel");
    carousel.AddComponent<karusselController>().Speed = 90.0f;
    GameObject& capsule = CreateObject("Capsule", &carousel.transform());
    // At radius 3 on the x axis, a quarter turn about y carries the capsule to (0, 0, -3).
    capsule.transform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    capsule.AddComponent<karuselCapsule>();
    GameObject& sun = CreateObject("Sun");
    sun.AddComponent<sunrotating>().rotSpeed = 30.0f;
    GameObject& sign = CreateObject("Sign");
    auto material = engine::render::Material::Create("Unlit");
    // A start offset other than 0 shows that scrolling is added to the material's own offset and
    // does not replace it.
    material->SetMainTextureOffset(engine::Vector2(0.1f, 0.2f));
    sign.AddComponent<engine::render::MeshRenderer>().SetSharedMaterial(material);
    auto& scroll = sign.AddComponent<TextureScroll>();
    scroll.speedX = 0.25f;
    scroll.speedY = 1.5f;

    StepSeconds(1.0);
    // Read from the engine clock, because the sun and the scrolling texture follow the total time
    // and not the second stepped here.
    const float t = engine::Time::time();
    EXPECT_NEAR(carousel.transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(glm::distance(capsule.transform().position(), Vector3(0.0f, 0.0f, -3.0f)), 0.0f, 1e-3f)
        << "carried round by the carousel";
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(capsule.transform().rotation(), engine::Quat::identity)), 1.0f, 1e-5f)
        << "but keeps its own orientation";
    EXPECT_NEAR(sun.transform().localEulerAngles().z, 30.0f * t, 1e-3f);
    const engine::Vector2 offset = material->mainTextureOffset();
    // Only the scrolled part wraps, and the start offset is added afterwards. At t = 1 this gives
    // 0.1 + 0.25 = 0.35 for x and, with 1.5 wrapped to 0.5, 0.2 + 0.5 = 0.7 for y.
    EXPECT_NEAR(offset.x, 0.1f + std::fmod(t * 0.25f, 1.0f), 1e-5f);
    EXPECT_NEAR(offset.y, 0.2f + std::fmod(t * 1.5f, 1.0f), 1e-5f);
}

TEST_F(CoursePropsTest, ACoinTargetTurnsUntilCollectedThenGoes) {
    SetFrameTime(0.1f);
    GameObject& target = CreateObject("CoinTarget");
    target.AddComponent<engine::physics::SphereCollider>().SetIsTrigger(true);
    GameObject& coin = CreateObject("Coin", &target.transform());
    auto& coinTarget = target.AddComponent<CoinTarget>();
    coinTarget.rotationSpeed = 45.0f;
    coinTarget.inner = &coin.transform();
    StepSeconds(1.0);
    EXPECT_NEAR(coin.transform().localEulerAngles().z, 45.0f, 0.01f);

    engine::Ref<GameObject> alive = &target;
    coinTarget.Collect();
    // The test never assigned this collider, so the target has found the one on its own object. It
    // is switched off at once, which keeps a second contact out while the object waits to be
    // removed.
    EXPECT_FALSE(coinTarget.collider->enabled());
    EXPECT_FALSE(coin.activeSelf());
    StepFrames(2);
    EXPECT_FALSE(alive) << "without a burst still playing the target goes at once";
}

// Only the player's racer collects a target, once, for its amount; the target stays while its
// burst plays, its coin shrinking, and goes when the burst is over.
TEST_F(CoursePropsTest, ACoinTargetGivesItsAmountToThePlayerOnce) {
    auto& gold = CreateObject("VictoryScreenReworkManager").AddComponent<VictoryScreenReworkManager>();
    CreateObject("Player").AddComponent<PlayerController>();
    // Bodies away from the target, so only the calls below touch it.
    auto body = [this](auto& racer) -> engine::physics::Collider& {
        racer.transform().SetPosition(Vector3(50.0f, 0.0f, 0.0f));
        GameObject& object = CreateObject("Body", &racer.transform());
        object.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
        auto& collider = object.AddComponent<engine::physics::SphereCollider>();
        object.AddComponent<Controller::CharRigidController>().charController = &racer;
        return collider;
    };
    auto& player = CreateObject("PlayerRacer").AddComponent<Controller::PlayerCharController>();
    auto& bot = CreateObject("BotRacer").AddComponent<Controller::BotCharController>();
    engine::physics::Collider& playerBody = body(player);
    engine::physics::Collider& botBody = body(bot);

    GameObject& target = CreateObject("CoinTarget");
    target.AddComponent<engine::physics::SphereCollider>().SetIsTrigger(true);
    GameObject& coin = CreateObject("Coin", &target.transform());
    auto& burst = CreateObject("Burst", &target.transform()).AddComponent<engine::render::ParticleSystem>();
    // One burst of five particles at time 0, over within 0.2 s of duration plus 0.2 s of particle
    // life. The 0.5 s stepped at the end therefore outlasts it.
    burst.main().loop = false;
    burst.main().duration = 0.2f;
    burst.main().startLifetime = 0.2f;
    burst.emission().SetBursts({engine::render::ParticleBurst{0.0f, 5, 5}});
    // Stopped and cleared so that the burst is idle until the target is collected and plays only
    // because of that.
    burst.Stop(true, engine::render::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto& coinTarget = target.AddComponent<CoinTarget>();
    coinTarget.amount = 5;
    coinTarget.inner = &coin.transform();
    coinTarget.collectParticles = &burst;
    StepFrames(1);

    coinTarget.OnTriggerEnter(botBody);
    EXPECT_FALSE(coinTarget.collected) << "a bot passes through";
    coinTarget.OnTriggerEnter(playerBody);
    // A repeated contact by the same racer: the totals below must stay at 5 and not reach 10.
    coinTarget.OnTriggerEnter(playerBody);
    EXPECT_TRUE(coinTarget.collected);
    EXPECT_EQ(player.CoinsCollected, 5);
    EXPECT_EQ(gold.collectedGold, 5);
    EXPECT_EQ(bot.CoinsCollected, 0);

    engine::Ref<GameObject> alive = &target;
    StepFrames(2);
    ASSERT_TRUE(alive) << "the burst still plays";
    // After only two frames, 0.04 s, the coin has nearly vanished while the burst still holds the
    // target in the world.
    EXPECT_LT(coin.transform().localScale().x, 0.1f);
    StepSeconds(0.5);
    EXPECT_FALSE(alive);
}

// There is no ABTestLoader in this world, so no general record can ask for the highlight, and it
// removes its own object within the first frame.
TEST_F(CoursePropsTest, TheFinishHighlightGoesUnlessTheGeneralRecordAsksForIt) {
    engine::Ref<GameObject> glow = &CreateObject("Glow");
    glow->AddComponent<HighlightFinish>();
    StepFrames(1);
    EXPECT_FALSE(glow);
}

// No glow at or within the near distance, full glow at or beyond the far one, measured flat.
TEST_F(CoursePropsTest, TheFinishGlowGrowsWithThePlayersDistance) {
    auto& loader = CreateObject("ABTestLoader").AddComponent<ABTestLoader>();
    loader.SetEnabled(false);  // only its records are wanted here
    // Set before the highlight is created, since without this flag it would remove itself on its
    // first frame.
    loader.generalConfig.HighlightFinish = true;
    GameObject& glowObject = CreateObject("Glow");
    glowObject.AddComponent<engine::render::MeshRenderer>().SetSharedMaterial(engine::render::Material::Create("Glow"));
    auto& glow = glowObject.AddComponent<HighlightFinish>();
    glow.minMaxRange = engine::Vector2(10.0f, 30.0f);
    StepFrames(3);
    // A missing player is not an error: over three frames the highlight neither removes itself nor
    // gives up, and it picks the player up once one appears.
    EXPECT_FALSE(glow.player) << "waits for the player";

    GameObject& player = CreateObject("Player");
    player.AddComponent<PlayerController>();
    // The highlight follows this moving body, a child of the player, which is why the cases below
    // move the body and leave the player object where it is.
    GameObject& body = CreateObject("Body", &player.transform());
    body.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
    body.AddComponent<Controller::CharRigidController>();
    StepFrames(2);
    ASSERT_TRUE(glow.player);
    ASSERT_TRUE(glow.material);
    // Height is ignored: (5, 40, 0) is only 5 away on the ground and gives 0. (12, -9, 16) is 20
    // away, halfway between 10 and 30, so it gives half of the full 0.8, which is 0.4.
    const struct {
        Vector3 at;
        float glow;
    } cases[] = {{Vector3(5.0f, 40.0f, 0.0f), 0.0f},
                 {Vector3(0.0f, 0.0f, 10.0f), 0.0f},
                 {Vector3(12.0f, -9.0f, 16.0f), 0.4f},
                 {Vector3(30.0f, 0.0f, 0.0f), 0.8f},
                 {Vector3(0.0f, 0.0f, -90.0f), 0.8f}};
    for (const auto& c : cases) {
        body.transform().SetPosition(c.at);
        StepFrames(1);
        EXPECT_NEAR(glow.material->GetFloat("_Glow"), c.glow, 1e-5f) << c.at.x << "," << c.at.z;
    }
}

// The glow widens (not taller) and brightens from the near to the far camera distance.
TEST_F(CoursePropsTest, ACollectablesGlowScalesAndFadesWithTheCameraDistance) {
    GameObject& cameraObject = CreateObject("Camera");
    // The glow is never handed a camera; the MainCamera tag marks this one, and it stays at the
    // origin so that the glow's z is the distance.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    GameObject& glowObject = CreateObject("Glow");
    // A start scale other than 1 shows that the widening multiplies the object's own width: at
    // factor 5.5 the x scale becomes 11 while y stays 3.
    glowObject.transform().SetLocalScale(Vector3(2.0f, 3.0f, 2.0f));
    glowObject.AddComponent<engine::render::MeshRenderer>().SetSharedMaterial(engine::render::Material::Create("Glow"));
    auto& glow = glowObject.AddComponent<CollectableGlow>();
    // At 175 both values are halfway: between 1 and 10 lies 5.5, and between 0.1 and 0.55 lies
    // 0.325. The results at 300 and 900 are equal, so growth stops at the far distance.
    const struct {
        float distance, scale, alpha;
    } cases[] = {{10.0f, 1.0f, 0.1f}, {175.0f, 5.5f, 0.325f}, {300.0f, 10.0f, 0.55f}, {900.0f, 10.0f, 0.55f}};
    for (const auto& c : cases) {
        glowObject.transform().SetPosition(Vector3(0.0f, 0.0f, c.distance));
        StepFrames(1);
        EXPECT_NEAR(glowObject.transform().localScale().x, 2.0f * c.scale, 1e-4f) << c.distance;
        EXPECT_FLOAT_EQ(glowObject.transform().localScale().y, 3.0f) << c.distance;
        const engine::Color tint = glow._glowMaterial->GetColor("_TintColor");
        EXPECT_NEAR(tint.a, c.alpha, 1e-5f) << c.distance;
        // Only the alpha follows the distance; the colour itself stays fixed.
        EXPECT_NEAR(tint.g, 235.0f / 255.0f, 1e-5f);
    }
}

// Prepares a target at the origin with an inner ring worth 50 and an outer ring worth 10, ready to
// be asked for a score.
class ConcentricTargetTest : public CoursePropsTest {
protected:
    void SetUp() override {
        CoursePropsTest::SetUp();
        GameObject& floor = CreateObject("Floor");
        auto& box = floor.AddComponent<engine::physics::BoxCollider>();
        box.SetSize(Vector3(100.0f, 1.0f, 100.0f));
        GameObject& object = CreateObject("Target");
        // Kept inactive while rings, labels and scale are filled in, so the target first becomes
        // active with its setup complete.
        object.SetActive(false);
        target = &object.AddComponent<ConcentricTarget>();
        target->hideDistance = 30.0f;
        for (int i = 0; i < 2; ++i) {
            GameObject& labelObject = CreateObject("Label", &object.transform());
            labelObject.AddComponent<engine::render::TextMesh>();
            labels.push_back(&labelObject.AddComponent<Marquel::UI::View::TargetModeScoreIndicator>());
        }
        // The outer ring is listed first but tried last.
        target->scoreRings = {{1, Vector3(0.0f), 3.0f, 10, {labels[1]}}, {2, Vector3(0.0f), 1.0f, 50, {labels[0]}}};
        // Doubles the ring radii in world units: the inner one from 1 to 2, the outer one from 3
        // to 6.
        object.transform().SetLocalScale(Vector3(2.0f, 1.0f, 2.0f));
        object.SetActive(true);
        StepFrames(1);
        // Brings the physics world up to date with the transforms set above, so that the first
        // query already sees the floor and the scaled target.
        engine::physics::Physics::SyncTransforms();
    }

    // The tag is all that marks the object as a racer here; it carries no racer component, so
    // passing another tag yields an ordinary object in the same place.
    GameObject& Racer(const Vector3& at, const char* tag = "character") {
        GameObject& racer = CreateObject("Racer");
        racer.SetTag(tag);
        racer.transform().SetPosition(at);
        return racer;
    }

    ConcentricTarget* target = nullptr;
    // labels[0] belongs to the inner ring and labels[1] to the outer one, the reverse of their
    // order in scoreRings.
    std::vector<Marquel::UI::View::TargetModeScoreIndicator*> labels;
};

// Rings are tried from the highest priority and scale with the target's x scale; outside every
// ring, and for anything but a racer, the landing scores 1 where the object is.
TEST_F(ConcentricTargetTest, ALandingScoresTheInnermostRingItHits) {
    // The texts were never set by the test; the target fills them from each ring's score once it
    // is active.
    EXPECT_EQ(labels[0]->Text(), "50");
    EXPECT_EQ(labels[1]->Text(), "10");
    struct Case {
        Vector3 at;
        const char* tag;
        int score;
        Vector3 landing;
    };
    // With radii of 2 and 6, a distance of 1.5 scores 50, 5 scores 10 and 7 misses both. The last
    // object is well inside the inner ring and still gets 1, because its tag is not a racer's.
    // Landings are reported at height 0 although the objects are 5 above.
    const Case cases[] = {
        {Vector3(1.5f, 5.0f, 0.0f), "character", 50, Vector3(1.5f, 0.0f, 0.0f)},
        {Vector3(0.0f, 5.0f, -5.0f), "character", 10, Vector3(0.0f, 0.0f, -5.0f)},
        {Vector3(7.0f, 5.0f, 0.0f), "character", 1, Vector3(7.0f, 0.0f, 0.0f)},
        {Vector3(0.5f, 5.0f, 0.0f), "Untagged", 1, Vector3(0.5f, 0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        // Starts at a point that matches none of the expected landings, so a result that was never
        // written would show up.
        Vector3 landing(-1.0f);
        EXPECT_EQ(target->CalculateScore(Racer(c.at, c.tag), landing), c.score) << c.at.x << "," << c.at.z;
        EXPECT_NEAR(glm::distance(landing, c.landing), 0.0f, 1e-3f) << c.at.x << "," << c.at.z;
    }
}

TEST_F(ConcentricTargetTest, RingLabelsShowOnlyNearTheCamera) {
    GameObject& cameraObject = CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    // At height 50 the camera is about 64 away in a straight line here and about 54 in the second
    // position, both beyond the hide distance of 30. The labels still appear the second time, so
    // height does not count: 40 along the ground hides them and 20 shows them.
    cameraObject.transform().SetPosition(Vector3(0.0f, 50.0f, -40.0f));
    StepFrames(1);
    for (auto* label : labels) EXPECT_FALSE(label->gameObject().activeSelf());
    cameraObject.transform().SetPosition(Vector3(0.0f, 50.0f, -20.0f));
    StepFrames(1);
    for (auto* label : labels) EXPECT_TRUE(label->gameObject().activeSelf());
}

TEST_F(CoursePropsTest, AMultiplierGateServesOnlyTheFirstRacer) {
    GameObject& gate = CreateObject("Gate");
    GameObject& burstObject = CreateObject("Burst", &gate.transform());
    auto& burst = burstObject.AddComponent<engine::render::ParticleSystem>();
    // The burst is not assigned to the gate, which has to find it among its children.
    auto& multiplier = gate.AddComponent<Multiplier>();
    std::vector<Controller::CharRigidController*> racers;
    std::vector<engine::physics::Collider*> colliders;
    for (int i = 0; i < 2; ++i) {
        GameObject& body = CreateObject("Body");
        auto& rigidbody = body.AddComponent<engine::physics::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        colliders.push_back(&body.AddComponent<engine::physics::SphereCollider>());
        racers.push_back(&body.AddComponent<Controller::CharRigidController>());
    }
    StepFrames(1);
    // The gate has no collider of its own, so these three calls are its only contacts. The first
    // racer goes from 1 to 2, the second comes too late and stays at 1, and the first one's return
    // adds nothing more.
    multiplier.OnTriggerEnter(*colliders[0]);
    multiplier.OnTriggerEnter(*colliders[1]);
    multiplier.OnTriggerEnter(*colliders[0]);
    EXPECT_EQ(racers[0]->multiplierCount, 2);
    EXPECT_EQ(racers[1]->multiplierCount, 1);
    // Detaching matters because the gate shrinks to nothing; a burst still parented to it would
    // shrink along with it.
    EXPECT_EQ(burst.transform().parent(), nullptr) << "the burst stays where the gate was";
    EXPECT_TRUE(burst.isPlaying());
    StepSeconds(0.4);
    EXPECT_NEAR(gate.transform().localScale().x, 0.0f, 1e-4f);
}

}  // namespace
