/*
 * Builds small worlds of drawn meshes and checks how many batches the renderer reports before and
 * after scenery is combined, and how scenery pieces switch their content and fog. The first tests
 * hand groups straight to the batcher; the later ones raise events on the bus and let the
 * components under test react. The table tests for the countdown and the race rebuild the world
 * for every case, so nothing from one row reaches the next. Batch counts come from a fresh render
 * pass, so a baseline has to be taken before the step whose effect is measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/BatchingParent.h"
#include "course/Environment3DOptimizer.h"
#include "course/EnvironmentController.h"
#include "course/RuntimeStaticBatcher.h"
#include "course/SceneManager.h"
#include "course/SlidesBatchingParent.h"
#include "course/WaterAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/spline/TubeGenerator.h"
#include "race/GameManager.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::render::Material;
using engine::render::RenderSystem;

class SceneryBatchingTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The test keeps a share of the configuration it hands to the manager, so a record changed
        // after setup is seen by the code under test.
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        GameObject& cameraObject = CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        // The camera sits 20 units back on z while the meshes lie at z = 0, well inside the far
        // plane of 1000. A mesh outside the view could drop out of the batch counts the tests rely
        // on.
        cameraObject.transform().SetPosition(Vector3(0.0f, 0.0f, -20.0f));
        cameraObject.AddComponent<engine::render::Camera>().SetFarClipPlane(1000.0f);
        water = Material::Create("Standard");
        water->SetName("Water");
        rock = Material::Create("Standard");
        rock->SetName("Rock");
    }

    // A drawn static mesh of four vertices and two triangles in front of the camera.
    GameObject& Drawn(const char* name, const std::shared_ptr<Material>& material, engine::Transform* parent = nullptr) {
        GameObject& object = CreateObject(name, parent);
        // Successive meshes stand one unit apart on x. The counter belongs to the fixture and is
        // not set back by SetUp, so in a test that rebuilds the world the positions go on from the
        // last case.
        object.transform().SetPosition(Vector3(static_cast<float>(drawn++), 0.0f, 0.0f));
        auto mesh = engine::render::Mesh::Create(name);
        mesh->SetVertices({Vector3(0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)});
        // The triangles share corners 1 and 2, which keeps the mesh at four vertices. The
        // estimates in the log expectations are multiples of these counts.
        mesh->SetTriangles({0, 1, 2, 2, 1, 3});
        object.AddComponent<engine::render::MeshFilter>().SetSharedMesh(mesh);
        object.AddComponent<engine::render::MeshRenderer>().SetSharedMaterial(material);
        return object;
    }

    // Renders before reading, because the count belongs to the last frame drawn. Without the pass
    // a caller would compare against a scene from before its change.
    static int Batches() {
        RenderSystem::Current().RenderPass();
        return RenderSystem::Current().lastFrameBatches();
    }

    // Keeps the given order, which matters where a test compares a whole group with the one a
    // component collected.
    static std::vector<Ref<GameObject>> Group(std::initializer_list<GameObject*> objects) {
        std::vector<Ref<GameObject>> group;
        for (GameObject* object : objects) group.emplace_back(object);
        return group;
    }

    // Replaced by a new object on every SetUp, so a reference into it must be taken again after
    // the world is rebuilt.
    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    std::shared_ptr<Material> water;
    std::shared_ptr<Material> rock;
    int drawn = 0;
};

TEST_F(SceneryBatchingTest, AGroupSharingOneMaterialBecomesOneBatchUnderItsRoot) {
    GameObject& root = CreateObject("Root");
    // A braced list is evaluated from left to right, so A, B and C are created in that order.
    auto group = Group({&Drawn("A", water), &Drawn("B", water), &Drawn("C", water)});
    auto& batcher = CreateObject("Batcher").AddComponent<RuntimeStaticBatcher>();
    // Sharing a material is not enough to merge the draws. This baseline of three shows that the
    // later drop to one comes from CombineObjects.
    ASSERT_EQ(Batches(), 3);

    batcher.CombineObjects(&group, &root);
    EXPECT_EQ(Batches(), 1);
    const auto& combined = RenderSystem::Current().staticBatchGroups();
    ASSERT_EQ(combined.size(), 1u);
    EXPECT_EQ(combined.front().root.get(), &root);
    EXPECT_EQ(combined.front().renderers.size(), 3u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Analysis: Found 3 valid objects out of 3 provided."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "Analysis: All 3 valid objects share the same material ('Water'). This is ideal for "
                               "static batching."));
    // Three meshes of four vertices and two triangles give 3 x 4 = 12 and 3 x 2 = 6.
    EXPECT_TRUE(log().Contains("Analysis: Total estimated vertices for all valid objects: 12. Total estimated "
                               "triangles: 6. Combined meshes with 16-bit indices hold at most 65535 vertices; larger "
                               "groups are split."));
}

TEST_F(SceneryBatchingTest, TwoMaterialsAreNamedAndBatchSeparately) {
    // The materials alternate, so a batcher that merged just neighbours in the list would find
    // nothing to join. Grouping by material turns the four draws into two.
    auto group = Group({&Drawn("A", water), &Drawn("B", rock), &Drawn("C", water), &Drawn("D", rock)});
    ASSERT_EQ(Batches(), 4);
    // A null root is accepted here, and the objects are still combined.
    CreateObject("Batcher").AddComponent<RuntimeStaticBatcher>().CombineObjects(&group, nullptr);
    EXPECT_EQ(Batches(), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "Analysis: Batching will be limited! Found 2 unique materials among the valid objects. "
                               "Objects with different materials cannot be batched together into a single draw call. "
                               "They will form separate batches or not batch at all if groups are too small."));
    // The example named for a material is its first user in the group: B comes before D.
    EXPECT_TRUE(log().Contains("  Material: 'Rock' used by 2 objects (e.g., 'B')"));
}

// Groups that cannot be combined leave every draw as it was and say why.
TEST_F(SceneryBatchingTest, GroupsThatCannotBeCombinedAreLeftAsTheyAre) {
    GameObject& lone = Drawn("Lone", water);
    GameObject& bare = CreateObject("Bare");
    GameObject& plain1 = Drawn("Plain1", nullptr);
    GameObject& plain2 = Drawn("Plain2", nullptr);
    GameObject& gone = CreateObject("Gone");
    // The reference is taken while the object lives and the frame step follows the destroy, so the
    // group holds an entry that no longer refers to anything.
    Ref<GameObject> goneRef = &gone;
    engine::Object::Destroy(gone);
    StepFrames(1);
    // The flag separates a null pointer from an empty group, which the vector alone could not
    // express.
    struct Case {
        const char* what;
        std::vector<Ref<GameObject>> group;
        bool nullArray;
        const char* warning;
    };
    // The rows fail at successive stages: no list, too few live entries, too few drawable objects,
    // no material. The second row has two entries, of which one is gone; the third has two live
    // objects, but Bare has no mesh.
    const std::vector<Case> cases = {
        {"no array", {}, true, "CombineObjects: Passed null array. No batching attempted."},
        {"one object, one gone",
         {Ref<GameObject>(&lone), goneRef},
         false,
         "CombineObjects: Not enough objects (at least 2 required) to perform static batching. No batching attempted."},
        {"one valid object",
         Group({&lone, &bare}),
         false,
         "Analysis: After filtering, only 1 valid objects remain. At least 2 are needed for batching. No batching "
         "attempted."},
        {"no material", Group({&plain1, &plain2}), false, "Analysis: No valid materials found for batching."},
    };
    auto& batcher = CreateObject("Batcher").AddComponent<RuntimeStaticBatcher>();
    const int before = Batches();
    for (const Case& c : cases) {
        // Clearing first keeps a warning from an earlier row from satisfying this one.
        log().Clear();
        batcher.CombineObjects(c.nullArray ? nullptr : &c.group, nullptr);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, c.warning)) << c.what;
        EXPECT_EQ(Batches(), before) << c.what;
        EXPECT_TRUE(RenderSystem::Current().staticBatchGroups().empty()) << c.what;
    }
    // The log still holds the last row's messages, so this check depends on the row without
    // materials staying at the end of the table.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Analysis: 'Plain1' has no shared material and cannot be batched."));
}

// The course groups follow every build: one water surface and one tube mesh per piece, in order.
TEST_F(SceneryBatchingTest, CourseGroupsAreRefilledOnEveryCourseBuild) {
    GameObject& course = CreateObject("Course");
    auto& groups = course.AddComponent<SlidesBatchingParent>();
    // Builds Piece/Meshes/Tube and Piece/Water. The tube sits one level deeper than the water, so
    // both have to be found below the course's direct children. The pair returned is tube first,
    // then water.
    auto addPiece = [&](const char* name) {
        GameObject& piece = CreateObject(name, &course.transform());
        GameObject& meshes = CreateObject("Meshes", &piece.transform());
        GameObject& tube = CreateObject("Tube", &meshes.transform());
        tube.AddComponent<engine::spline::TubeGenerator>();
        GameObject& surface = CreateObject("Water", &piece.transform());
        surface.AddComponent<WaterAnimation>();
        return std::pair<GameObject*, GameObject*>{&tube, &surface};
    };
    const auto first = addPiece("Piece1");
    const auto second = addPiece("Piece2");
    // The groups are read after this event, which is what makes the component collect the pieces.
    EventBus::OnLevelGenerated->Raise();
    ASSERT_TRUE(groups.WaterBatch && groups.SlidesBatch);
    EXPECT_EQ(groups.SlidesBatch->Objects(), Group({first.first, second.first}));
    EXPECT_EQ(groups.WaterBatch->Objects(), Group({first.second, second.second}));
    EXPECT_EQ(groups.WaterBatch->Parent(), &course);

    // Removes Piece1 and lets a frame pass before the next build, so the refill has both a lost
    // piece and a new one to deal with.
    engine::Object::Destroy(course.transform().GetChild(0)->gameObject());
    StepFrames(1);
    const auto third = addPiece("Piece3");
    EventBus::OnLevelGenerated->Raise();
    // The old contents must be replaced, not added to: appending would leave Piece1's entry and
    // list Piece2 twice.
    EXPECT_EQ(groups.SlidesBatch->Objects(), Group({second.first, third.first}));
    EXPECT_EQ(groups.WaterBatch->Objects(), Group({second.second, third.second}));
}

// The end of the countdown combines the course when the remote record or the debug switch says
// so; the switch, once set, wins either way.
TEST_F(SceneryBatchingTest, TheCountdownCombinesTheCourseWhenBatchingIsOn) {
    struct Case {
        bool remote;
        int cheat;  // -1 unset, else the switch's value
        bool batches;
    };
    // The first two rows leave the switch unset and follow the remote record. The last two set it
    // against the record, which shows that it wins in both directions.
    const Case cases[] = {{false, -1, false}, {true, -1, true}, {false, 1, true}, {true, 0, false}};
    for (const Case& c : cases) {
        ResetWorld();
        SetUp();
        log().Clear();
        // Taken after SetUp, since that call has just made a new configuration. The second flag
        // stays true in every row, so IsEnabled alone stands for the remote side.
        auto& performance = configuration->PerformanceConfig.Config();
        performance.IsEnabled = c.remote;
        performance.IsRuntimeBatchingEnabled = true;
        auto& generator = CreateObject("SceneManager").AddComponent<Marquel::SceneManager>();
        auto& optimizer = CreateObject("Optimizer").AddComponent<Environment3DOptimizer>();
        // Not called at all for -1: passing false would set the switch to off, which is a
        // different state from unset.
        if (c.cheat >= 0) optimizer.ForceEnable(c.cheat == 1);
        ASSERT_TRUE(generator.SlideBatch);
        GameObject& piece1 = CreateObject("Piece1", &generator.transform());
        GameObject& piece2 = CreateObject("Piece2", &generator.transform());
        Drawn("Tube", rock, &piece1.transform()).AddComponent<engine::spline::TubeGenerator>();
        Drawn("Tube", rock, &piece2.transform()).AddComponent<engine::spline::TubeGenerator>();
        EventBus::OnLevelGenerated->Raise();
        // Measured after the build event, so the difference below belongs to the countdown alone.
        const int before = Batches();
        EventBus::OnCountDownFinish->Raise();
        EXPECT_EQ(log().Contains(engine::LogLevel::Warning, "BATCH SLIDES"), c.batches) << c.remote << c.cheat;
        // The two tubes share the rock material, so combining them turns two batches into one and
        // lowers the total by exactly one.
        EXPECT_EQ(Batches(), c.batches ? before - 1 : before) << c.remote << c.cheat;
    }
}

class SceneryPieceTest : public SceneryBatchingTest {
protected:
    // GameStarted is reached through the class and not through an object in the world. Tests here
    // leave it true, so setup puts it back to false before each run.
    void SetUp() override {
        SceneryBatchingTest::SetUp();
        configuration->HybridMeta.Config().IsEnabled = true;
        CreateObject("UIManager").AddComponent<Trevant::UISystem::UIManager>();
        *GameManager::GameStarted = false;
    }

    // The Content child exists before the controller is added, and the helper never assigns
    // piece.content; the controller has to find it. The start flag is set before the first frame
    // step.
    EnvironmentController& Piece(bool isStart) {
        GameObject& object = CreateObject(isStart ? "Start scenery" : "Finish scenery");
        CreateObject("Content", &object.transform());
        auto& piece = object.AddComponent<EnvironmentController>();
        piece.isStartEnvironment = isStart;
        return piece;
    }
};

// The start piece's content goes 3 s into a race, unless play returned to the menu or the race
// ended first; the finish piece keeps its content.
TEST_F(SceneryPieceTest, TheStartPieceHidesItsContentThreeSecondsIntoARace) {
    struct Case {
        const char* what;
        bool isStart;
        bool backToMenu;
        bool raceEnds;
        bool hidden;
    };
    const Case cases[] = {
        {"start piece", true, false, false, true},
        {"menu within 3 s", true, true, false, false},
        {"race over within 3 s", true, false, true, false},
        {"finish piece", false, false, false, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        SetUp();
        log().Clear();
        // Frames of 0.1 s make the two waits below 20 and 15 frames, fine enough to stay clear of
        // the 3 s mark on either side.
        SetFrameTime(0.1f);
        EnvironmentController& piece = Piece(c.isStart);
        StepFrames(1);
        ASSERT_TRUE(piece.content) << c.what;
        *GameManager::GameStarted = true;
        EventBus::OnRaceStart->Raise();
        // At 2 s the content must still show in every row. The interruption comes here, and the
        // second wait ends at 3.5 s, half a second past the moment of hiding.
        StepSeconds(2.0f);
        EXPECT_TRUE(piece.content->activeSelf()) << c.what;
        if (c.backToMenu) EventBus::OnMainMenu->Raise();
        // The end of the race is signalled by the flag alone, with no event, so the piece has to
        // look at it when the time is up.
        if (c.raceEnds) *GameManager::GameStarted = false;
        StepSeconds(1.5f);
        EXPECT_EQ(piece.content->activeSelf(), !c.hidden) << c.what;
    }
}

TEST_F(SceneryPieceTest, APieceSetsItsFogWhileItExistsAndShowsItsContentAgainOnTheMenu) {
    using engine::render::RenderSettings;
    // The values set before the piece exists differ from the piece's own, so both taking over the
    // fog and giving it back can be seen.
    RenderSettings::SetFog(false);
    RenderSettings::SetFogStartDistance(5.0f);
    RenderSettings::SetFogEndDistance(50.0f);
    EnvironmentController& piece = Piece(true);
    piece.useFogRuntime = true;
    piece.fogEnabled = true;
    piece.fogStart = 100.0f;
    piece.fogEnd = 400.0f;
    piece.fogColor = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    SetFrameTime(0.1f);
    StepFrames(1);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 100.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 400.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogColor().b, 0.6f);

    *GameManager::GameStarted = true;
    EventBus::OnRaceStart->Raise();
    StepSeconds(3.5f);
    ASSERT_FALSE(piece.content->activeSelf());
    // The content is expected back straight after the event, with no frame step in between.
    EventBus::OnMainMenu->Raise();
    EXPECT_TRUE(piece.content->activeSelf());

    // Once the piece is gone the fog must return to the state from before it existed: off, with
    // distances 5 and 50 instead of 100 and 400.
    engine::Object::Destroy(piece.gameObject());
    StepFrames(1);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 5.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50.0f);
    EventBus::OnRaceStart->Raise();  // no longer listening
}

}  // namespace
