/*
 * Checks how stretches between tube end points are chosen as shortcuts, filled with rings or
 * bounce pads, and cleared again. Points go to the spawner in course order, a filter may thin them
 * out, the search turns neighbouring pairs into shortcuts, and objects are then laid along them.
 * Found shortcuts are kept in a current list and in a running total; the total makes later
 * searches skip stretches already taken, so tests that repeat a search must clear both. The last
 * fixture adds a race, a cup and a generator and runs the same spawner on whole courses built from
 * fixed seeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/AirMechanics.h"
#include "course/CollectableController.h"
#include "course/CollectableSpawnManager.h"
#include "course/CourseData.h"
#include "course/LevelManager.h"
#include "course/LevelMechanicsManager.h"
#include "course/NearTubeSpawnManager.h"
#include "course/SceneManager.h"
#include "course/TubeSceneController.h"
#include "modes/CupManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/testing/WorldTest.h"
#include "race/RaceManager.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Trevant::Features::LevelMechanics::AirBoostRing;
using Trevant::Features::LevelMechanics::BouncePad;

// Turns about the vertical axis, so the difference between two of these angles is the turn between
// two points laid with them.
Quaternion Yaw(float degrees) { return engine::Quat::Euler(0.0f, degrees, 0.0f); }

// The shortcut spawner on end points laid out by hand, and on the generator's courses.
class ShortcutSpawnTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        world().Service<engine::physics::PhysicsWorld>();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        // The tests look up the ring and the pad by name, so the templates are registered as part
        // of setup.
        CourseData::RegisterTemplates();
        spawner = &CreateObject("NearTubeSpawnManager").AddComponent<NearTubeSpawnManager>();
    }

    // The order of the list is the order along the course, and the search pairs neighbours by it.
    void Points(const std::vector<std::pair<Vector3, Quaternion>>& points) {
        for (const auto& [position, rotation] : points) spawner->AddTubePoint(position, rotation);
    }

    // Returns the points in the spawner's order, so a comparison catches a point out of place as
    // well as a missing one.
    std::vector<Vector3> PointPositions() const {
        std::vector<Vector3> out;
        for (const auto& p : spawner->TubePoints()) out.push_back(p->transform().position());
        return out;
    }

    // Eight end points: the pair (2,3) qualifies, (3,4) is too short, (4,5) turns by p5Yaw - 60.
    void SearchLayout(float p5Yaw) {
        // The steps are 50 long except (3,4), which is 5: from (40,130) to (44,133). Pairs (0,1)
        // and (1,2) do not turn. Pairs (5,6) and (6,7) turn by 90 degrees and would pass both
        // limits, yet no expected list holds them, because they lie at the end of the course.
        Points({{Vector3(0, 0, 0), Yaw(0)},
                {Vector3(0, 0, 50), Yaw(0)},
                {Vector3(0, 0, 100), Yaw(0)},
                {Vector3(40, 0, 130), Yaw(60)},
                {Vector3(44, 0, 133), Yaw(60)},
                {Vector3(84, 0, 163), Yaw(p5Yaw)},
                {Vector3(84, 0, 213), Yaw(p5Yaw + 90)},
                {Vector3(84, 0, 263), Yaw(p5Yaw)}});
    }

    // Limits matched to the layout above: 50 lies between 10 and 100 while 5 does not, and turns
    // of 60 or 90 degrees exceed 30 while 10 does not.
    static NearTubeShortcutConfiguration Search(bool excludeLast = false) {
        NearTubeShortcutConfiguration c;
        c.excludeLastShortcut = excludeLast;
        c.findShortcutsMinDistanceThreshold = 10.0f;
        c.findShortcutsMaxDistanceThreshold = 100.0f;
        c.findShortcutsRotationThreshold = 30.0f;
        return c;
    }

    // A start position is enough to identify a shortcut, as no two points of the layout share a
    // place.
    std::vector<Vector3> ShortcutStarts() const {
        std::vector<Vector3> out;
        for (const Shortcut& s : spawner->Shortcuts()) out.push_back(s.StartPoint->transform().position());
        return out;
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    NearTubeSpawnManager* spawner = nullptr;
};

TEST_F(ShortcutSpawnTest, TheTurnFilterKeepsOrDropsTurningPoints) {
    // Turns of 90 degrees at (0,0,100) and (200,0,100), straight on elsewhere.
    const std::vector<Vector3> layout = {Vector3(0, 0, 0),     Vector3(0, 0, 100),   Vector3(100, 0, 100),
                                         Vector3(200, 0, 100), Vector3(200, 0, 200), Vector3(200, 0, 300)};
    struct Case {
        // Held as a number so that the row for 0, where nothing is filtered, fits beside the named
        // modes.
        int mode;
        std::vector<int> kept;
    };
    // Points 1 and 3 are the turns, 2 and 4 lie on straights. Avoiding turns drops 1 and 3, and
    // keeping turns drops 2 and 4. The first and last points stay in both modes, having a
    // neighbour on one side only.
    const std::vector<Case> cases = {
        {0, {0, 1, 2, 3, 4, 5}},
        {static_cast<int>(ShortcutDetectionMode::ShortcutAvoidingTurns), {0, 2, 4, 5}},
        {static_cast<int>(ShortcutDetectionMode::ShortcutFromTurns), {0, 1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        spawner->ClearSpawnPoints();
        // The rotations are all alike, so the filter can find the turns from the positions alone.
        for (const Vector3& p : layout) spawner->AddTubePoint(p, Yaw(0));
        NearTubeShortcutConfiguration config;
        config.shortcutDetectionMode = static_cast<ShortcutDetectionMode>(c.mode);
        // The layout turns by 90 degrees or not at all, so 50 separates the two kinds clearly.
        config.findTurnPointThresholdAngle = 50.0f;
        spawner->FilterTurnPoints(config);
        std::vector<Vector3> expected;
        for (int i : c.kept) expected.push_back(layout[static_cast<std::size_t>(i)]);
        EXPECT_EQ(PointPositions(), expected);
    }
}

TEST_F(ShortcutSpawnTest, PairsQualifyByLengthAndTurnButNeverAtTheCourseEnds) {
    struct Case {
        float p5Yaw;
        bool excludeLast;
        std::vector<Vector3> starts;
    };
    // The second angle decides the pair (4,5): 70 - 60 = 10 degrees stays under the limit of 30,
    // and 120 - 60 = 60 exceeds it. The third row repeats the second with the last shortcut left
    // out, so one of its two starts goes.
    const std::vector<Case> cases = {
        {70.0f, false, {Vector3(0, 0, 100)}},                         // (4,5) turns too little
        {120.0f, false, {Vector3(0, 0, 100), Vector3(44, 0, 133)}},   // (4,5) qualifies
        {120.0f, true, {Vector3(0, 0, 100)}},                          // ... but is the last pair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p5Yaw);
        spawner->ClearSpawnPoints();
        spawner->ClearShortcuts();
        // The running total has to go too. Otherwise the pair (2,3), found in the first row, would
        // be skipped in the rows after it.
        spawner->ClearTotalShortcuts();
        SearchLayout(c.p5Yaw);
        spawner->FindShortcuts(Search(c.excludeLast));
        EXPECT_EQ(ShortcutStarts(), c.starts);
    }

    // The asset defaults let no pair qualify.
    spawner->ClearShortcuts();
    // With the total cleared, an empty result can come from the default limits alone and not from
    // shortcuts already taken. The points of the last row are still in place.
    spawner->ClearTotalShortcuts();
    spawner->FindShortcuts(NearTubeShortcutConfiguration{});
    EXPECT_TRUE(spawner->Shortcuts().empty());

    // Fewer than six points: no search at all.
    spawner->ClearSpawnPoints();
    // Neighbours are 50 apart and the yaw swings between 90 and 0, so every pair would meet the
    // length and turn limits. The number of points is what stops the search.
    for (int i = 0; i < 5; ++i) spawner->AddTubePoint(Vector3(0.0f, 0.0f, 50.0f * i), Yaw(i % 2 ? 0.0f : 90.0f));
    spawner->FindShortcuts(Search());
    EXPECT_TRUE(spawner->Shortcuts().empty());
}

TEST_F(ShortcutSpawnTest, ASecondMechanicSkipsTheShortcutsOfTheFirst) {
    SearchLayout(120.0f);
    spawner->FindShortcuts(Search());
    ASSERT_EQ(spawner->Shortcuts().size(), 2u);
    // Clears the points and the current list but leaves the total, as between two mechanics on one
    // course. The points are then laid again at the same places.
    spawner->ClearSpawnPoints();
    spawner->ClearShortcuts();

    SearchLayout(120.0f);
    spawner->FindShortcuts(Search());
    EXPECT_TRUE(spawner->Shortcuts().empty());
    // The skipped pairs are not counted twice: the total stays at the two from the first pass.
    EXPECT_EQ(spawner->TotalShortcuts().size(), 2u);

    // A new course forgets them.
    spawner->ClearTotalShortcuts();
    // The points are still there, so clearing the total is enough for the same search to find both
    // shortcuts again.
    spawner->FindShortcuts(Search());
    EXPECT_EQ(spawner->Shortcuts().size(), 2u);
}

TEST_F(ShortcutSpawnTest, ObjectsAreLaidEvenlyBetweenTheEndsAndRingsChain) {
    auto config = std::make_shared<AirBoosterConfiguration>();
    config->ObjectToSpawnPrefab = engine::TemplateRegistry::Current().Find("Air boost ring");
    ASSERT_TRUE(config->ObjectToSpawnPrefab);
    // With no other offset, an object lies exactly on the line between the ends, raised by
    // yOffset.
    config->nearTubeSpawnConfiguration.spawnPositionOffset = {0.0f, 0.0f, 0.0f};
    config->nearTubeSpawnConfiguration.yOffset = 5.0f;
    engine::GameObject& from = spawner->AddTubePoint(Vector3(0.0f), Yaw(0));
    engine::GameObject& to = spawner->AddTubePoint(Vector3(0.0f, -30.0f, 120.0f), Yaw(0));
    // Made by hand, so this test depends on the laying of objects and not on the search.
    const Shortcut shortcut{&from, &to};

    struct Case {
        float spacing;
        std::vector<float> at;  // fractions of the way
    };
    // |d| = 123.7: spacing 25 gives n = 5 (3 objects), 50 gives 3 (one at the middle), 70 none.
    const std::vector<Case> cases = {{25.0f, {0.25f, 0.5f, 0.75f}}, {50.0f, {0.5f}}, {70.0f, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        // Removes the previous row's objects, since the size and the indices below refer to this
        // row alone.
        spawner->ClearInGameSpawnedObjects();
        config->nearTubeSpawnConfiguration.distanceBetweenObjects = c.spacing;
        spawner->SpawnAlongShortcut(shortcut, config);
        ASSERT_EQ(spawner->SpawnedObjects().size(), c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            // For spacing 25 the first ring is expected at a quarter of (0, -30, 120) plus 5 in
            // height, which is (0, -2.5, 30).
            const Vector3 expected = Vector3(0.0f, -30.0f, 120.0f) * c.at[i] + Vector3(0.0f, 5.0f, 0.0f);
            const Vector3 got = spawner->SpawnedObjects()[i]->transform().position();
            EXPECT_NEAR(engine::Vec::Distance(got, expected), 0.0f, 1e-3f);
            EXPECT_EQ(spawner->SpawnedObjects()[i]->transform().parent(), &spawner->transform());
            auto* ring = spawner->SpawnedObjects()[i]->GetComponent<AirBoostRing>();
            ASSERT_NE(ring, nullptr);
            // The ring must hold the very configuration it was spawned with, not an equal copy.
            EXPECT_EQ(ring->config, config);
            // Rings are linked in laying order and the last one links to nothing, so a single ring
            // has no successor either.
            const engine::Transform* next =
                i + 1 < c.at.size() ? &spawner->SpawnedObjects()[i + 1]->transform() : nullptr;
            EXPECT_EQ(ring->nextRing.get(), next);
        }
    }
}

TEST_F(ShortcutSpawnTest, ALaidObjectOverlappingATubeGoes) {
    engine::GameObject& tube = CreateObject("Tube");
    tube.SetTag("tube");
    // The box reaches 5 units out from the origin on x and z and half a unit up and down. A pad at
    // the origin overlaps it, and one 30 units higher does not.
    tube.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(10.0f, 1.0f, 10.0f));
    const engine::Template pad = engine::TemplateRegistry::Current().Find("Bounce pad");
    // Both pads are created straight from the template without the spawner, so the removal has to
    // work without its help.
    engine::Ref<engine::GameObject> inside = engine::Object::Instantiate(pad, Vector3(0.0f), engine::Quat::identity);
    engine::Ref<engine::GameObject> clear =
        engine::Object::Instantiate(pad, Vector3(0.0f, 30.0f, 0.0f), engine::Quat::identity);
    // The fixed steps give physics the chance to report the overlap, and the frame after them lets
    // the removal finish before the references are tested.
    StepFixed(3);
    StepFrames(1);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(clear);
}

TEST_F(ShortcutSpawnTest, CollectablesGoOnFreeBouncePadsOnlyOncePerRace) {
    auto& collectables = CreateObject("Collectables").AddComponent<Marquel::CollectableSpawnManager>();
    StepFrames(1);  // subscribes to the race being ready
    auto config = std::make_shared<AirBoosterConfiguration>();
    config->ObjectToSpawnPrefab = engine::TemplateRegistry::Current().Find("Bounce pad");
    config->nearTubeSpawnConfiguration.spawnPositionOffset = {0.0f, 0.0f, 0.0f};
    config->nearTubeSpawnConfiguration.distanceBetweenObjects = 25.0f;
    engine::GameObject& from = spawner->AddTubePoint(Vector3(0.0f), Yaw(0));
    engine::GameObject& to = spawner->AddTubePoint(Vector3(0.0f, 0.0f, 100.0f), Yaw(0));
    // The ends are 100 apart, so the pads lie at one and two thirds of the way.
    spawner->SpawnAlongShortcut(Shortcut{&from, &to}, config);  // n = 4: two pads
    ASSERT_EQ(collectables.NumAvailableBouncePads(), 2);

    // Five asked on two pads: both get one, in pad order.
    EXPECT_EQ(collectables.TrySpawnCollectableOnBouncePad(CollectableType::KeysBig, 5), 2);
    for (const auto& object : spawner->SpawnedObjects()) {
        auto* item = object->GetComponentInChildren<CollectableController>();
        ASSERT_NE(item, nullptr);
        // The item is a direct child of its pad, so it belongs to that pad and moves with it.
        EXPECT_EQ(item->transform().parent(), &object->transform());
        EXPECT_NEAR(item->transform().position().y, object->transform().position().y +
                                                        Marquel::CollectableSpawnManager::BouncePadCollectableHeight,
                    1e-3f);
    }
    EXPECT_EQ(collectables.NumAvailableBouncePads(), 0);
    // With both pads taken, a further request places nothing, returns zero and logs the reason.
    EXPECT_EQ(collectables.TrySpawnCollectableOnBouncePad(CollectableType::KeysBig, 1), 0);
    EXPECT_TRUE(log().Contains("Collectable: No bounce pads found to spawn collectables on."));

    // A new race frees them again; a kind without template puts nothing.
    EventBus::OnReadyToRace->Raise();
    EXPECT_EQ(collectables.NumAvailableBouncePads(), 2);
    collectables.SpawnCollectableOnBouncePad(CollectableType::None, *spawner->SpawnedObjects()[0]->GetComponent<BouncePad>());
    EXPECT_TRUE(log().Contains("Collectable: prefab for type None not found."));
    // The failed attempt must not mark its pad as taken, so both are still free.
    EXPECT_EQ(collectables.NumAvailableBouncePads(), 2);
}

// ---- on generated courses ----

class ShortcutCourseTest : public ShortcutSpawnTest {
protected:
    void SetUp() override {
        // The base setup comes first because it creates the spawner and the feature configuration
        // that the course code works with.
        ShortcutSpawnTest::SetUp();
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        race->SceneLength = RaceManager::FallbackSceneLength;
        race->GenerateNewScene = true;
        cups = &CreateObject("CupManager").AddComponent<CupManager>();
        cups->cups.emplace_back(CupSettings{"Cup 1", "world_a", 50}, 1).SetProgress(1);
        cups->cups.front().SetProgress(4);
        mechanics = &CreateObject("LevelMechanicsManager").AddComponent<LevelMechanicsManager>();
        generator = &CreateObject("SceneManager").AddComponent<Marquel::SceneManager>();
        engine::GameObject& go = CreateObject("LevelManager");
        // The object is inactive while the component is added, so the generator is assigned before
        // the manager is switched on.
        go.SetActive(false);
        go.AddComponent<LevelManager>().DefaultLevelGenerator = generator;
        go.SetActive(true);
    }

    // Seeds the random numbers first so that a course can be repeated. The frame after Clear lets
    // the old course go, and the mechanics are forced just before the new one is generated.
    // Several mechanics can be combined in one value with |.
    void Build(int seed, LevelMechanicType forced) {
        engine::Random::InitState(seed);
        generator->Clear();
        StepFrames(1);
        mechanics->ForceMechanic(forced);
        generator->Generate();
    }

    // Skips empty entries, so a piece that has gone is not counted.
    int CountOf(TubeType type) const {
        int n = 0;
        for (const auto& t : generator->Tubes())
            if (t && t->TubeType == type) ++n;
        return n;
    }

    RaceManager* race = nullptr;
    CupManager* cups = nullptr;
    LevelMechanicsManager* mechanics = nullptr;
    Marquel::SceneManager* generator = nullptr;
};

TEST_F(ShortcutCourseTest, PadsAndRingsAppearOnGeneratedCoursesAndGoWithThem) {
    // The counts add up over four seeds, because a single course need not offer a shortcut for
    // both mechanics.
    int pads = 0;
    int rings = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        Build(seed, LevelMechanicType::BouncePad | LevelMechanicType::AirBoostRing);
        for (const auto& object : spawner->SpawnedObjects()) {
            ASSERT_TRUE(object);
            if (object->GetComponent<BouncePad>()) ++pads;
            if (object->GetComponent<AirBoostRing>()) ++rings;
        }
        EXPECT_TRUE(spawner->TubePoints().empty());  // the markers went after the pass
        EXPECT_TRUE(spawner->Shortcuts().empty());
    }
    EXPECT_GT(pads, 0);
    EXPECT_GT(rings, 0);
    // The objects must leave the spawner's list together with the course, with no frame step in
    // between.
    generator->Clear();
    EXPECT_TRUE(spawner->SpawnedObjects().empty());
}

TEST_F(ShortcutCourseTest, TubeMechanicsRetypePiecesOfGeneratedCourses) {
    int closed = 0, downward = 0, cut = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        Build(seed, LevelMechanicType::ClosedTube | LevelMechanicType::DownwardTube | LevelMechanicType::CutTube);
        closed += CountOf(TubeType::Closed);
        downward += CountOf(TubeType::Downward);
        cut += CountOf(TubeType::Cut);
        // Every outro hangs below and ahead of its intro.
        const TubeSceneController* previous = nullptr;
        for (const auto& t : generator->Tubes()) {
            // An intro is a Cut piece with isCutTube set, and its outro is the Cut piece right
            // after it without the flag. If the intro ends at height 0, the outro has to start
            // below -30.
            if (previous && t->TubeType == TubeType::Cut && !t->isCutTube && previous->isCutTube) {
                EXPECT_LT(t->GetFirstPointPosition().y, previous->GetLastPointPosition().y - 30.0f);
            }
            previous = t.get();
        }
    }
    EXPECT_GT(closed, 0);
    EXPECT_GT(downward, 0);
    EXPECT_GT(cut, 0);
}

TEST_F(ShortcutCourseTest, WithTheFeatureOffNoMechanicRuns) {
    // Changed after setup through the shared configuration. Forcing a mechanic must not get past
    // the disabled feature, so the course is built with neither closed tubes nor pads.
    configuration->LevelMechanics.Config().IsEnabled = false;
    Build(1, LevelMechanicType::ClosedTube | LevelMechanicType::BouncePad);
    EXPECT_EQ(CountOf(TubeType::Closed), 0);
    EXPECT_TRUE(spawner->SpawnedObjects().empty());
}

}  // namespace
