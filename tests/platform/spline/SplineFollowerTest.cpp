#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace engine::spline {
namespace {

class SplineFollowerTest : public testing::WorldTest {
protected:
    // A straight spline of `length` metres along +Z from `start`.
    Spline& Straight(const std::string& name, const Vector3& start, float length) {
        GameObject& go = CreateObject(name);
        auto& s = go.AddComponent<Spline>();
        s.SetType(SplineType::Linear);
        s.SetPoints({SplinePoint(start), SplinePoint(start + Vector3(0, 0, length))});
        return s;
    }
    SplineFollower& Follower(Spline& spline, float speed, Direction direction = Direction::Forward) {
        GameObject& go = CreateObject("rider");
        auto& f = go.AddComponent<SplineFollower>();
        f.SetDirection(direction);
        f.SetFollowSpeed(speed);
        f.SetPercent(direction == Direction::Forward ? 0.0 : 1.0);
        f.SetSpline(&spline);
        return f;
    }
};

TEST_F(SplineFollowerTest, MovesAtItsSpeedAlongTheArcInPhysicsSteps) {
    Spline& s = Straight("piece", Vector3(0.0f), 10.0f);
    SplineFollower& f = Follower(s, 5.0f);
    StepFixed(10);  // 0.2 s
    EXPECT_NEAR(f.percent(), 0.1, 1e-7);
    EXPECT_NEAR(f.distance(), 1.0, 1e-6);
    EXPECT_NEAR(glm::length(f.transform().position() - Vector3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(f.transform().forward() - Vector3(0, 0, 1)), 0.0f, 1e-5f);
    // Frame mode moves by the frame delta instead, in Update.
    f.SetUpdateMode(SplineFollower::UpdateMode::Frame);
    StepFixed(10);
    EXPECT_NEAR(f.percent(), 0.1, 1e-7);
    SetFrameTime(0.1f);
    StepFrames(1);
    EXPECT_NEAR(f.percent(), 0.15, 1e-6);
}

TEST_F(SplineFollowerTest, HandOffAtTheEndsIsExactInBothDirections) {
    // Forward on `a`, then Backward on `b` (which runs back towards -Z from its far end), the way
    // a course hands a rider from piece to piece: the overshoot of the step carries over.
    Spline& a = Straight("a", Vector3(0.0f), 10.0f);
    Spline& b = Straight("b", Vector3(0, 0, -7), 7.0f);
    SplineFollower& f = Follower(a, 7.0f);  // 0.14 m per step
    std::vector<double> endPercents;
    int ends = 0;
    auto sub = f.onEndReached.Subscribe([&] {
        ++ends;
        endPercents.push_back(f.percent());
    });
    int steps = 0;
    while (ends == 0 && steps < 1000) {
        StepFixed(1);
        ++steps;
    }
    ASSERT_EQ(ends, 1);
    EXPECT_EQ(endPercents[0], 1.0);  // exactly, not almost
    EXPECT_EQ(steps, 72);            // ceil(10 / 0.14)
    // At the end it stays put and does not report again.
    StepFixed(3);
    EXPECT_EQ(f.percent(), 1.0);
    EXPECT_EQ(ends, 1);

    const double overshoot = steps * 0.14 - 10.0;
    f.SetSpline(&b);
    f.SetDirection(Direction::Backward);
    f.SetPercent(1.0 - overshoot / b.length());
    EXPECT_NEAR(f.distance(), 7.0 - overshoot, 1e-6);
    while (ends == 1 && steps < 1000) {
        StepFixed(1);
        ++steps;
    }
    ASSERT_EQ(ends, 2);
    EXPECT_EQ(endPercents[1], 0.0);
    EXPECT_EQ(f.transform().position(), Vector3(0, 0, -7));
    // Facing the direction of travel on a backward piece.
    EXPECT_NEAR(glm::length(f.transform().forward() - Vector3(0, 0, -1)), 0.0f, 1e-5f);
    // A percent change re-arms the end.
    f.SetPercent(0.5);
    EXPECT_FALSE(f.endReached());
}

// The step listener hears each step before onStep's handlers, the step that reaches the end and
// those after it included; a copy of the follower starts without one, and a cleared one hears no more.
TEST_F(SplineFollowerTest, TheStepListenerHearsEachStepFirst) {
    struct Listener final : SplineFollower::StepListener {
        std::vector<std::string>* log = nullptr;
        void OnFollowerStep() override { log->push_back("listener"); }
    };
    Spline& s = Straight("a", Vector3(0.0f), 1.0f);
    SplineFollower& f = Follower(s, 30.0f);  // 0.6 of the spline a step
    std::vector<std::string> log;
    Listener listener;
    listener.log = &log;
    f.SetStepListener(&listener);
    auto onStep = f.onStep.Subscribe([&] { log.push_back("step " + std::to_string(f.percent())); });
    auto onEnd = f.onEndReached.Subscribe([&] { log.push_back("end"); });
    StepFixed(3);
    EXPECT_EQ(log, (std::vector<std::string>{"listener", "step 0.600000", "listener", "step 1.000000", "end",
                                             "listener", "step 1.000000"}));
    GameObject* copy = Object::Instantiate(f.gameObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<SplineFollower>()->stepListener(), nullptr);
    log.clear();
    f.SetStepListener(nullptr);
    StepFixed(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step 1.000000"}));
}

TEST_F(SplineFollowerTest, PercentIsClampedAndAProbeDoesNotMove) {
    Spline& s = Straight("piece", Vector3(0.0f), 10.0f);
    SplineFollower& f = Follower(s, 5.0f);
    f.SetFollow(false);
    f.SetPercent(1.3);
    EXPECT_EQ(f.percent(), 1.0);
    f.SetPercent(-0.2);
    EXPECT_EQ(f.percent(), 0.0);
    f.SetPercent(0.25);
    EXPECT_NEAR(glm::length(f.transform().position() - Vector3(0, 0, 2.5f)), 0.0f, 1e-5f);
    StepFixed(5);
    EXPECT_EQ(f.percent(), 0.25);
    f.SetDistance(4.0);
    EXPECT_NEAR(f.percent(), 0.4, 1e-12);
}

TEST_F(SplineFollowerTest, OffsetsAndRoll) {
    GameObject& go = CreateObject("rolled");
    auto& s = go.AddComponent<Spline>();
    s.SetType(SplineType::Linear);
    // Up tilted 90 degrees towards +X: the spline is rolled.
    s.SetPoints({SplinePoint(Vector3(0.0f), Vector3(1, 0, 0)), SplinePoint(Vector3(0, 0, 10), Vector3(1, 0, 0))});
    SplineFollower& f = Follower(s, 0.0f);
    f.SetMotionOffset(Vector3(0, 1, 0));  // one unit along the follower's up
    EXPECT_NEAR(glm::length(f.transform().position() - Vector3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(f.transform().up() - Vector3(1, 0, 0)), 0.0f, 1e-5f);
    f.SetApplySplineRoll(false);
    EXPECT_NEAR(glm::length(f.transform().up() - Vector3(0, 1, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(f.transform().position() - Vector3(0, 1, 0)), 0.0f, 1e-5f);
    f.SetRotationOffset(Vector3(0, 90, 0));
    EXPECT_NEAR(glm::length(f.transform().forward() - Vector3(1, 0, 0)), 0.0f, 1e-5f);
    f.SetApplySplineRoll(true);
    EXPECT_NEAR(glm::length(f.transform().up() - Vector3(1, 0, 0)), 0.0f, 1e-5f);
}

// The facing is kept while the sample's axes repeat: along a straight stretch, round a bend and
// back, it stays the one worked out from the sample, bit for bit.
TEST_F(SplineFollowerTest, FacingIsTheSamplesAlongStraightStretchesAndBends) {
    GameObject& go = CreateObject("bend");
    auto& s = go.AddComponent<Spline>();
    s.SetPoints({SplinePoint(Vector3(0.0f)), SplinePoint(Vector3(0, 0, 10)), SplinePoint(Vector3(0, 0, 20)),
                 SplinePoint(Vector3(8, 2, 28)), SplinePoint(Vector3(8, 2, 38))});
    SplineFollower& f = Follower(s, 20.0f);
    for (int step = 0; step < 150 && !f.endReached(); ++step) {
        StepFixed(1);
        const Quaternion expected =
            Quat::LookRotation(f.result().forward, f.result().up) * Quat::Euler(Vector3(0.0f));
        ASSERT_TRUE(Bits::Same(f.rotation(), expected)) << "step " << step;
    }
    // Facing back along the curve.
    f.SetDirection(Direction::Backward);
    EXPECT_TRUE(Bits::Same(f.rotation(), Quat::LookRotation(-f.result().forward, f.result().up) *
                                             Quat::Euler(Vector3(0.0f))));
}

class Probe : public Component, public physics::ITriggerReceiver {
public:
    std::vector<std::string> log;
    SplineFollower* follower = nullptr;
    void FixedUpdate() override { log.push_back("fixed " + std::to_string(follower->percent())); }
    void OnTriggerEnter(physics::Collider& other) override { log.push_back("enter " + other.gameObject().name()); }
};

TEST_F(SplineFollowerTest, MovesAfterPhysicsStepHooksAndBeforeTheSimulation) {
    Spline& s = Straight("piece", Vector3(0.0f), 10.0f);
    GameObject& gate = CreateObject("gate");
    gate.transform().SetPosition(Vector3(0, 0, 2));
    auto& box = gate.AddComponent<physics::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(Vector3(1.0f));
    SplineFollower& f = Follower(s, 50.0f);  // 1 m per step
    f.gameObject().AddComponent<physics::Rigidbody>().SetIsKinematic(true);
    f.gameObject().AddComponent<physics::SphereCollider>().SetRadius(0.1f);
    auto& probe = f.gameObject().AddComponent<Probe>();
    probe.follower = &f;
    StepFixed(2);
    // The hook sees the percent before the step's move; the trigger sees the moved body at once.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"fixed " + std::to_string(0.0), "fixed " + std::to_string(0.1),
                                                   "enter gate"}));
}

TEST_F(SplineFollowerTest, LocalSplinesFollowTheirObjectUnlessUpdatesAreOff) {
    GameObject& go = CreateObject("piece");
    auto& s = go.AddComponent<Spline>();
    s.SetSpace(SplineSpace::Local);
    s.SetType(SplineType::Linear);
    s.SetPoints({SplinePoint(Vector3(0.0f)), SplinePoint(Vector3(0, 0, 10))});
    go.transform().SetPosition(Vector3(5, 0, 0));
    EXPECT_EQ(s.EvaluatePosition(1.0), Vector3(5, 0, 10));
    EXPECT_EQ(s.GetPoint(1).position, Vector3(5, 0, 10));
    EXPECT_EQ(s.GetPoint(1, SplineSpace::Local).position, Vector3(0, 0, 10));
    go.transform().SetEulerAngles(Vector3(0, 90, 0));
    EXPECT_NEAR(glm::length(s.EvaluatePosition(1.0) - Vector3(15, 0, 0)), 0.0f, 1e-4f);

    s.SetAutoUpdate(false);
    go.transform().SetPosition(Vector3(0.0f));
    s.SetPoint(1, SplinePoint(Vector3(0, 0, 20)), SplineSpace::Local);
    EXPECT_NEAR(glm::length(s.EvaluatePosition(1.0) - Vector3(15, 0, 0)), 0.0f, 1e-4f);  // as last built
    EXPECT_NEAR(s.length(), 10.0, 1e-5);
    s.Rebuild();
    EXPECT_NEAR(glm::length(s.EvaluatePosition(1.0) - Vector3(20, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(s.length(), 20.0, 1e-5);
}

TEST_F(SplineFollowerTest, LocalSplinesRebuildOnlyWhenTheirWorldPoseChanged) {
    GameObject& parent = CreateObject("course");
    GameObject& go = CreateObject("piece", &parent.transform());
    auto& s = go.AddComponent<Spline>();
    s.SetSpace(SplineSpace::Local);
    s.SetType(SplineType::Linear);
    s.SetPoints({SplinePoint(Vector3(0.0f)), SplinePoint(Vector3(0, 0, 10))});
    EXPECT_EQ(s.EvaluatePosition(1.0), Vector3(0, 0, 10));
    const std::uint64_t built = s.version();

    CreateObject("bystander").transform().SetPosition(Vector3(1, 2, 3));  // another object moving
    go.transform().SetPosition(Vector3(4, 0, 0));
    go.transform().SetPosition(Vector3(0.0f));  // and back, before any query
    EXPECT_EQ(s.EvaluatePosition(1.0), Vector3(0, 0, 10));
    EXPECT_EQ(s.version(), built);

    parent.transform().SetPosition(Vector3(0, 3, 0));  // an ancestor moves it
    EXPECT_EQ(s.EvaluatePosition(1.0), Vector3(0, 3, 10));
    EXPECT_EQ(s.version(), built + 1);
    EXPECT_EQ(s.EvaluatePosition(0.0), Vector3(0, 3, 0));
    EXPECT_EQ(s.version(), built + 1);

    // A duplicate measures itself where it stands.
    GameObject* copy = Object::Instantiate(go, Vector3(0, 0, 20), Quat::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Spline>()->EvaluatePosition(1.0), Vector3(0, 0, 30));
    EXPECT_EQ(s.EvaluatePosition(1.0), Vector3(0, 3, 10));
}

}  // namespace
}  // namespace engine::spline
