#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ICollisionReceiver.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/testing/WorldTest.h"

namespace engine::physics {
namespace {

// Records every callback as "<event> <other object>".
class Recorder : public Component, public ITriggerReceiver, public ICollisionReceiver {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    bool throwOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        events.push_back("TriggerEnter " + other.gameObject().name());
        if (throwOnEnter) throw std::runtime_error("boom");
    }
    void OnTriggerStay(Collider& other) override { events.push_back("TriggerStay " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit " + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("CollisionEnter " + c.gameObject()->name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit " + c.gameObject()->name()); }

    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

class ContactTest : public testing::WorldTest {
protected:
    // A static trigger box of size 2 centred at `x` on the X axis.
    GameObject& Gate(const std::string& name, float x) {
        GameObject& go = CreateObject(name);
        go.transform().SetPosition(Vector3(x, 0, 0));
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize(Vector3(2.0f));
        box.SetIsTrigger(true);
        return go;
    }
    // A kinematic body with a sphere of radius 0.5, moved by its transform.
    GameObject& Rider(const std::string& name, float x) {
        GameObject& go = CreateObject(name);
        go.transform().SetPosition(Vector3(x, 0, 0));
        go.AddComponent<Rigidbody>().SetIsKinematic(true);
        go.AddComponent<SphereCollider>();
        return go;
    }
    PhysicsWorld& physics() { return world().Service<PhysicsWorld>(); }
};

TEST_F(ContactTest, KinematicBodyPassingAStaticTriggerEntersStaysAndExitsOnce) {
    GameObject& gate = Gate("gate", 0.0f);
    GameObject& rider = Rider("rider", -5.0f);
    auto& gateLog = gate.AddComponent<Recorder>();
    auto& riderLog = rider.AddComponent<Recorder>();
    for (float x = -5.0f; x <= 5.0f; x += 0.25f) {
        rider.transform().SetPosition(Vector3(x, 0, 0));
        StepFixed(1);
    }
    EXPECT_EQ(riderLog.Count("TriggerEnter gate"), 1);
    EXPECT_EQ(riderLog.Count("TriggerExit gate"), 1);
    EXPECT_EQ(gateLog.Count("TriggerEnter rider"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit rider"), 1);
    // Touching counts: |x| <= 1.5 (radius 0.5 + half size 1) is 13 positions, one enter and 12 stays.
    EXPECT_EQ(riderLog.Count("TriggerStay gate"), 12);
    EXPECT_EQ(riderLog.events.front(), "TriggerEnter gate");
    EXPECT_EQ(riderLog.events.back(), "TriggerExit gate");
    EXPECT_TRUE(physics().CurrentPairs().empty());
}

TEST_F(ContactTest, PairingRules) {
    struct Case {
        const char* name;
        bool aBody, aKinematic, aTrigger;
        bool bBody, bKinematic, bTrigger;
        const char* expected;  // first callback seen by A, or "" for none
    };
    const Case cases[] = {
        {"static trigger vs static solid", false, false, true, false, false, false, ""},
        {"kinematic solid vs static trigger", true, true, false, false, false, true, "TriggerEnter b"},
        {"kinematic trigger vs kinematic trigger", true, true, true, true, true, true, "TriggerEnter b"},
        {"kinematic solid vs static solid", true, true, false, false, false, false, ""},
        {"kinematic solid vs kinematic solid", true, true, false, true, true, false, ""},
        {"dynamic solid vs static solid", true, false, false, false, false, false, "CollisionEnter b"},
        {"dynamic solid vs kinematic solid", true, false, false, true, true, false, "CollisionEnter b"},
    };
    for (const Case& c : cases) {
        ResetWorld();
        auto make = [&](const char* name, bool body, bool kinematic, bool trigger, float x) -> GameObject& {
            GameObject& go = CreateObject(name);
            go.transform().SetPosition(Vector3(x, 0, 0));
            if (body) {
                auto& rb = go.AddComponent<Rigidbody>();
                rb.SetIsKinematic(kinematic);
                rb.SetUseGravity(false);
            }
            go.AddComponent<SphereCollider>().SetIsTrigger(trigger);
            return go;
        };
        GameObject& a = make("a", c.aBody, c.aKinematic, c.aTrigger, 0.0f);
        make("b", c.bBody, c.bKinematic, c.bTrigger, 0.8f);
        auto& log = a.AddComponent<Recorder>();
        StepFixed(1);
        if (std::string(c.expected).empty())
            EXPECT_TRUE(log.events.empty()) << c.name;
        else
            EXPECT_EQ(log.events.empty() ? std::string() : log.events.front(), c.expected) << c.name;
    }
}

TEST_F(ContactTest, CallbacksReachTheBodyObjectAndDisabledComponents) {
    Gate("gate", 0.0f);
    GameObject& rider = CreateObject("rider");
    rider.transform().SetPosition(Vector3(-5, 0, 0));
    rider.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& riderLog = rider.AddComponent<Recorder>();
    riderLog.SetEnabled(false);
    GameObject& child = CreateObject("child", &rider.transform());
    child.AddComponent<SphereCollider>();
    auto& childLog = child.AddComponent<Recorder>();
    rider.transform().SetPosition(Vector3(0, 0, 0));
    StepFixed(1);
    EXPECT_EQ(childLog.events, std::vector<std::string>{"TriggerEnter gate"});
    EXPECT_EQ(riderLog.events, std::vector<std::string>{"TriggerEnter gate"});
}

TEST_F(ContactTest, DisablingEndsPairsWithoutExitAndReEnablingEntersAgain) {
    GameObject& gate = Gate("gate", 0.0f);
    GameObject& rider = Rider("rider", 0.0f);
    auto& log = rider.AddComponent<Recorder>();
    auto& gateLog = gate.AddComponent<Recorder>();
    StepFixed(1);
    ASSERT_EQ(log.Count("TriggerEnter gate"), 1);

    rider.GetComponent<SphereCollider>()->SetEnabled(false);
    StepFixed(3);
    EXPECT_EQ(log.Count("TriggerExit gate"), 0);
    EXPECT_EQ(gateLog.Count("TriggerExit rider"), 0);
    EXPECT_TRUE(physics().CurrentPairs().empty());

    rider.GetComponent<SphereCollider>()->SetEnabled(true);
    StepFixed(1);
    EXPECT_EQ(log.Count("TriggerEnter gate"), 2);

    // Deactivating the object reports nothing either, and destroying it neither.
    rider.SetActive(false);
    StepFixed(1);
    rider.SetActive(true);
    StepFixed(1);
    EXPECT_EQ(log.Count("TriggerEnter gate"), 3);
    Object::Destroy(rider);
    StepFrames(2);
    EXPECT_EQ(gateLog.Count("TriggerExit rider"), 0);
    EXPECT_TRUE(physics().CurrentPairs().empty());
}

TEST_F(ContactTest, IgnoredLayersDoNotPair) {
    GameObject& gate = Gate("gate", 0.0f);
    gate.SetLayer(8);
    GameObject& rider = Rider("rider", 0.0f);
    rider.SetLayer(9);
    auto& log = rider.AddComponent<Recorder>();
    physics().IgnoreLayerCollision(8, 9);
    StepFixed(1);
    EXPECT_TRUE(log.events.empty());
    physics().IgnoreLayerCollision(8, 9, false);
    StepFixed(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"TriggerEnter gate"});
}

TEST_F(ContactTest, ExitsComeAfterEntersOfTheSameStep) {
    // Moving from one gate into the next in one step: the enter of the second is heard before
    // the exit of the first, so the rider is never "on nothing".
    Gate("first", 0.0f);
    Gate("second", 3.0f);
    GameObject& rider = Rider("rider", 0.0f);
    auto& log = rider.AddComponent<Recorder>();
    StepFixed(1);
    rider.transform().SetPosition(Vector3(3, 0, 0));
    log.events.clear();
    StepFixed(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"TriggerEnter second", "TriggerExit first"}));
}

TEST_F(ContactTest, AThrowingHandlerIsLoggedAndOthersStillHear) {
    GameObject& gate = Gate("gate", 0.0f);
    GameObject& rider = Rider("rider", 0.0f);
    auto& first = rider.AddComponent<Recorder>();
    first.throwOnEnter = true;
    auto& second = rider.AddComponent<Recorder>();
    (void)gate;
    StepFixed(1);
    EXPECT_EQ(second.events, std::vector<std::string>{"TriggerEnter gate"});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Recorder.OnTriggerEnter: boom"));
}

TEST_F(ContactTest, CollisionCarriesContactsWithNormalsTowardsTheReceiver) {
    GameObject& ground = CreateObject("ground");
    ground.AddComponent<BoxCollider>().SetSize(Vector3(20, 1, 20));
    auto& groundLog = ground.AddComponent<Recorder>();
    GameObject& ball = CreateObject("ball");
    ball.transform().SetPosition(Vector3(0, 1.2f, 0));
    auto& rb = ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>();
    auto& ballLog = ball.AddComponent<Recorder>();
    StepFixed(60);
    ASSERT_EQ(ballLog.Count("CollisionEnter ground"), 1);
    ASSERT_EQ(groundLog.Count("CollisionEnter ball"), 1);
    const Collision& hit = ballLog.collisions.front();
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    const Collision& seen = groundLog.collisions.front();
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(seen.rigidbody, &rb);
    EXPECT_GT(hit.impulse.y, 0.0f);

    rb.SetVelocity(Vector3(0, 20, 0));
    StepFixed(10);
    EXPECT_EQ(ballLog.Count("CollisionExit ground"), 1);
}

TEST_F(ContactTest, EachColliderOfABodyReportsItsOwnContacts) {
    GameObject& ground = CreateObject("ground");
    ground.transform().SetPosition(Vector3(2, 0, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(1, 1, 1));  // only under the right child
    GameObject& body = CreateObject("body");
    body.transform().SetPosition(Vector3(0, 1.2f, 0));
    body.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& bodyLog = body.AddComponent<Recorder>();
    GameObject& left = CreateObject("left", &body.transform());
    left.transform().SetLocalPosition(Vector3(-2, 0, 0));
    left.AddComponent<SphereCollider>();
    auto& leftLog = left.AddComponent<Recorder>();
    GameObject& right = CreateObject("right", &body.transform());
    right.transform().SetLocalPosition(Vector3(2, 0, 0));
    right.AddComponent<SphereCollider>();
    auto& rightLog = right.AddComponent<Recorder>();
    StepFixed(40);
    EXPECT_EQ(rightLog.Count("CollisionEnter ground"), 1);
    EXPECT_EQ(leftLog.Count("CollisionEnter ground"), 0);
    EXPECT_EQ(bodyLog.Count("CollisionEnter ground"), 1);  // through the right child
    ASSERT_EQ(physics().CurrentPairs().size(), 1u);
    EXPECT_EQ(physics().CurrentPairs()[0].b->gameObject().name(), "right");
}

TEST_F(ContactTest, TubeMeshTriggerSeesAKinematicRiderOnItsWall) {
    // A flat strip of two triangles as a non-convex trigger, tagged like a course piece.
    GameObject& tube = CreateObject("tube");
    tube.SetTag("tube");
    CollisionMesh strip;
    strip.vertices = {Vector3(-2, 0, 0), Vector3(2, 0, 0), Vector3(-2, 0, 10), Vector3(2, 0, 10)};
    strip.indices = {0, 2, 1, 1, 2, 3};
    auto& mesh = tube.AddComponent<MeshCollider>();
    mesh.SetMesh(strip);
    mesh.SetIsTrigger(true);
    GameObject& rider = Rider("rider", 0.0f);
    rider.transform().SetPosition(Vector3(0, 3, 5));
    auto& log = rider.AddComponent<Recorder>();
    StepFixed(1);
    EXPECT_TRUE(log.events.empty());
    rider.transform().SetPosition(Vector3(0, 0.4f, 5));
    StepFixed(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"TriggerEnter tube"});
}

TEST_F(ContactTest, LastStepCallbacksAreObservable) {
    Gate("gate", 0.0f);
    Rider("rider", 0.0f);
    StepFixed(1);
    const auto& calls = physics().LastStepCallbacks();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, PhysicsWorld::CallbackType::TriggerEnter);
    EXPECT_EQ(calls[0].a->gameObject().name(), "gate");
    EXPECT_EQ(calls[0].b->gameObject().name(), "rider");
    ASSERT_EQ(physics().CurrentPairs().size(), 1u);
    EXPECT_TRUE(physics().CurrentPairs()[0].trigger);
}

}  // namespace
}  // namespace engine::physics
