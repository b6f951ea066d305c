/*
 * Checks where obstacles land on a course, what kind they are, how deep they sit, and which colour
 * the tube gets. The fixture lays straight pieces along +Z, lets the obstacle manager walk them,
 * and reads the result back from the children of each piece, so the tests judge the scene and not
 * the manager's internal state. Wide tubes and level mechanics start switched off, and single
 * tests turn them on. The colour tests extend the same fixture with a race and a colour manager,
 * and call Init again for each race state they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "course/AirMechanics.h"
#include "course/ColorManager.h"
#include "course/CourseData.h"
#include "course/LevelMechanicsManager.h"
#include "course/ObstacleController.h"
#include "course/ObstacleTrampManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/runtime/LayerMask.h"
#include "platform/runtime/TemplateRegistry.h"
#include "powerups/effects/PowerUpMagnetFollower.h"
#include "platform/runtime/Random.h"
#include "race/RaceManager.h"
#include "race/SmartBotSensorLayout.h"
#include "tests/racers/CourseFixture.h"

namespace racers_testing {
namespace {

using engine::Vector3;
using Trevant::Features::LevelMechanics::MovingObstacleBlades;

// Obstacle placement on straight pieces along +Z (course distance = z) with the designer sets
// (data/course/Obstacles.json: gaps 45 to 90).
class ObstaclePlacementTest : public CourseFixture {
protected:
    static constexpr float kLongPiece = 100.0f;
    // These two repeat the gaps of the designer data, so a change there has to be made here as
    // well.
    static constexpr float kMinGap = 45.0f;
    static constexpr float kMaxGap = 90.0f;

    // A copy of plain values, so a reading stays usable after the obstacles themselves have been
    // destroyed.
    struct Placed {
        std::string name;
        float distance = 0.0f;
        float sink = 0.0f;  // height below the centre line
        int piece = 0;
    };

    void SetUp() override {
        CourseFixture::SetUp();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        // Either feature would change the results: wide tubes scale the depth, and level mechanics
        // can replace obstacles with moving blades.
        configuration->WideTube.Config().IsEnabled = false;
        configuration->LevelMechanics.Config().IsEnabled = false;
        obstacles = &CreateObject("ObstacleTrampManager").AddComponent<ObstacleTrampManager>();
    }

    TubeSceneController& AddLongPiece(TubeType type, bool obstaclesAvailable = true) {
        // The piece starts where the previous ones end, so piece index and distance stay tied:
        // index 2 covers 200 to 300. The checks rely on this when they turn a distance into a
        // place on its piece.
        const float z = kLongPiece * static_cast<float>(course.tubes.size());
        TubeSceneController& tube = AddPiece({Vector3(0.0f, 0.0f, z), Vector3(0.0f, 0.0f, z + kLongPiece)},
                                             engine::spline::Direction::Forward, type);
        tube.ObstaclesAvailable = obstaclesAvailable;
        return tube;
    }

    // Every obstacle on the course, in course order.
    std::vector<Placed> PlacedObstacles() const {
        std::vector<Placed> placed;
        int index = 0;
        for (const auto& tube : course.tubes) {
            for (engine::Transform* child : tube->transform().children()) {
                std::string name = child->gameObject().name();
                // The tube's own mesh is a child too and would otherwise be counted as an
                // obstacle.
                if (name == "Mesh") continue;
                // Copies are named after their template.
                if (const std::size_t clone = name.rfind("(Clone)"); clone != std::string::npos) name.erase(clone);
                // The centre line runs along y = 0, so the negated height is the depth below it,
                // and world z is the course distance.
                placed.push_back({name, child->position().z, -child->position().y, index});
            }
            ++index;
        }
        // Children are gathered piece by piece in the order they hang there. The gap checks
        // compare neighbours, so they need the order of distance instead.
        std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.distance < b.distance; });
        return placed;
    }

    void ClearObstacles() {
        // The inner loop walks a copy of the child list, so removing a child cannot disturb the
        // iteration.
        for (const auto& tube : course.tubes)
            for (engine::Transform* child : std::vector<engine::Transform*>(tube->transform().children()))
                if (child->gameObject().name() != "Mesh") engine::Object::Destroy(&child->gameObject());
        // One frame lets the destruction take effect before the course is read or filled again.
        StepFrames(1);
    }

    static bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    ObstacleTrampManager* obstacles = nullptr;
};

// The walk on courses of one tube type, for several seeds.
TEST_F(ObstaclePlacementTest, WalkPlacesByTubeTypeWithItsGaps) {
    // The edge flag matters for downward pieces only: with it they stay empty, without it they
    // fill like closed ones.
    struct Case {
        TubeType type;
        bool available;
        bool downwardEdge;
    };
    const Case cases[] = {{TubeType::Normal, true, false},   {TubeType::Closed, true, false},
                          {TubeType::Downward, true, false}, {TubeType::Downward, true, true},
                          {TubeType::Cut, true, false},      {TubeType::Normal, false, false}};
    for (const Case& c : cases) {
        for (int seed : {1, 7, 42}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " available " << c.available
                                            << " edge " << c.downwardEdge << " seed " << seed);
            for (const auto& tube : course.tubes)
                if (tube) engine::Object::Destroy(&tube->gameObject());
            course.tubes.clear();
            StepFrames(1);
            for (int i = 0; i < 4; ++i) AddLongPiece(c.type, c.available).isDownwardStartOrEnd = c.downwardEdge;
            // Seeding comes after the course is built and right before the walk, so the walk's
            // draws depend on the seed alone.
            engine::Random::InitState(seed);
            obstacles->Spawn(10.0f);
            const std::vector<Placed> placed = PlacedObstacles();
            // The manager's counter must agree with what really hangs on the pieces.
            EXPECT_EQ(obstacles->NumberOfObstaclesSpawned(), static_cast<int>(placed.size()));

            if (c.type == TubeType::Normal && c.available) {
                ASSERT_FALSE(placed.empty());
                for (const Placed& p : placed) {
                    // The place on the piece as a fraction of its length: distance 245 on piece 2
                    // gives (245 - 200) / 100 = 0.45, which lies past the 0.3 mark.
                    const float local = (p.distance - kLongPiece * static_cast<float>(p.piece)) / kLongPiece;
                    EXPECT_GT(local, 0.3f) << p.name << " at " << p.distance;
                    EXPECT_TRUE(IsOneOf(p.name, {"Obstacle barrel left", "Obstacle rock left", "Obstacle barrel centre",
                                                 "Obstacle gate centre", "Obstacle barrel right", "Obstacle rock right",
                                                 "Water jet"}))
                        << p.name;
                }
                // After an obstacle the next spot is a random gap in [min, max] on; spots before
                // a piece's 30 % mark step by half the smallest gap until one lies past it.
                for (std::size_t i = 1; i < placed.size(); ++i) {
                    const float gap = placed[i].distance - placed[i - 1].distance;
                    EXPECT_GE(gap, kMinGap - 1e-3f);
                    // The upper limit holds only within a piece. From an obstacle at 40, a gap of
                    // 80 leads to 120, which is 0.2 into the next piece; one step of 22.5 moves it
                    // to 142.5, and the gap has grown to 102.5.
                    if (placed[i].piece == placed[i - 1].piece) {
                        EXPECT_LE(gap, kMaxGap + 1e-3f);
                    }
                }
            } else if (c.type == TubeType::Closed || (c.type == TubeType::Downward && !c.downwardEdge)) {
                // Every half smallest gap along the whole course from the start distance.
                const int expected = static_cast<int>((4.0f * kLongPiece - 10.0f) / (kMinGap * 0.5f)) + 1;
                // Four pieces and a start at 10 leave 390, and 390 / 22.5 is 17 whole steps, so 18
                // obstacles with the first one. The last stands at 10 + 17 * 22.5 = 392.5, still
                // inside 400.
                ASSERT_EQ(static_cast<int>(placed.size()), expected);
                for (std::size_t i = 0; i < placed.size(); ++i)
                    EXPECT_NEAR(placed[i].distance, 10.0f + kMinGap * 0.5f * static_cast<float>(i), 1e-2f);
            } else {
                // Cut pieces, downward edges without moving blades, pieces closed to obstacles.
                EXPECT_TRUE(placed.empty());
            }
        }
    }
}

TEST_F(ObstaclePlacementTest, AStartBeyondTheCourseEndPlacesNothing) {
    for (int i = 0; i < 2; ++i) AddLongPiece(TubeType::Closed);
    obstacles->Spawn(10.0f);
    // The first walk has to place something, or the zero expected after the second one would show
    // nothing.
    ASSERT_GT(obstacles->NumberOfObstaclesSpawned(), 0);
    const std::size_t before = PlacedObstacles().size();
    // Two pieces end at 200 and this walk starts at 201. It must reset the counter to zero and
    // leave the obstacles of the first walk where they are.
    obstacles->Spawn(2.0f * kLongPiece + 1.0f);
    EXPECT_EQ(obstacles->NumberOfObstaclesSpawned(), 0);
    EXPECT_EQ(PlacedObstacles().size(), before);
}

// Inclusive draws: the side draw 0 to 2 and the jet draw 0 to 10 reach all their outcomes; a
// moving-blade chance of 10 (the draw's top) turns every obstacle into blades.
TEST_F(ObstaclePlacementTest, DrawsReachEveryOutcomeAndBladesReplaceAtFullChance) {
    // Forty pieces give the rarer outcomes room to turn up, and the fixed seed makes the result
    // repeatable.
    for (int i = 0; i < 40; ++i) AddLongPiece(TubeType::Normal);
    engine::Random::InitState(3);
    obstacles->Spawn(0.0f);
    // Looking up a name that was never placed adds it with a count of zero, so the sums below work
    // for missing names too.
    std::map<std::string, int> byName;
    for (const Placed& p : PlacedObstacles()) ++byName[p.name];
    int left = byName["Obstacle barrel left"] + byName["Obstacle rock left"];
    int centre = byName["Obstacle barrel centre"] + byName["Obstacle gate centre"];
    int right = byName["Obstacle barrel right"] + byName["Obstacle rock right"];
    EXPECT_GT(left, 0);
    EXPECT_GT(centre, 0);
    EXPECT_GT(right, 0);
    EXPECT_GT(byName["Water jet"], 0);
    EXPECT_EQ(byName["Moving blades"], 0);

    // The feature is switched on and the templates are registered before the mechanics manager is
    // created.
    configuration->LevelMechanics.Config().IsEnabled = true;
    CourseData::RegisterTemplates();
    auto& mechanics = CreateObject("LevelMechanicsManager").AddComponent<LevelMechanicsManager>();
    // The forced set stands in for a cup, which this fixture does not have.
    mechanics.ForceMechanic(LevelMechanicType::MovingObstacle);
    auto* moving = mechanics.GetMechanic<Trevant::Features::LevelMechanics::MovingObstacleLevelMechanic>(
        LevelMechanicType::MovingObstacle);
    ASSERT_TRUE(moving);
    moving->_config->_spawnChance = 10;
    ASSERT_FALSE(moving->_config->ObjectToSpawnPrefabs.empty());
    // The first walk's obstacles have to go, since the check below accepts nothing but blades.
    ClearObstacles();
    obstacles->Spawn(0.0f);
    const std::vector<Placed> placed = PlacedObstacles();
    ASSERT_FALSE(placed.empty());
    for (const Placed& p : placed) EXPECT_EQ(p.name, "Moving blades");
}

// The course's templates as the bots' sensors and the magnet meet them: obstacles on the
// "Obstacle" layer, water jets and bounce pads (the jump spots) on "JumpOpportunity", and every coin
// and collectable pullable by the magnet.
TEST_F(ObstaclePlacementTest, CourseTemplatesSitOnTheSensorLayersAndTheMagnetPullsThePickups) {
    // The layers are set up first, because the lookups below need the names to exist. An unknown
    // name gives a negative number, which the asserts catch.
    SmartBotSensorLayout::Load().ApplyLayers();
    CourseData::RegisterTemplates();
    const int obstacle = engine::LayerMask::NameToLayer("Obstacle");
    const int jumpSpot = engine::LayerMask::NameToLayer("JumpOpportunity");
    ASSERT_GE(obstacle, 0);
    ASSERT_GE(jumpSpot, 0);
    // A missing template is reported as a failure and yields null, so the loops below test the
    // pointer before reading from it and still go on to the remaining names.
    auto make = [this](const char* name) -> engine::GameObject* {
        const engine::Template t = world().templates().Find(name);
        EXPECT_TRUE(t.IsValid()) << name;
        return t.IsValid() ? engine::Object::Instantiate(t) : nullptr;
    };
    const struct {
        const char* name;
        int layer;
    } layered[] = {{"Obstacle barrel left", obstacle}, {"Obstacle closed ring", obstacle}, {"Water jet", jumpSpot},
                   {"Bounce pad", jumpSpot}, {"Coin", 0}};
    for (const auto& c : layered) {
        const engine::GameObject* o = make(c.name);
        EXPECT_TRUE(o && o->layer() == c.layer) << c.name;
    }
    const engine::GameObject* blades = make("Moving blades");
    ASSERT_NE(blades, nullptr);
    // The check goes through the colliders and not the root object, because the layer belongs to
    // the object that carries the collider, and a child does not take it over from its parent.
    for (const engine::physics::BoxCollider* blade : blades->GetComponentsInChildren<engine::physics::BoxCollider>()) {
        EXPECT_EQ(blade->gameObject().layer(), obstacle);
    }
    for (const char* name : {"Coin", "Key", "Gold coin", "Star"}) {
        const engine::GameObject* o = make(name);
        EXPECT_TRUE(o && o->GetComponent<PowerUpMagnetFollower>()) << name;
    }
    // Registering and copying the templates must not have logged an error along the way.
    EXPECT_EQ(log().ErrorCount(), 0u);
}

// Obstacles sink 1.3 along their up direction (blades 1.4); wide tubes scale the vertical part.
TEST_F(ObstaclePlacementTest, ObstaclesSinkIntoTheTube) {
    AddLongPiece(TubeType::Closed);
    struct Case {
        bool wide;
        float multiplier;
    };
    // Expected depths for ordinary obstacles are 1.3 on a normal tube, 1.3 * 1.3 = 1.69 with the
    // first wide setting and 1.3 * 2 = 2.6 with the second. The same manager serves the three
    // cases, so it has to read the settings on each walk.
    for (const Case c : {Case{false, 1.0f}, Case{true, 1.3f}, Case{true, 2.0f}}) {
        configuration->WideTube.Config().IsEnabled = c.wide;
        configuration->WideTube.Config().TubeHeightMultiplier = c.multiplier;
        // Without this, obstacles from the previous case would be measured against the new depth.
        ClearObstacles();
        obstacles->Spawn(10.0f);
        const std::vector<Placed> placed = PlacedObstacles();
        ASSERT_FALSE(placed.empty());
        for (const Placed& p : placed) {
            const float depth = p.name == "Moving blades" ? 1.4f : 1.3f;
            EXPECT_NEAR(p.sink, depth * (c.wide ? c.multiplier : 1.0f), 1e-4f) << p.name;
        }
    }
}

// Closed tubes deal their own set once per pass, in a new order each pass.
TEST_F(ObstaclePlacementTest, ClosedTubesDealEachObstacleOncePerPass) {
    for (int i = 0; i < 8; ++i) AddLongPiece(TubeType::Closed);
    engine::Random::InitState(11);
    obstacles->Spawn(0.0f);
    // Only names from this set belong to the deal; other obstacles on the course are skipped when
    // the sequence is collected.
    const std::set<std::string> closedSet{"Obstacle closed ring", "Obstacle closed bar", "Obstacle closed half"};
    std::vector<std::string> dealt;
    for (const Placed& p : PlacedObstacles())
        if (closedSet.count(p.name)) dealt.push_back(p.name);
    // Nine names make three full passes, enough to compare their orders.
    ASSERT_GE(dealt.size(), 9u);
    std::set<std::vector<std::string>> orders;
    // The sequence is cut into threes from its start, and an incomplete last pass is left out: ten
    // names give passes at 0, 3 and 6. A repeat within a pass shrinks its set to fewer than three
    // names and fails the comparison.
    for (std::size_t pass = 0; pass + 3 <= dealt.size(); pass += 3) {
        const std::vector<std::string> triple(dealt.begin() + static_cast<long>(pass),
                                              dealt.begin() + static_cast<long>(pass) + 3);
        EXPECT_EQ(std::set<std::string>(triple.begin(), triple.end()), closedSet) << "pass " << pass / 3;
        orders.insert(triple);
    }
    // A single order dealt again and again would leave one entry here.
    EXPECT_GT(orders.size(), 1u);
}

// The tube colour of each race.
class TubeColorTest : public ObstaclePlacementTest {
protected:
    // The base set-up comes first, and the race exists before the colours, whose choice depends on
    // its number and settings.
    void SetUp() override {
        ObstaclePlacementTest::SetUp();
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        colors = &CreateObject("ColorManager").AddComponent<ColorManager>();
    }
    RaceManager* race = nullptr;
    ColorManager* colors = nullptr;
};

TEST_F(TubeColorTest, NewCoursesDrawAllFiveFirstRacesUseTheLastOverridesWin) {
    ASSERT_GE(colors->TubeMaterials.size(), 5u);
    EXPECT_TRUE(colors->WaterMaterial && colors->WaterAnimatedMaterial);
    // Race 5 lies beyond the first races, which have a colour rule of their own, so a new course
    // really draws.
    race->RaceNumber(5);
    race->GenerateNewScene = true;
    std::set<int> drawn;
    // With even draws, the chance that a given colour is missing after 200 rounds is 0.8 to the
    // power of 200, far too small to matter without a seed.
    for (int i = 0; i < 200; ++i) {
        colors->Init();
        drawn.insert(colors->CurrentColorIndex);
        // Index and material must change together, or the tube would show another colour than the
        // one reported.
        ASSERT_EQ(colors->TubeMaterial, colors->TubeMaterials[static_cast<std::size_t>(colors->CurrentColorIndex)]);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));

    // A replayed course keeps its stored colour.
    race->GenerateNewScene = false;
    race->RaceSettings.LastSavedColor = 3;
    colors->Init();
    EXPECT_EQ(colors->CurrentColorIndex, 3);

    // Races 0 and 1 take index 4, the last of the five, even with a new course requested, so this
    // rule comes before the draw.
    for (int r : {0, 1}) {
        race->RaceNumber(r);
        race->GenerateNewScene = true;
        colors->Init();
        EXPECT_EQ(colors->CurrentColorIndex, 4) << r;
    }
    colors->OverrideColorIndex(2);
    EXPECT_TRUE(colors->IsColorOverridden());
    // Race 0 would take the last colour, and 6 and 7 would draw one, since a new course is still
    // requested. The override has to beat both rules.
    for (int r : {0, 6, 7}) {
        race->RaceNumber(r);
        colors->Init();
        EXPECT_EQ(colors->CurrentColorIndex, 2) << r;
    }
    // A negative index removes the override, and race 0 falls back to the last colour.
    colors->OverrideColorIndex(-5);
    EXPECT_FALSE(colors->IsColorOverridden());
    race->RaceNumber(0);
    colors->Init();
    EXPECT_EQ(colors->CurrentColorIndex, 4);
}

// A stored index outside the palette (nothing stored yet) gets a drawn colour, not a missing one.
TEST_F(TubeColorTest, AStoredIndexOutsideThePaletteDrawsOne) {
    race->RaceNumber(5);
    // Not a new course, so the stored colour would normally be used. With -1 it cannot serve as an
    // index, and the result must still lie between 0 and 4 and come with a material.
    race->GenerateNewScene = false;
    race->RaceSettings.LastSavedColor = -1;
    colors->Init();
    EXPECT_GE(colors->CurrentColorIndex, 0);
    EXPECT_LT(colors->CurrentColorIndex, 5);
    EXPECT_TRUE(colors->TubeMaterial);
}

}  // namespace
}  // namespace racers_testing
