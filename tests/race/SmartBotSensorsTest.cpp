/*
 * Checks what a bot's line and sphere sensors report about boxes placed in a physics world, and
 * how the bot picks one answer out of several sensors. A test adds sensors and boxes through the
 * fixture, refreshes the sensors with one fixed step and an UpdateSensors call, then compares
 * their results with expected objects, hit points and rankings. Sensors belong to sets and sets
 * carry a category, which is what the ranking and within-sight queries ask by. Results live in the
 * sensors between refreshes, so several tests change the world after a refresh and query again
 * without a new one. The last test leaves the manual refresh aside and lets Activate drive it over
 * simulated time.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldTest.h"
#include "race/SmartBotSensorUtils.h"
#include "race/SmartBotSensors.h"
#include "racers/CharRigidController.h"

namespace {

using Category = SmartBotSensorCategory;
using Kind = SmartBotSensors::TriggeredSensorType;

// A bot's sensors at the origin looking along +Z, and boxes to sense.
class SmartBotSensorsTest : public engine::testing::WorldTest {
protected:
    // Sensors from AddSensor look at this layer alone. The mask is built as 1 << 9, so a box on
    // layer 10 shares no bit with it and stays unseen.
    static constexpr int kObstacleLayer = 9;
    static constexpr int kOtherLayer = 10;

    void SetUp() override {
        world().Service<engine::physics::PhysicsWorld>();
        sensors = &CreateObject("Bot").AddComponent<SmartBotSensors>();
    }

    // A sensor of `category` at `origin`, looking along +Z.
    SmartBotSensor& AddSensor(Category category, SmartBotSensorType type, float size,
                              const engine::Vector3& origin = engine::Vector3(0.0f)) {
        // The sensor's object is a child of the bot, so moving the bot carries its sensors along.
        // Hit points already stored in the sensors stay where they were, which the ranking test
        // relies on.
        engine::GameObject& go = CreateObject("Sensor", &sensors->transform());
        go.transform().SetPosition(origin);
        SmartBotSensorSet* set = nullptr;
        // The loop has no early exit, so with several sets of one category the last one wins. A
        // test can therefore call AddSensorSet for a category it already has and direct later
        // AddSensor calls into the new set.
        for (std::size_t i = 0; i < sensors->SensorSets().size(); ++i)
            if (sensors->SensorSets()[i].Category() == category) set = &sensors->SensorSet(i);
        if (!set) set = &sensors->AddSensorSet("", category);
        // The returned reference points into the set. Tests that put several sensors in one set
        // fetch them again through Sensors() after the last add instead of holding on to the
        // earlier references.
        SmartBotSensor& sensor = set->AddSensor();
        sensor.Type = type;
        sensor.Size = size;
        sensor.Transform = &go.transform();
        sensor.LayerMask = 1 << kObstacleLayer;
        return sensor;
    }

    // Boxes are unit cubes, so a face lies half a unit from the centre: a box at z = 6 is hit by a
    // line along +Z at z = 5.5. The expected hit points and distances below follow from this.
    engine::GameObject& AddBox(const engine::Vector3& at, int layer = kObstacleLayer, bool trigger = false) {
        engine::GameObject& go = CreateObject("Box");
        go.transform().SetPosition(at);
        go.SetLayer(layer);
        auto& box = go.AddComponent<engine::physics::BoxCollider>();
        box.SetSize(engine::Vector3(1.0f));
        box.SetIsTrigger(trigger);
        return go;
    }

    // Sensors refreshed against the boxes as they are now.
    void Sense() {
        // The fixed step has to precede the refresh, because the sensors query the physics world
        // and should meet the boxes as the test has just left them. Calling UpdateSensors directly
        // keeps the tests independent of the timed refresh.
        StepFixed(1);
        sensors->UpdateSensors();
    }

    // Points at the component on the bot's object, which the world holds; the fixture does not
    // delete it. SetUp fills it in afresh for each test.
    SmartBotSensors* sensors = nullptr;
};

TEST_F(SmartBotSensorsTest, LineAndSphereSensorsSeeWhatIsInReach) {
    struct Case {
        const char* name;
        SmartBotSensorType type;
        engine::Vector3 box;
        int layer;
        bool trigger;
        bool seen;
    };
    // With a line of 10, the box at z = 12 starts at 11.5 and is out of reach. The box at x = 1.5
    // begins at x = 1, so the line at x = 0 passes it. Its nearest point, (1, 0, 4.5), is about
    // 4.6 from the origin, which a sphere of size 6 covers.
    const Case cases[] = {
        {"ahead in reach", SmartBotSensorType::Line, {0.0f, 0.0f, 5.0f}, kObstacleLayer, false, true},
        {"beyond the length", SmartBotSensorType::Line, {0.0f, 0.0f, 12.0f}, kObstacleLayer, false, false},
        {"a trigger counts", SmartBotSensorType::Line, {0.0f, 0.0f, 5.0f}, kObstacleLayer, true, true},
        {"another layer", SmartBotSensorType::Line, {0.0f, 0.0f, 5.0f}, kOtherLayer, false, false},
        {"beside the line", SmartBotSensorType::Line, {1.5f, 0.0f, 5.0f}, kObstacleLayer, false, false},
        {"beside, inside the sphere", SmartBotSensorType::Sphere, {1.5f, 0.0f, 5.0f}, kObstacleLayer, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no sets, so the category query at the end of the loop body
        // reflects this case's sensor and nothing left from the previous one. The sensor reference
        // from the previous pass is dead from here on.
        sensors->ClearSensorSets();
        SmartBotSensor& sensor = AddSensor(Category::Obstacle, c.type, c.type == SmartBotSensorType::Line ? 10.0f : 6.0f);
        engine::GameObject& box = AddBox(c.box, c.layer, c.trigger);
        Sense();
        EXPECT_EQ(sensor.IsTriggered(), c.seen);
        EXPECT_EQ(sensor.TriggeredObject(), c.seen ? &box : nullptr);
        EXPECT_EQ(SmartBotSensorUtils::IsObstacleWithinSight(*sensors), c.seen);
        // The box stays in the world but is switched off, otherwise it would still be standing in
        // the way of the next case's sensor.
        box.SetActive(false);
    }
}

TEST_F(SmartBotSensorsTest, IgnoredObjectsAreSeenThrough) {
    SmartBotSensor& sensor = AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f);
    engine::GameObject& own = AddBox({0.0f, 0.0f, 2.0f});
    sensors->_ignoredObjects.emplace_back(&own);
    Sense();
    EXPECT_FALSE(sensor.IsTriggered());
    // A sensor that sees nothing reports the zero vector as its hit point, so the point means
    // something only while IsTriggered is true.
    EXPECT_EQ(sensor.IntersectionPoint(), engine::Vector3(0.0f));

    // This box stands behind the ignored one on the same line. Finding it shows that an ignored
    // object is passed over and the search goes on, rather than ending at the first hit.
    engine::GameObject& far = AddBox({0.0f, 0.0f, 6.0f});
    Sense();
    EXPECT_EQ(sensor.TriggeredObject(), &far);
    EXPECT_NEAR(sensor.IntersectionPoint().z, 5.5f, 1e-3f);
}

TEST_F(SmartBotSensorsTest, WaterReportsTheCentreOfItsBounds) {
    SmartBotSensor& sensor = AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f);
    // The tag changes which point is reported: the line enters this box at z = 4.5, but the
    // expected point is the centre at z = 5.
    AddBox({0.0f, 0.0f, 5.0f}).SetTag("poolWater");
    Sense();
    ASSERT_TRUE(sensor.IsTriggered());
    EXPECT_NEAR(engine::Vec::Distance(sensor.IntersectionPoint(), engine::Vector3(0.0f, 0.0f, 5.0f)), 0.0f, 1e-3f);
}

TEST_F(SmartBotSensorsTest, ClosestAndFurthestKeepTheEarlierSensorOnATie) {
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {-1.0f, 0.0f, 0.0f});
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {1.0f, 0.0f, 0.0f});
    const SmartBotSensor& left = sensors->SensorSets().front().Sensors()[0];
    const SmartBotSensor& right = sensors->SensorSets().front().Sensors()[1];
    // Both hits are at z = 3.5 and one unit to the side, about 3.64 from the bot. A later sensor
    // must be strictly nearer or strictly further to replace an earlier one, so left wins both
    // rankings.
    AddBox({-1.0f, 0.0f, 4.0f});
    AddBox({1.0f, 0.0f, 4.0f});
    Sense();
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Closest), &left);
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Furthest), &left);

    // Right now hits at (1, 0, 1.5), about 1.8 away against 3.64 for left. The jump helper still
    // answers left, so it does not simply return the closest sensor.
    engine::GameObject& nearer = AddBox({1.0f, 0.0f, 2.0f});
    Sense();
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Closest), &right);
    EXPECT_EQ(SmartBotSensorUtils::GetTriggeredJumpOpportunity(*sensors), &left);
    EXPECT_EQ(right.TriggeredObject(), &nearer);
}

TEST_F(SmartBotSensorsTest, RankingSkipsBlindSensorsAndMeasuresFromWhereTheBotIsNow) {
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {-2.0f, 0.0f, 0.0f});
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {0.0f, 0.0f, 0.0f});
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {2.0f, 0.0f, 0.0f});
    const auto& set = sensors->SensorSets().front().Sensors();
    AddBox({0.0f, 0.0f, 6.0f});  // the middle sensor's hit, 5.5 from the bot
    AddBox({2.0f, 0.0f, 3.0f});  // the right one's, about 3.2 away
    Sense();
    // The left sensor's line at x = -2 meets neither box. Its hit point is the zero vector,
    // exactly where the bot stands, so a ranking that failed to skip it would give it distance 0
    // and call it the closest.
    ASSERT_FALSE(set[0].IsTriggered());
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Closest), &set[2]);
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Furthest), &set[1]);
    // Any takes the first triggered sensor in set order, here the middle one, even though the
    // right one is nearer.
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Any), &set[1]);

    // Moved past both hits without sensing again: the middle one's is now the nearer.
    sensors->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    // Distances are worked out at query time from the stored hit points. From z = 10 the middle
    // hit at z = 5.5 is 4.5 away and the right one at (2, 0, 2.5) about 7.8, so the two answers
    // swap.
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Closest), &set[1]);
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Furthest), &set[2]);
}

TEST_F(SmartBotSensorsTest, ALoneTriggeredSensorRanksFirstAndEachSenseReplacesTheLast) {
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {-1.0f, 0.0f, 0.0f});
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f, {1.0f, 0.0f, 0.0f});
    const SmartBotSensor& left = sensors->SensorSets().front().Sensors()[0];
    const SmartBotSensor& right = sensors->SensorSets().front().Sensors()[1];
    engine::GameObject& far = AddBox({1.0f, 0.0f, 6.0f});
    Sense();
    // With one sensor triggered, both rankings must return it. Left comes first in the set but
    // holds no hit, so it must not serve as the starting candidate.
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Closest), &right);
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Furthest), &right);
    EXPECT_NEAR(right.IntersectionPoint().z, 5.5f, 1e-3f);

    // The hit moves to another object and another sensor; the one that no longer sees it forgets.
    far.SetActive(false);
    engine::GameObject& near = AddBox({-1.0f, 0.0f, 3.0f});
    Sense();
    // A refresh that finds nothing clears the earlier hit, so right does not go on reporting the
    // box that was switched off.
    EXPECT_FALSE(right.IsTriggered());
    EXPECT_EQ(left.TriggeredObject(), &near);
    EXPECT_NEAR(left.IntersectionPoint().z, 2.5f, 1e-3f);
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Jump, Kind::Furthest), &left);
}

TEST_F(SmartBotSensorsTest, TheRankedObjectIsTheRankedSensorsWithoutRankingOneObject) {
    for (const float x : {-1.0f, 0.0f, 1.0f})
        AddSensor(Category::Player, SmartBotSensorType::Line, 10.0f, {x, 0.0f, 0.0f});
    const auto& set = sensors->SensorSets().front().Sensors();
    // Whatever the sensors see, the object is the one the ranked sensor holds.
    auto expectRankedObject = [&](const char* what) {
        SCOPED_TRACE(what);
        for (const Kind kind : {Kind::Closest, Kind::Furthest, Kind::Any}) {
            const SmartBotSensor* ranked = sensors->GetTriggeredSensor(Category::Player, kind);
            const SmartBotSensor* onObject = sensors->GetTriggeredSensorOnRankedObject(Category::Player, kind);
            // ASSERT_EQ leaves only this lambda, not the whole test. It also guards the
            // dereference below: once it passes, a non-null ranked sensor means onObject is
            // non-null too.
            ASSERT_EQ(ranked == nullptr, onObject == nullptr);
            if (ranked) {
                EXPECT_EQ(onObject->TriggeredObject(), ranked->TriggeredObject());
            }
        }
    };
    Sense();
    expectRankedObject("nothing seen");

    engine::GameObject& wall = AddBox({0.0f, 0.0f, 6.0f});
    // At 4 units wide the wall spans x from -2 to 2, so all three lines hit it at z = 5.5.
    wall.GetComponent<engine::physics::BoxCollider>()->SetSize(engine::Vector3(4.0f, 1.0f, 1.0f));
    Sense();
    expectRankedObject("one object for all");
    // The middle sensor is the closest one here, at 5.5 against about 5.59 for its neighbours, yet
    // the first sensor comes back. This query promises a sensor holding the ranked object, not the
    // ranked sensor itself, so callers should rely only on its TriggeredObject.
    EXPECT_EQ(sensors->GetTriggeredSensorOnRankedObject(Category::Player, Kind::Closest), &set[0]);

    engine::GameObject& nearer = AddBox({1.0f, 0.0f, 3.0f});
    Sense();
    expectRankedObject("a nearer object for the last");
    const auto objectOf = [&](Kind kind) {
        return sensors->GetTriggeredSensorOnRankedObject(Category::Player, kind)->TriggeredObject();
    };
    // The last sensor now hits at (1, 0, 2.5), about 2.7 away, while the first two still hold the
    // wall. Closest and Furthest therefore name different objects.
    EXPECT_EQ(objectOf(Kind::Closest), &nearer);
    EXPECT_EQ(objectOf(Kind::Furthest), &wall);

    engine::Object::Destroy(nearer);  // dies between senses: the others still hold the wall
    StepFrames(1);
    expectRankedObject("the nearer one dead");
    EXPECT_EQ(sensors->GetTriggeredSensorOnRankedObject(Category::Player, Kind::Closest), &set[0]);
}

TEST_F(SmartBotSensorsTest, TheTriggeredBodyFollowsTheObjectAndItsComponents) {
    SmartBotSensor& sensor = AddSensor(Category::Player, SmartBotSensorType::Line, 10.0f);
    engine::GameObject& first = AddBox({0.0f, 0.0f, 6.0f});
    Sense();
    // Finding no controller must not be remembered as a final answer: the one added next is
    // reported without another refresh.
    EXPECT_EQ(sensor.TriggeredBody(), nullptr);
    auto& late = first.AddComponent<Controller::CharRigidController>();  // after a look found none
    EXPECT_EQ(sensor.TriggeredBody(), &late);
    // A second controller on the same object does not displace the first. It is reported only once
    // the first has been destroyed, again without a refresh in between.
    auto& second = first.AddComponent<Controller::CharRigidController>();
    Sense();  // the same object again
    EXPECT_EQ(sensor.TriggeredBody(), &late);
    engine::Object::Destroy(late);
    StepFrames(1);
    EXPECT_EQ(sensor.TriggeredBody(), &second);

    // This box hides the first one, with its face at z = 2.5 instead of 5.5. The body must change
    // together with the object, although the old object and its controller are still alive.
    engine::GameObject& nearer = AddBox({0.0f, 0.0f, 3.0f});
    auto& nearerBody = nearer.AddComponent<Controller::CharRigidController>();
    Sense();
    EXPECT_EQ(sensor.TriggeredObject(), &nearer);
    EXPECT_EQ(sensor.TriggeredBody(), &nearerBody);
}

TEST_F(SmartBotSensorsTest, ADestroyedTargetIsForgottenAndANewOneTakesItsPlace) {
    SmartBotSensor& sensor = AddSensor(Category::Player, SmartBotSensorType::Line, 10.0f);
    engine::GameObject& first = AddBox({0.0f, 0.0f, 6.0f});
    first.AddComponent<Controller::CharRigidController>();
    Sense();
    ASSERT_NE(sensor.TriggeredBody(), nullptr);
    engine::Object::Destroy(first);
    // One frame runs so that the destruction has taken effect, but no refresh does. The sensor
    // must notice by itself that its target is gone.
    StepFrames(1);
    EXPECT_FALSE(sensor.IsTriggered()) << "gone before the next sense";
    EXPECT_EQ(sensor.TriggeredBody(), nullptr);
    EXPECT_FALSE(SmartBotSensorUtils::IsPlayerWithinSight(*sensors));
    // The first pass goes from a dead target to no target, the second from no target to no target;
    // both must leave the same empty state.
    for (int i = 0; i < 2; ++i) {  // seeing nothing, then nothing again
        Sense();
        EXPECT_FALSE(sensor.IsTriggered());
        EXPECT_EQ(sensor.TriggeredBody(), nullptr);
        EXPECT_EQ(sensor.IntersectionPoint(), engine::Vector3(0.0f));
    }
    engine::GameObject& second = AddBox({0.0f, 0.0f, 4.0f});
    auto& body = second.AddComponent<Controller::CharRigidController>();
    Sense();
    EXPECT_EQ(sensor.TriggeredObject(), &second);
    EXPECT_EQ(sensor.TriggeredBody(), &body);
    EXPECT_NEAR(sensor.IntersectionPoint().z, 3.5f, 1e-3f);
}

TEST_F(SmartBotSensorsTest, AnswersHoldAcrossDeathsBetweenSensesAndSetsAddedOrCleared) {
    AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f, {-1.0f, 0.0f, 0.0f});
    AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f, {1.0f, 0.0f, 0.0f});
    // These pointers are compared again after another set has been added, so the first set's
    // sensors must keep their addresses when that happens. They are not used after
    // ClearSensorSets.
    const SmartBotSensor* left = &sensors->SensorSets().front().Sensors()[0];
    const SmartBotSensor* right = &sensors->SensorSets().front().Sensors()[1];
    engine::GameObject& first = AddBox({-1.0f, 0.0f, 3.0f});
    engine::GameObject& second = AddBox({1.0f, 0.0f, 5.0f});
    Sense();
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Obstacle, Kind::Any), left);

    // A later set of the same category (the fixture adds to the last one) changes no answer.
    sensors->AddSensorSet("later", Category::Obstacle);
    AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f, {-1.0f, 0.0f, 0.0f});
    AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f, {1.0f, 0.0f, 0.0f});
    Sense();
    ASSERT_EQ(sensors->SensorSets().size(), 2u);
    EXPECT_TRUE(sensors->SensorSets()[1].Sensors()[0].IsTriggered());
    // When two sets share a category, queries by category answer from the first, even though the
    // second set's sensors are refreshed and triggered too.
    EXPECT_EQ(sensors->GetSensorsCategory(Category::Obstacle), &sensors->SensorSets().front().Sensors());
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Obstacle, Kind::Any), left);

    // Targets destroyed between senses are forgotten at once, one sensor after the other.
    engine::Object::Destroy(first);
    StepFrames(1);
    // Left was the answer until its target died. The query moves on to the next sensor that still
    // has a live target, with no refresh in between.
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Obstacle, Kind::Any), right);
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Obstacle, Kind::Closest), right);
    engine::Object::Destroy(second);
    StepFrames(1);
    EXPECT_FALSE(SmartBotSensorUtils::IsObstacleWithinSight(*sensors));
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Obstacle, Kind::Furthest), nullptr);

    // Cleared and refilled: the new set's sensors see nothing until they sense.
    engine::GameObject& third = AddBox({-1.0f, 0.0f, 4.0f});
    Sense();
    ASSERT_TRUE(SmartBotSensorUtils::IsObstacleWithinSight(*sensors));
    sensors->ClearSensorSets();
    // The Jump set goes in first, so the Obstacle set now sits at index 1 instead of 0. A category
    // lookup that held on to the old position would land on the wrong set.
    AddSensor(Category::Jump, SmartBotSensorType::Line, 10.0f);
    AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f, {-1.0f, 0.0f, 0.0f});
    const SmartBotSensor* again = &sensors->SensorSets()[1].Sensors()[0];
    EXPECT_FALSE(SmartBotSensorUtils::IsObstacleWithinSight(*sensors));
    Sense();
    EXPECT_EQ(sensors->GetTriggeredSensor(Category::Obstacle, Kind::Any), again);
    EXPECT_EQ(again->TriggeredObject(), &third);
}

TEST_F(SmartBotSensorsTest, AMissingSetIsLoggedAndAnswersNothing) {
    // Only an Obstacle set exists, so the Player and Opponent queries find no set. They must log
    // an error and answer false or null instead of failing.
    AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f);
    EXPECT_FALSE(SmartBotSensorUtils::IsPlayerWithinSight(*sensors));
    EXPECT_EQ(SmartBotSensorUtils::GetTriggeredPlayer(*sensors), nullptr);
    EXPECT_EQ(sensors->GetSensorsCategory(Category::Opponent), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Sensor set for category Player not found"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Sensor set for category Opponent not found"));
}

TEST_F(SmartBotSensorsTest, LandSensorsWorkOnlyInTheAir) {
    SmartBotSensor& ahead = AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f);
    SmartBotSensor& land = AddSensor(Category::Land, SmartBotSensorType::Line, 10.0f);
    AddBox({0.0f, 0.0f, 5.0f});
    // Both sensors share origin, length and box, so the land sensor's answer depends on the state
    // flag alone: with true it stays blind, with false it sees the box.
    sensors->SetSensorsState(true);
    Sense();
    EXPECT_TRUE(ahead.IsTriggered());
    EXPECT_FALSE(land.IsTriggered());

    // An inactive sensor keeps its last result.
    sensors->SetSensorsState(false);
    Sense();
    EXPECT_TRUE(ahead.IsTriggered());
    EXPECT_TRUE(land.IsTriggered());
    EXPECT_TRUE(SmartBotSensorUtils::IsLandOpportunityWithinSight(*sensors));
}

TEST_F(SmartBotSensorsTest, ActiveSensorsRefreshThreeTimesASecond) {
    SetFrameTime(0.02f);
    SmartBotSensor& sensor = AddSensor(Category::Obstacle, SmartBotSensorType::Line, 10.0f);
    engine::GameObject& box = AddBox({0.0f, 0.0f, 5.0f});
    StepFixed(1);
    sensors->Activate(true);
    // No refresh was requested by hand, so Activate(true) itself must sense at once instead of
    // waiting for the first interval.
    ASSERT_TRUE(sensor.IsTriggered());
    box.transform().SetPosition({0.0f, 0.0f, 50.0f});
    // Ten frames of 0.02 s end before the next refresh, so the sensor still holds the old hit
    // although the box is now far beyond its 10 units. The next ten bring the total to 0.4 s, past
    // a third of a second, and the hit is dropped.
    StepSeconds(0.2);
    EXPECT_TRUE(sensor.IsTriggered()) << "refreshed before a third of a second passed";
    StepSeconds(0.2);
    EXPECT_FALSE(sensor.IsTriggered());

    sensors->Activate(false);
    box.transform().SetPosition({0.0f, 0.0f, 5.0f});
    // A full second would hold about three refreshes, enough to find the box back in reach if
    // deactivating had not stopped them.
    StepSeconds(1.0);
    EXPECT_FALSE(sensor.IsTriggered()) << "inactive sensors do not refresh";
}

}  // namespace
