/*
 * Checks which collider pairs the world reports, when their enter, stay and exit callbacks come,
 * who hears them and in what order. Tests place triggers and bodies by their transforms, step, and
 * read either the log of a Recorder component or the world's own lists of pairs and callbacks. A
 * pair begins with an enter, goes on with a stay for each further step and ends with an exit when
 * the shapes part; switching a collider off ends it silently. Later tests cover contact data,
 * triangle meshes and callback lists read after the world has changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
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
    // Trigger and collision callbacks share this one list, so their order of arrival can be
    // compared as a whole.
    std::vector<std::string> events;
    // Copies taken on enter only: entry i belongs to the i-th CollisionEnter event, and exits add
    // nothing.
    std::vector<Collision> collisions;
    // The throw comes after the event is stored, so the callback still shows in the log.
    bool throwOnEnter = false;
    // Runs inside the callback, which lets a test change the world while the step is still handing
    // out events. Empty means nothing extra happens.
    std::function<void()> onEnter;

    void OnTriggerEnter(Collider& other) override {
        events.push_back("TriggerEnter " + other.gameObject().name());
        if (throwOnEnter) throw std::runtime_error("boom");
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { events.push_back("TriggerStay " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit " + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        // The name is that of the other side's object as the collision reports it, so the text
        // reads like the trigger events.
        events.push_back("CollisionEnter " + c.gameObject()->name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit " + c.gameObject()->name()); }

    // Compares whole strings, event and object name together: asking for "TriggerEnter gate" does
    // not count enters of other objects.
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
        // There is no Rigidbody here, which is what makes the gate static. The box reaches one
        // unit to either side of x.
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
        // Default radius of 0.5. With the gate's half size of 1, the two touch while their centres
        // are at most 1.5 apart on X.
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
    // 0.25 is exact in binary, so x lands precisely on -1.5 and 1.5. That matters because both
    // edge positions are counted: 3 / 0.25 + 1 = 13.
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
    // The ride ends at x = 5, well clear of the gate, so no pair may be left behind after the
    // exit.
    EXPECT_TRUE(physics().CurrentPairs().empty());
}

TEST_F(ContactTest, PairingRules) {
    struct Case {
        const char* name;
        bool aBody, aKinematic, aTrigger;
        bool bBody, bKinematic, bTrigger;
        const char* expected;  // first callback seen by A, or "" for none
    };
    // Two rules show in the table. A trigger pair needs a body on at least one side, and kinematic
    // is enough; a pair of solids needs a dynamic body. Without these nothing is reported, even
    // though the shapes overlap.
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
        // The cases reuse the same place and names, so each needs an empty world.
        ResetWorld();
        auto make = [&](const char* name, bool body, bool kinematic, bool trigger, float x) -> GameObject& {
            GameObject& go = CreateObject(name);
            go.transform().SetPosition(Vector3(x, 0, 0));
            if (body) {
                auto& rb = go.AddComponent<Rigidbody>();
                rb.SetIsKinematic(kinematic);
                // Keeps a dynamic body from falling, so the overlap is the only thing at work.
                rb.SetUseGravity(false);
            }
            go.AddComponent<SphereCollider>().SetIsTrigger(trigger);
            return go;
        };
        GameObject& a = make("a", c.aBody, c.aKinematic, c.aTrigger, 0.0f);
        // Two spheres of radius 0.5 at a distance of 0.8 overlap by 0.2, so they touch from the
        // first step on.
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
    // Being disabled does not stop a receiver from hearing: the same event is expected from it
    // below.
    riderLog.SetEnabled(false);
    // The collider sits on the child while the Rigidbody sits on the parent. One contact must
    // therefore reach receivers on both objects, once each.
    GameObject& child = CreateObject("child", &rider.transform());
    child.AddComponent<SphereCollider>();
    auto& childLog = child.AddComponent<Recorder>();
    rider.transform().SetPosition(Vector3(0, 0, 0));
    StepFixed(1);
    EXPECT_EQ(childLog.events, std::vector<std::string>{"TriggerEnter gate"});
    EXPECT_EQ(riderLog.events, std::vector<std::string>{"TriggerEnter gate"});
}

TEST_F(ContactTest, AReceiverJoiningOrLeavingWhileAPairStaysHearsFromTheNextStep) {
    // Stays heard by nobody are not looked into again until an object's components change: on the
    // collider's own object, on its body's, and when a receiver goes and another comes.
    GameObject& gate = Gate("gate", 0.0f);
    GameObject& carrier = CreateObject("carrier");
    carrier.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& seat = CreateObject("seat", &carrier.transform());
    seat.AddComponent<SphereCollider>();
    // The pair starts in the first of these steps and goes on with no receiver on either side.
    StepFixed(3);
    auto& gateLog = gate.AddComponent<Recorder>();
    StepFixed(1);
    // A stay and not an enter: joining late does not replay the start of the pair. The name is
    // that of the collider's object, "seat", not of the body's object, "carrier".
    EXPECT_EQ(gateLog.events, std::vector<std::string>{"TriggerStay seat"});
    auto& carrierLog = carrier.AddComponent<Recorder>();
    StepFixed(1);
    EXPECT_EQ(carrierLog.events, std::vector<std::string>{"TriggerStay gate"});
    auto& seatLog = seat.AddComponent<Recorder>();
    // One receiver goes and another comes before the same step, so the number of receivers around
    // the pair is unchanged. Noticing the change must not depend on that number.
    Object::Destroy(gateLog);
    StepFixed(1);
    EXPECT_EQ(seatLog.events, std::vector<std::string>{"TriggerStay gate"});
    // The second entry shows that a receiver already listening is not disturbed when others come
    // and go.
    EXPECT_EQ(carrierLog.events, (std::vector<std::string>{"TriggerStay gate", "TriggerStay gate"}));
    StepFixed(1);
    // The gate had a receiver before and lost it. A new one on the same object has to be picked up
    // again.
    auto& laterGateLog = gate.AddComponent<Recorder>();
    StepFixed(1);
    EXPECT_EQ(laterGateLog.events, std::vector<std::string>{"TriggerStay seat"});
}

TEST_F(ContactTest, DisablingEndsPairsWithoutExitAndReEnablingEntersAgain) {
    GameObject& gate = Gate("gate", 0.0f);
    GameObject& rider = Rider("rider", 0.0f);
    auto& log = rider.AddComponent<Recorder>();
    auto& gateLog = gate.AddComponent<Recorder>();
    StepFixed(1);
    ASSERT_EQ(log.Count("TriggerEnter gate"), 1);

    // Only the collider is switched off; the body and the receivers stay in place and could still
    // hear an exit if one were sent.
    rider.GetComponent<SphereCollider>()->SetEnabled(false);
    StepFixed(3);
    EXPECT_EQ(log.Count("TriggerExit gate"), 0);
    EXPECT_EQ(gateLog.Count("TriggerExit rider"), 0);
    // The pair is really gone, not merely silent, which is why enabling the collider again gives
    // an enter and not a stay.
    EXPECT_TRUE(physics().CurrentPairs().empty());

    rider.GetComponent<SphereCollider>()->SetEnabled(true);
    StepFixed(1);
    EXPECT_EQ(log.Count("TriggerEnter gate"), 2);

    // Deactivating the object reports nothing either, and destroying it neither.
    rider.SetActive(false);
    // This step runs while the rider is out of the world, so its return counts as a new pair: the
    // third enter.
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
    // Set before the first step, so the pair never begins and there is no enter to take back.
    physics().IgnoreLayerCollision(8, 9);
    StepFixed(1);
    EXPECT_TRUE(log.events.empty());
    // Passing false lifts the rule. Nothing has moved since the last step, so the overlap must be
    // found again without any motion to prompt it.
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
    // The first gate covers -1 to 1 and the second 2 to 4. The jump from 0 to 3 leaves one and
    // lands in the other within a single step.
    rider.transform().SetPosition(Vector3(3, 0, 0));
    // Drops the enter of the first gate, so the comparison below sees this step's callbacks alone.
    log.events.clear();
    StepFixed(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"TriggerEnter second", "TriggerExit first"}));
}

TEST_F(ContactTest, CallbacksComeInPairOrderWhateverOrderTheContactsArriveIn) {
    // Three riders dealt round three gates, a new deal each step: as many pairs every step, found
    // in an order that changes with the deal. Each kind of callback still comes in pair order (by
    // the colliders' ids), each pair once.
    GameObject* gates[] = {&Gate("g0", 0.0f), &Gate("g1", 10.0f), &Gate("g2", 20.0f)};
    GameObject* riders[] = {&Rider("r0", 0.0f), &Rider("r1", 10.0f), &Rider("r2", 20.0f)};
    // deal[r] is the gate rider r is put on. From {0, 1, 2} to {2, 0, 1} every pair changes, from
    // {1, 2, 0} to {0, 2, 1} rider 1 keeps its gate, and the repeated {0, 2, 1} gives stays alone.
    const int deals[][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}, {0, 2, 1}, {2, 1, 0}, {1, 0, 2}, {0, 1, 2}};
    for (const auto& deal : deals) {
        for (int r = 0; r < 3; ++r) riders[r]->transform().SetPosition(gates[deal[r]]->transform().position());
        StepFixed(1);
        const auto& calls = physics().LastStepCallbacks();
        std::vector<std::pair<int, int>> touching;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto key = std::make_pair(calls[i].a->GetInstanceID(), calls[i].b->GetInstanceID());
            // Order is checked between neighbours of the same type only, since each type starts
            // its own ascending run. The strict comparison also rejects a pair listed twice in a
            // row.
            if (i > 0 && calls[i - 1].type == calls[i].type) {
                const auto before = std::make_pair(calls[i - 1].a->GetInstanceID(), calls[i - 1].b->GetInstanceID());
                EXPECT_LT(before, key) << "callback " << i;
            }
            // Enters and stays together are the pairs touching now; exits name pairs that have
            // just ended.
            if (calls[i].type != PhysicsWorld::CallbackType::TriggerExit) touching.push_back(key);
        }
        std::vector<std::pair<int, int>> dealt;
        for (int r = 0; r < 3; ++r) {
            const int gate = gates[deal[r]]->GetComponent<BoxCollider>()->GetInstanceID();
            const int rider = riders[r]->GetComponent<SphereCollider>()->GetInstanceID();
            // The callback list puts the collider with the lower id first, so the expected pairs
            // are built the same way.
            dealt.emplace_back(std::min(gate, rider), std::max(gate, rider));
        }
        // Enters and stays are ordered separately, so their joined list can be out of order as a
        // whole. Both sides are sorted to compare which pairs there are.
        std::sort(touching.begin(), touching.end());
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(touching, dealt);
    }
}

TEST_F(ContactTest, AColliderAReceiverRemovesHearsNothingMoreOfTheStep) {
    // The rider enters two gates in one step; hearing the first, the first gate's receiver
    // switches a collider off. What it removed hears nothing more, and the rest still does.
    struct Case {
        const char* removed;
        std::vector<std::string> rider, second;
    };
    // The first gate hears the enter before the rider does. Switching off the rider therefore
    // silences even its half of that same pair, while switching off the second gate still lets the
    // rider hear the first.
    const Case cases[] = {
        {"second", {"TriggerEnter first"}, {}},
        {"rider", {}, {}},
    };
    // The world is not reset between cases, so each one is built 20 units further along, out of
    // reach of the earlier objects.
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        GameObject& first = Gate("first", x);
        // This box covers x - 0.5 to x + 1.5 and overlaps the first, so a rider at x enters both
        // in one step.
        GameObject& second = Gate("second", x + 0.5f);
        GameObject& rider = Rider("rider", x);
        auto& firstLog = first.AddComponent<Recorder>();
        auto& secondLog = second.AddComponent<Recorder>();
        auto& riderLog = rider.AddComponent<Recorder>();
        // The cast gives both branches of the conditional the common type Collider*; pointers to
        // two unrelated collider classes would not compile here.
        Collider* removed = std::string(c.removed) == "second" ? static_cast<Collider*>(second.GetComponent<BoxCollider>())
                                                               : rider.GetComponent<SphereCollider>();
        // Captures the pointer by value and runs in the middle of the callbacks, when the step
        // still has events for the removed collider pending.
        firstLog.onEnter = [removed] { removed->SetEnabled(false); };
        StepFixed(1);
        EXPECT_EQ(firstLog.events, std::vector<std::string>{"TriggerEnter rider"});
        EXPECT_EQ(riderLog.events, c.rider);
        EXPECT_EQ(secondLog.events, c.second);
        x += 20.0f;
    }
}

TEST_F(ContactTest, AThrowingHandlerIsLoggedAndOthersStillHear) {
    GameObject& gate = Gate("gate", 0.0f);
    GameObject& rider = Rider("rider", 0.0f);
    auto& first = rider.AddComponent<Recorder>();
    first.throwOnEnter = true;
    // The second receiver is on the same object as the throwing one, so the exception must be
    // caught around each call rather than around the whole object.
    auto& second = rider.AddComponent<Recorder>();
    (void)gate;
    StepFixed(1);
    EXPECT_EQ(second.events, std::vector<std::string>{"TriggerEnter gate"});
    // The logged text joins the component's type, the callback's name and the exception's message.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Recorder.OnTriggerEnter: boom"));
}

TEST_F(ContactTest, CollisionCarriesContactsWithNormalsTowardsTheReceiver) {
    GameObject& ground = CreateObject("ground");
    ground.AddComponent<BoxCollider>().SetSize(Vector3(20, 1, 20));
    auto& groundLog = ground.AddComponent<Recorder>();
    GameObject& ball = CreateObject("ball");
    // The resting height is 0.5 + 0.5 = 1, so the ball starts 0.2 above contact and has to land
    // for the enter to come.
    ball.transform().SetPosition(Vector3(0, 1.2f, 0));
    auto& rb = ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>();
    auto& ballLog = ball.AddComponent<Recorder>();
    StepFixed(60);
    ASSERT_EQ(ballLog.Count("CollisionEnter ground"), 1);
    ASSERT_EQ(groundLog.Count("CollisionEnter ball"), 1);
    // Refers into the recorder's vector, which a later enter could reallocate, so it is read
    // before the world steps again.
    const Collision& hit = ballLog.collisions.front();
    ASSERT_GT(hit.contactCount(), 0);
    // The same contact is seen from both sides: for the ball the normal points up towards it, and
    // for the ground below it points down.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    // The other side as seen by the ball is the ground, which has no Rigidbody. Receivers must
    // expect null here.
    EXPECT_EQ(hit.rigidbody, nullptr);
    const Collision& seen = groundLog.collisions.front();
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(seen.rigidbody, &rb);
    // The impulse is what the receiver gets: the ground pushes the ball upwards.
    EXPECT_GT(hit.impulse.y, 0.0f);

    rb.SetVelocity(Vector3(0, 20, 0));
    // At 20 units per second the ball rises nearly 4 units in these ten steps, far enough for the
    // contact to end.
    StepFixed(10);
    EXPECT_EQ(ballLog.Count("CollisionExit ground"), 1);
}

TEST_F(ContactTest, EachColliderOfABodyReportsItsOwnContacts) {
    GameObject& ground = CreateObject("ground");
    ground.transform().SetPosition(Vector3(2, 0, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(1, 1, 1));  // only under the right child
    GameObject& body = CreateObject("body");
    body.transform().SetPosition(Vector3(0, 1.2f, 0));
    // The body is held up under its right child alone, so without the frozen rotation it would tip
    // and bring the left child down.
    body.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& bodyLog = body.AddComponent<Recorder>();
    GameObject& left = CreateObject("left", &body.transform());
    // At x = -2 there is nothing below this sphere; the box covers only 1.5 to 2.5 on X.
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
    // The ground was created first and has the lower id, so it is a and the child's collider is b.
    EXPECT_EQ(physics().CurrentPairs()[0].b->gameObject().name(), "right");
}

// Bullet's own tree of a solid mesh is made only when its contact generation first meets the mesh:
// a falling ball lands on an unscaled strip as on a scaled one, and a mesh placed inside a body
// (a compound child) gets its tree too.
TEST_F(ContactTest, DynamicBallsLandOnSolidMeshesScaledOrNotAndInABody) {
    CollisionMesh strip;
    strip.vertices = {Vector3(-2, 0, -2), Vector3(2, 0, -2), Vector3(-2, 0, 2), Vector3(2, 0, 2)};
    // Both triangles are wound so that the cross product of their edges points up, towards the
    // falling ball. They share the diagonal x + z = 0.
    strip.indices = {0, 2, 1, 1, 2, 3};
    struct Case {
        const char* name;
        float scale;
        bool inBody;
    };
    for (const Case& c : {Case{"unscaled", 1.0f, false}, Case{"scaled", 2.0f, false}, Case{"in a body", 1.0f, true}}) {
        ResetWorld();
        GameObject& ground = CreateObject("ground");
        ground.transform().SetLocalScale(Vector3(c.scale));
        // A kinematic body holds the mesh in place while still making it part of a body.
        if (c.inBody) ground.AddComponent<Rigidbody>().SetIsKinematic(true);
        ground.AddComponent<MeshCollider>().SetMesh(strip);
        GameObject& ball = CreateObject("ball");
        // This point lies over the second triangle, about 0.71 from the shared diagonal. That is
        // more than the ball's radius, so the ball lands on a face and not on the seam.
        ball.transform().SetPosition(Vector3(0.5f, 2.0f, 0.5f));
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<SphereCollider>();
        auto& log = ball.AddComponent<Recorder>();
        // Two seconds. The ball falls 1.5 units, in about 0.55 s, and then needs time to come to
        // rest at its radius above y = 0.
        StepFixed(100);
        EXPECT_EQ(log.Count("CollisionEnter ground"), 1) << c.name;
        EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.1f) << c.name;
    }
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
    // The sphere's lowest point is at 2.5, far above the strip, so the first step must stay
    // silent.
    rider.transform().SetPosition(Vector3(0, 3, 5));
    auto& log = rider.AddComponent<Recorder>();
    StepFixed(1);
    EXPECT_TRUE(log.events.empty());
    // Centre at 0.4 with radius 0.5 sinks the sphere 0.1 through the flat strip, over the middle
    // of its length.
    rider.transform().SetPosition(Vector3(0, 0.4f, 5));
    StepFixed(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"TriggerEnter tube"});
}

// Colliders that do not move rest in the broadphase; moved, they are seen at the next step, also
// after many quiet steps.
TEST_F(ContactTest, AStaticTriggerMovedOntoARestingRiderEntersAndMovedAwayExits) {
    GameObject& gate = Gate("gate", 10.0f);
    GameObject& rider = Rider("rider", 0.0f);
    auto& log = rider.AddComponent<Recorder>();
    // Twenty steps in which nothing moves, so both colliders have long been at rest when the gate
    // is finally moved.
    StepFixed(20);
    EXPECT_TRUE(log.events.empty());
    // Now the box covers -0.5 to 1.5 and the rider at 0 is inside. It is the static side that
    // moved, while the kinematic rider stands still.
    gate.transform().SetPosition(Vector3(0.5f, 0, 0));
    StepFixed(1);
    EXPECT_EQ(log.events, std::vector<std::string>{"TriggerEnter gate"});
    StepFixed(20);
    // The enter belongs to the step before these, so each of the 20 steps adds exactly one stay.
    EXPECT_EQ(log.Count("TriggerStay gate"), 20);
    gate.transform().SetPosition(Vector3(-10, 0, 0));
    StepFixed(1);
    EXPECT_EQ(log.Count("TriggerExit gate"), 1);
}

// Trigger shapes against a non-convex mesh: touching is a gap of at most 1e-3 between the shape's
// surface and a triangle, however deep the shape sits; a shape off the triangles does not touch.
TEST_F(ContactTest, TriggersTouchMeshTrianglesByTheirSurfaces) {
    enum class Probe { Capsule, Sphere, Box, Hull };
    struct Case {
        const char* name;
        Probe probe;
        float gap;  // from the probe's lowest point down to the strip (negative: sunk in)
        bool touches = true;
        Vector3 at{0.0f, 0.0f, 5.0f};  // where over the strip (y is ignored)
        Vector3 stripScale{1.0f};
        float stripYaw = 0.0f;
        bool stripIsTrigger = false;
        bool body = true;  // the trigger rides a kinematic body
    };
    // One unit outside the strip's edge at x = 2, further than the capsule's radius of 0.4.
    const Vector3 beside(3.0f, 0.0f, 5.0f);
    // With a gap of -0.3 the capsule's axis is 0.1 above the strip. At x = 2.3 the edge is
    // sqrt(0.3 * 0.3 + 0.1 * 0.1) = 0.32 away, within the radius of 0.4, but at 2.45 it is 0.46.
    // Along Z the axis reaches 0.4 from the centre: from 10.5 back to 10.1, near enough, but from
    // 11.3 only to 10.9. The 0.05 gaps are far above the touching tolerance.
    const Case cases[] = {
        {"capsule resting in", Probe::Capsule, -0.1f},
        {"capsule sunk past its axis", Probe::Capsule, -0.6f},
        {"capsule just above", Probe::Capsule, 0.05f, false},
        {"capsule beside the strip", Probe::Capsule, -0.1f, false, beside},
        {"capsule low over the strip's side", Probe::Capsule, -0.3f, true, Vector3(2.3f, 0, 5)},
        {"capsule low past the strip's side", Probe::Capsule, -0.3f, false, Vector3(2.45f, 0, 5)},
        {"capsule's end low over the strip's end", Probe::Capsule, -0.3f, true, Vector3(0, 0, 10.5f)},
        {"capsule's end low past the strip's end", Probe::Capsule, -0.3f, false, Vector3(0, 0, 11.3f)},
        {"capsule over a widened strip", Probe::Capsule, -0.1f, true, beside, Vector3(2, 1, 1)},
        {"capsule past a shortened strip", Probe::Capsule, -0.1f, false, Vector3(0, 0, 5), Vector3(1, 1, 0.4f)},
        {"capsule across a turned strip", Probe::Capsule, -0.1f, true, Vector3(5, 0, 0), Vector3(1.0f), 90.0f},
        {"capsule off a turned strip", Probe::Capsule, -0.1f, false, Vector3(0, 0, 5), Vector3(1.0f), 90.0f},
        {"sphere resting in", Probe::Sphere, -0.05f},
        {"sphere just above", Probe::Sphere, 0.05f, false},
        {"box resting in", Probe::Box, -0.05f},
        {"box just above", Probe::Box, 0.05f, false},
        {"hull resting in", Probe::Hull, -0.05f},
        {"hull just above", Probe::Hull, 0.05f, false},
        {"on a trigger strip", Probe::Capsule, -0.1f, true, Vector3(0, 0, 5), Vector3(1.0f), 0.0f, true},
        {"without a body", Probe::Capsule, -0.1f, false, Vector3(0, 0, 5), Vector3(1.0f), 0.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        GameObject& strip = CreateObject("strip");
        // Scale and yaw are on the object, not in the vertices, so the touch test has to take the
        // mesh's transform into account. Scaled by 0.4 the strip ends at z = 4; yawed by 90
        // degrees it runs along X from 0 to 10.
        strip.transform().SetLocalScale(c.stripScale);
        strip.transform().SetRotation(Quat::Euler(0.0f, c.stripYaw, 0.0f));
        CollisionMesh m;
        m.vertices = {Vector3(-2, 0, 0), Vector3(2, 0, 0), Vector3(-2, 0, 10), Vector3(2, 0, 10)};
        m.indices = {0, 2, 1, 1, 2, 3};
        auto& mesh = strip.AddComponent<MeshCollider>();
        mesh.SetMesh(m);
        mesh.SetIsTrigger(c.stripIsTrigger);
        GameObject& rider = CreateObject("rider");
        // Without the body both sides are static, so no pair is expected although the capsule is
        // sunk into the strip.
        if (c.body) rider.AddComponent<Rigidbody>().SetIsKinematic(true);
        // The trigger is on a child, so its shape follows the body through the hierarchy and the
        // pair still names the child's object.
        GameObject& probe = CreateObject("probe", &rider.transform());
        float lowest = 0.0f;  // below the probe's centre
        switch (c.probe) {
            case Probe::Capsule: {
                auto& capsule = probe.AddComponent<CapsuleCollider>();
                capsule.SetRadius(0.4f);
                capsule.SetHeight(1.6f);
                // Lays the capsule along Z. Its lowest point is therefore one radius below the
                // centre, not half the height of 1.6.
                capsule.SetDirection(2);
                capsule.SetIsTrigger(true);
                lowest = 0.4f;
                break;
            }
            case Probe::Sphere: {
                auto& sphere = probe.AddComponent<SphereCollider>();
                sphere.SetIsTrigger(true);
                lowest = 0.5f;
                break;
            }
            case Probe::Box: {
                auto& box = probe.AddComponent<BoxCollider>();
                box.SetSize(Vector3(1.0f));
                box.SetIsTrigger(true);
                lowest = 0.5f;
                break;
            }
            case Probe::Hull: {
                // A tetrahedron standing on its tip: a single vertex at y = -0.5 reaches down and
                // the flat face is on top, so the hull meets the strip with a point.
                CollisionMesh tetra;
                tetra.vertices = {Vector3(0, -0.5f, 0), Vector3(-0.5f, 0.5f, -0.5f), Vector3(0.5f, 0.5f, -0.5f),
                                  Vector3(0, 0.5f, 0.5f)};
                tetra.indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
                auto& hull = probe.AddComponent<MeshCollider>();
                hull.SetMesh(tetra);
                // Makes the probe a convex hull; the strip it is tested against stays a triangle
                // mesh.
                hull.SetConvex(true);
                hull.SetIsTrigger(true);
                lowest = 0.5f;
                break;
            }
        }
        // Places the lowest point at c.gap above the strip's plane: the capsule resting in has its
        // centre at 0.4 - 0.1 = 0.3.
        rider.transform().SetPosition(Vector3(c.at.x, lowest + c.gap, c.at.z));
        StepFixed(1);
        bool touching = false;
        // The strip's collider was made before the probe's and so is expected as a. The pair must
        // also be marked as a trigger pair, even where the strip itself is solid.
        for (const auto& pair : physics().CurrentPairs())
            touching = touching || (pair.trigger && pair.a.get() == &mesh && pair.b->gameObject().name() == "probe");
        EXPECT_EQ(touching, c.touches);
        // Lifted off, the pair ends; set down again, it starts again.
        rider.transform().SetPosition(Vector3(c.at.x, lowest + 1.0f, c.at.z));
        // The lowest point is now a full unit above the strip, so the list must be empty in every
        // case, whether or not the probe touched before.
        StepFixed(1);
        EXPECT_TRUE(physics().CurrentPairs().empty());
    }
}

TEST_F(ContactTest, LastStepCallbacksAreObservable) {
    Gate("gate", 0.0f);
    Rider("rider", 0.0f);
    StepFixed(1);
    // Neither object has a receiver, yet the callback is listed. The entry stands for the pair, so
    // there is one and not one per side.
    const auto& calls = physics().LastStepCallbacks();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].type, PhysicsWorld::CallbackType::TriggerEnter);
    EXPECT_EQ(calls[0].a->gameObject().name(), "gate");
    EXPECT_EQ(calls[0].b->gameObject().name(), "rider");
    ASSERT_EQ(physics().CurrentPairs().size(), 1u);
    EXPECT_TRUE(physics().CurrentPairs()[0].trigger);
}

TEST_F(ContactTest, LastStepCallbacksAreTheLastStepsWhenAskedLate) {
    // The log is written when asked for: after steps nobody asked about, and after the rider's
    // collider has left the world since the step (its entry gone), it still names the last
    // step's callbacks and colliders.
    struct Case {
        const char* name;
        // Changes the world between the step and the question, which is the moment a list filled
        // on demand could go wrong.
        std::function<void(GameObject&)> afterStep;
    };
    const Case cases[] = {
        {"unchanged", [](GameObject&) {}},
        {"collider disabled", [](GameObject& rider) { rider.GetComponent<SphereCollider>()->SetEnabled(false); }},
        {"object deactivated", [](GameObject& rider) { rider.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& gate = Gate("gate", 0.0f);
        GameObject& rider = Rider("rider", 0.0f);
        // The first step gives the enter and the second the stay, so finding a single stay proves
        // that the earlier step's callback is not carried along.
        StepFixed(2);
        c.afterStep(rider);
        // Asked for the first time here, after the rider may have left the world. The list must
        // come from what the step saw, not from the pairs that exist now.
        const auto& calls = physics().LastStepCallbacks();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].type, PhysicsWorld::CallbackType::TriggerStay);
        // Compares the collider pointers themselves. Disabling or deactivating leaves the
        // components in existence, so GetComponent still finds them.
        EXPECT_EQ(calls[0].a.get(), gate.GetComponent<BoxCollider>());
        EXPECT_EQ(calls[0].b.get(), rider.GetComponent<SphereCollider>());
        // The next case builds at the same place without a world reset, so both objects have to go
        // first or their colliders would add pairs of their own.
        Object::Destroy(gate);
        Object::Destroy(rider);
        StepFrames(1);
    }
}

}  // namespace
}  // namespace engine::physics
