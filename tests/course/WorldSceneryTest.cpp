#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/AudienceCharController.h"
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
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

using engine::GameObject;

class WorldSceneryTest : public engine::testing::WorldTest {
protected:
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
    ASSERT_FALSE(manager.leftObstaclesWall.empty());
    ASSERT_FALSE(manager.leftObstaclesArrow.empty());
    EXPECT_EQ(ImprovedObstaclesManager::ObstacleNumber(), 2) << "the record default";

    auto& record = configuration->ImprovedObstacles.Config();
    struct Case {
        int number;
        bool walls;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{3, false}}) {
        record.ObstacleNumber = c.number;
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
    record.FirstTimeAppearance = 5;
    EXPECT_FALSE(ImprovedObstaclesManager::IsEnabled()) << "before its first appearance";
    record.FirstTimeAppearance = 0;
    record.IsEnabled = false;
    EXPECT_FALSE(ImprovedObstaclesManager::IsEnabled());
}

// Every scenery scene a world names has its piece in the designer files; a start piece is built
// with its props under its first child, the old look showing, the new look and its colliders off,
// and its batching groups found by the piece.
TEST_F(WorldSceneryTest, ADesignerPieceHoldsItsPropsAndItsLookAndItsGroups) {
    const Scenery::Data data = Scenery::Load();
    for (const char* world : {"Tropical lagoon", "Desert canyon", "Snowy peaks", "Jungle falls", "Dino valley"})
        for (const char* end : {" start", " finish"})
            EXPECT_NE(data.Find(std::string(world) + end), nullptr) << world << end;
    const auto audience = Scenery::LoadAudienceAnimator(data);
    ASSERT_NE(audience, nullptr);

    const Scenery::PieceFile* file = data.Find("Tropical lagoon start");
    ASSERT_NE(file, nullptr);
    const Scenery::Piece record = Scenery::LoadPiece(*file);
    EXPECT_EQ(record.scene, "Tropical lagoon start");
    EnvironmentController& piece = Scenery::Build(&record, "Start scenery", true, audience);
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
    EXPECT_NE(piece.locationColliders->GetComponentInChildren<engine::physics::BoxCollider>(true), nullptr);

    const auto spectators = content.GetComponentsInChildren<AudienceCharController>(false);
    ASSERT_FALSE(spectators.empty());
    for (const AudienceCharController* spectator : spectators) {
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
        ASSERT_GE(group->Objects().size(), 2u) << group->gameObject().name();
        for (const auto& object : group->Objects()) {
            ASSERT_TRUE(object);
            EXPECT_TRUE(object->GetComponent<engine::render::MeshFilter>()->sharedMesh());
            EXPECT_EQ(object->GetComponent<engine::render::MeshRenderer>()->sharedMaterial(),
                      group->Objects().front()->GetComponent<engine::render::MeshRenderer>()->sharedMaterial());
        }
    }
}

// With the new look switched on (and its colliders by the record) the piece shows it instead.
TEST_F(WorldSceneryTest, TheNewLookReplacesTheOldWhenItsRecordIsOn) {
    auto& look = configuration->NewLocationRemoteConfig.Config();
    look.IsEnabled = true;
    look.FirstTimeAppearance = 0;
    look.EnableColliers = true;
    const Scenery::Data data = Scenery::Load();
    const Scenery::PieceFile* file = data.Find("Snowy peaks finish");
    ASSERT_NE(file, nullptr);
    const Scenery::Piece record = Scenery::LoadPiece(*file);
    EnvironmentController& piece = Scenery::Build(&record, "Finish scenery", false, nullptr);
    StepFrames(2);
    EXPECT_FALSE(piece.isStartEnvironment);
    ASSERT_EQ(piece.newLocations.size(), 1u);
    ASSERT_EQ(piece.oldLocations.size(), 1u);
    ASSERT_TRUE(piece.locationColliders);
    EXPECT_TRUE(piece.newLocations[0]->activeSelf());
    EXPECT_FALSE(piece.oldLocations[0]->activeSelf());
    EXPECT_TRUE(piece.locationColliders->activeSelf());
    EXPECT_TRUE(piece.useFogRuntime);
}

// A scene without a designer piece gets a bare piece: no content to hide, nothing to batch.
TEST_F(WorldSceneryTest, WithoutARecordThePieceIsBare) {
    EnvironmentController& piece = Scenery::Build(nullptr, "Start scenery", true, nullptr);
    StepFrames(1);
    EXPECT_TRUE(piece.isStartEnvironment);
    EXPECT_EQ(piece.transform().childCount(), 0);
    EXPECT_FALSE(piece.content);
    EXPECT_TRUE(piece.Batches().empty());
}

}  // namespace
