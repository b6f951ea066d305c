/*
 * Loads scenery from the designer files, builds pieces from it and checks their looks, props,
 * targets and batching groups in a running world. The usual path is Scenery::Load, Find by scene
 * name, LoadPiece and Build, followed by a few frames before the piece is inspected. Feature
 * records steer the outcome: the fixture shares one configuration with the FeatureManager, and
 * tests change its records to switch looks or obstacle sets. The obstacle test works on
 * ImprovedObstaclesManager directly and needs no piece.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/AudienceCharController.h"
#include "course/CoinTarget.h"
#include "course/ConcentricTarget.h"
#include "course/BatchingParent.h"
#include "course/Environment3DOptimizer.h"
#include "course/EnvironmentController.h"
#include "course/ImprovedObstaclesManager.h"
#include "course/ObstacleController.h"
#include "course/Scenery.h"
#include "course/karuselCapsule.h"
#include "course/karusselController.h"
#include "course/sunrotating.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "screens/TargetModeScoreIndicator.h"

namespace {

using engine::GameObject;

class WorldSceneryTest : public engine::testing::WorldTest {
protected:
    // The fixture keeps its own shared pointer to the configuration it hands over, so a test can
    // change a record later and the FeatureManager sees the same object.
    void SetUp() override {
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

// The record's ObstacleNumber picks the look: 1 the walls, anything else the arrows; the sets and
// the water jet come from the designer file.
TEST_F(WorldSceneryTest, ImprovedObstaclesOfferTheWallsOrTheArrowsByTheRecord) {
    auto& manager = CreateObject("ImprovedObstaclesManager").AddComponent<ImprovedObstaclesManager>();
    ASSERT_TRUE(manager.JetstreamGO());
    GameObject* jet = engine::Object::Instantiate(manager.JetstreamGO());
    ASSERT_NE(jet, nullptr);
    EXPECT_TRUE(jet->CompareTag("jetstream"));
    // Empty lists would let the loop over the left obstacles pass without checking anything, so
    // they are ruled out first.
    ASSERT_FALSE(manager.leftObstaclesWall.empty());
    ASSERT_FALSE(manager.leftObstaclesArrow.empty());
    EXPECT_EQ(ImprovedObstaclesManager::ObstacleNumber(), 2) << "the record default";

    // This must stay a reference: a copy would leave the configuration unchanged and the cases
    // below without effect.
    auto& record = configuration->ImprovedObstacles.Config();
    struct Case {
        int number;
        bool walls;
    };
    // The numbers 0 and 3 show that a value without a look of its own falls back to the arrows.
    // The record changes while the manager lives, so the choice is made on each call and not once
    // at creation.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{3, false}}) {
        record.ObstacleNumber = c.number;
        // Addresses are compared, which demands that the accessor returns the manager's own list
        // and not a copy with equal contents.
        EXPECT_EQ(&manager.LeftObstacles(), c.walls ? &manager.leftObstaclesWall : &manager.leftObstaclesArrow) << c.number;
        EXPECT_EQ(&manager.CenterObstacles(), c.walls ? &manager.centerObstaclesWall : &manager.centerObstaclesArrow);
        EXPECT_EQ(&manager.RightObstacles(), c.walls ? &manager.rightObstaclesWall : &manager.rightObstaclesArrow);
    }
    // Each side's obstacle blocks its side of the tube.
    for (const auto* set : {&manager.leftObstaclesWall, &manager.leftObstaclesArrow})
        for (const engine::Template& t : *set) {
            GameObject* made = engine::Object::Instantiate(t);
            ASSERT_NE(made->GetComponent<ObstacleController>(), nullptr) << t.name();
            EXPECT_EQ(made->GetComponent<ObstacleController>()->obstaclePos, ObstacleController::ObstaclePos::Left);
        }

    EXPECT_TRUE(ImprovedObstaclesManager::IsEnabled());
    // The default record counts as enabled, so a later first appearance alone must be enough to
    // turn the feature off.
    record.FirstTimeAppearance = 5;
    EXPECT_FALSE(ImprovedObstaclesManager::IsEnabled()) << "before its first appearance";
    // Setting this back to 0 leaves the IsEnabled flag as the sole reason for the last refusal.
    record.FirstTimeAppearance = 0;
    record.IsEnabled = false;
    EXPECT_FALSE(ImprovedObstaclesManager::IsEnabled());
}

// Every scenery scene a world names has its piece in the designer files; a start piece is built
// with its props under its first child, the old look showing, the new look and its colliders off,
// and its batching groups found by the piece.
TEST_F(WorldSceneryTest, ADesignerPieceHoldsItsPropsAndItsLookAndItsGroups) {
    const Scenery::Data data = Scenery::Load();
    // Five worlds with two ends each make ten names. The leading space belongs to the suffix, as
    // in "Desert canyon finish", and a name without a file gives null.
    for (const char* world : {"Tropical lagoon", "Desert canyon", "Snowy peaks", "Jungle falls", "Dino valley"})
        for (const char* end : {" start", " finish"})
            EXPECT_NE(data.Find(std::string(world) + end), nullptr) << world << end;
    const auto audience = Scenery::LoadAudienceAnimator(data);
    ASSERT_NE(audience, nullptr);

    const Scenery::PieceFile* file = data.Find("Tropical lagoon start");
    ASSERT_NE(file, nullptr);
    const Scenery::Piece record = Scenery::LoadPiece(*file);
    EXPECT_EQ(record.scene, "Tropical lagoon start");
    // The start flag is passed separately from the record, so the caller has to match it to the
    // scene it looked up.
    EnvironmentController& piece = Scenery::Build(&record, "Start scenery", true, audience);
    // Two frames run before the piece is inspected, so the checks see its state after its
    // components have started working.
    StepFrames(2);
    EXPECT_TRUE(piece.isStartEnvironment);
    ASSERT_GT(piece.transform().childCount(), 0);
    GameObject& content = piece.transform().GetChild(0)->gameObject();
    EXPECT_EQ(content.name(), "Content");
    EXPECT_EQ(piece.content.get(), &content);

    ASSERT_EQ(piece.oldLocations.size(), 1u);
    ASSERT_EQ(piece.newLocations.size(), 1u);
    EXPECT_TRUE(piece.oldLocations[0]->activeSelf());
    EXPECT_FALSE(piece.newLocations[0]->activeSelf());
    ASSERT_TRUE(piece.locationColliders);
    EXPECT_FALSE(piece.locationColliders->activeSelf());
    // The collider root is switched off here, so the search has to include inactive objects; that
    // is what the true argument asks for.
    EXPECT_NE(piece.locationColliders->GetComponentInChildren<engine::physics::BoxCollider>(true), nullptr);

    // Here false leaves inactive objects out. The new look is off, so its spectators must not turn
    // up, and each one found has to descend from the old look.
    const auto spectators = content.GetComponentsInChildren<AudienceCharController>(false);
    ASSERT_FALSE(spectators.empty());
    for (const AudienceCharController* spectator : spectators) {
        // The animator loaded above was passed to Build; each spectator needs one of its own to be
        // animated.
        ASSERT_TRUE(spectator->animator);
        EXPECT_TRUE(spectator->transform().IsChildOf(piece.oldLocations[0]->transform())) << "only the old look's are on";
    }
    const auto* carousel = content.GetComponentInChildren<karusselController>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_GT(carousel->Speed, 0.0f);
    EXPECT_EQ(carousel->GetComponentsInChildren<karuselCapsule>().size(), 6u);
    EXPECT_NE(content.GetComponentInChildren<sunrotating>(), nullptr);

    // Groups of the old look and of both looks; each of static meshes sharing one material.
    ASSERT_GE(piece.Batches().size(), 3u);
    for (const auto& group : piece.Batches()) {
        ASSERT_TRUE(group);
        EXPECT_EQ(group->Parent(), &group->gameObject());
        // A group of one would have nothing to be combined with, so two objects are the least that
        // makes sense.
        ASSERT_GE(group->Objects().size(), 2u) << group->gameObject().name();
        for (const auto& object : group->Objects()) {
            ASSERT_TRUE(object);
            EXPECT_TRUE(object->GetComponent<engine::render::MeshFilter>()->sharedMesh());
            // Each object is compared with the first of its group, which is enough to show that
            // the group shares one material. Meshes with different materials could not be drawn
            // together as one.
            EXPECT_EQ(object->GetComponent<engine::render::MeshRenderer>()->sharedMaterial(),
                      group->Objects().front()->GetComponent<engine::render::MeshRenderer>()->sharedMaterial());
        }
    }
}

// With the new look switched on (and its colliders by the record) the piece shows it instead.
TEST_F(WorldSceneryTest, TheNewLookReplacesTheOldWhenItsRecordIsOn) {
    // The record is set before Build so that the piece finds the new look enabled when it starts.
    // The first appearance is 0 so that it does not hold the look back, and the colliders have a
    // switch of their own.
    auto& look = configuration->NewLocationRemoteConfig.Config();
    look.IsEnabled = true;
    look.FirstTimeAppearance = 0;
    look.EnableColliers = true;
    const Scenery::Data data = Scenery::Load();
    const Scenery::PieceFile* file = data.Find("Snowy peaks finish");
    ASSERT_NE(file, nullptr);
    const Scenery::Piece record = Scenery::LoadPiece(*file);
    // This piece is built without an audience animator, since the test looks at the two looks and
    // the colliders and not at spectators.
    EnvironmentController& piece = Scenery::Build(&record, "Finish scenery", false, nullptr);
    StepFrames(2);
    EXPECT_FALSE(piece.isStartEnvironment);
    ASSERT_EQ(piece.newLocations.size(), 1u);
    ASSERT_EQ(piece.oldLocations.size(), 1u);
    ASSERT_TRUE(piece.locationColliders);
    // The two looks exclude each other: the same lists as in the start piece are checked, with the
    // active states the other way round.
    EXPECT_TRUE(piece.newLocations[0]->activeSelf());
    EXPECT_FALSE(piece.oldLocations[0]->activeSelf());
    EXPECT_TRUE(piece.locationColliders->activeSelf());
    EXPECT_TRUE(piece.useFogRuntime);
}

// The finish piece carries coin targets down its tube and a landing target by the pool, whose
// ring labels come from the indicator template its container holds and show their scores.
TEST_F(WorldSceneryTest, AFinishPieceHoldsCoinTargetsAndALandingTargetWithItsLabels) {
    const Scenery::Data data = Scenery::Load();
    const Scenery::PieceFile* file = data.Find("Tropical lagoon finish");
    ASSERT_NE(file, nullptr);
    const Scenery::Piece record = Scenery::LoadPiece(*file);
    EnvironmentController& piece = Scenery::Build(&record, "Finish scenery", false, nullptr);
    // The camera exists before the first frame because the ring labels are shown or hidden by its
    // distance. It keeps its initial position for now, which is far enough from the target to hide
    // them.
    GameObject& cameraObject = CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    StepFrames(2);
    ASSERT_TRUE(piece.content);

    const auto coins = piece.content->GetComponentsInChildren<CoinTarget>();
    ASSERT_EQ(coins.size(), 3u);
    for (const CoinTarget* coin : coins) {
        EXPECT_GT(coin->Amount(), 0);
        ASSERT_TRUE(coin->collider);
        EXPECT_TRUE(coin->collider->isTrigger());
        ASSERT_TRUE(coin->inner);
        // The angle is read after two frames, so any value other than zero means the coin has
        // begun to turn.
        EXPECT_GT(std::abs(coin->inner->localEulerAngles().z), 0.0f) << "the coin turns";
        ASSERT_TRUE(coin->collectParticles);
        EXPECT_FALSE(coin->collectParticles->IsAlive()) << "the burst waits for the collection";
    }

    const auto* target = piece.content->GetComponentInChildren<ConcentricTarget>();
    ASSERT_NE(target, nullptr);
    // The container is looked up on the target's own object, not among its children; it holds the
    // template the labels are made from.
    const auto* container = target->GetComponent<Marquel::UI::View::TargetModeScoreIndicatorContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->indicatorTemplate.name(), "TargetModeScoreIndicator");
    ASSERT_EQ(target->orderedScoreRings.size(), 3u);
    // Neighbours are compared strictly, so two rings of equal priority would fail as well. The
    // loop starts at 1 because each step looks back one entry.
    for (std::size_t i = 1; i < target->orderedScoreRings.size(); ++i)
        EXPECT_GT(target->orderedScoreRings[i - 1].Priority, target->orderedScoreRings[i].Priority);
    for (const auto& ring : target->orderedScoreRings) {
        ASSERT_FALSE(ring.Labels.empty());
        for (const auto& label : ring.Labels) {
            ASSERT_TRUE(label);
            // The label shows the plain score, so a ring worth 50 must read "50".
            EXPECT_EQ(label->Text(), std::to_string(ring.Score));
            EXPECT_FALSE(label->gameObject().activeSelf()) << "hidden while the camera is far";
        }
    }
    // Racers and camera are placed relative to this point, so the test does not depend on where
    // the designer file puts the target.
    const engine::Vector3 centre = target->transform().position();
    EXPECT_GT(target->topPositionY, centre.y) << "the board's top";

    // A racer above the board scores the innermost ring under it; beside it, 1.
    const struct {
        float offset;
        int score;
    } cases[] = {{0.5f, 50}, {3.0f, 20}, {5.0f, 10}, {9.0f, 1}};
    // Each racer hovers 10 above the centre and is moved sideways along x: 0.5 gives 50, 3 gives
    // 20, 5 gives 10, and 9 is outside the rings and gives 1. Earlier racers stay in the world,
    // but the call gets its racer as an argument.
    for (const auto& c : cases) {
        GameObject& racer = CreateObject("Racer");
        racer.SetTag("character");
        racer.transform().SetPosition(centre + engine::Vector3(c.offset, 10.0f, 0.0f));
        // CalculateScore fills this in. Its height is the top of the board even for the racer that
        // misses the rings, so a landing point is given for a miss too.
        engine::Vector3 landing(0.0f);
        EXPECT_EQ(target->CalculateScore(racer, landing), c.score) << c.offset;
        EXPECT_FLOAT_EQ(landing.y, target->topPositionY);
    }
    // At 20 up and 40 back the camera is about 44.7 from the centre, near enough for the labels.
    // Their state is checked after one more frame.
    cameraObject.transform().SetPosition(centre + engine::Vector3(0.0f, 20.0f, -40.0f));
    StepFrames(1);
    // This goes through scoreRings and not the ordered list used above, so the labels must be
    // reachable from both.
    for (const auto& ring : target->scoreRings)
        for (const auto& label : ring.Labels) EXPECT_TRUE(label->gameObject().activeSelf()) << "shown near the camera";
}

// A scene without a designer piece gets a bare piece: no content to hide, nothing to batch.
TEST_F(WorldSceneryTest, WithoutARecordThePieceIsBare) {
    // A null record is valid input: the piece is still created and keeps its start flag, but it
    // gets no children, and its content stays null.
    EnvironmentController& piece = Scenery::Build(nullptr, "Start scenery", true, nullptr);
    StepFrames(1);
    EXPECT_TRUE(piece.isStartEnvironment);
    EXPECT_EQ(piece.transform().childCount(), 0);
    EXPECT_FALSE(piece.content);
    EXPECT_TRUE(piece.Batches().empty());
}

}  // namespace
