/*
 * Steps bodies through the world's fixed updates and compares velocity, position, rotation and
 * sleep state with values worked out by hand. A test builds its bodies through the fixture, sets
 * them up before the step that should use the settings, steps, and then reads the result from the
 * body and its transform. Time moves only through the step calls, so the number of steps is part
 * of every expected value. The last test runs one scene twice and demands equal results.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/testing/WorldTest.h"

namespace engine::physics {
namespace {

// Step length in seconds that the expected values are built on: 50 steps make one second. It has
// to equal the fixed step the world runs with, or the closed-form results no longer match.
constexpr float kDt = 0.02f;

class BodyTest : public testing::WorldTest {
protected:
    // The position is set before the body is added, so the body starts there. The sphere keeps its
    // default radius of 0.5, which the resting heights below count on. The returned reference
    // belongs to the world's object and must not be used after ResetWorld.
    Rigidbody& Ball(const Vector3& position, float mass = 1.0f) {
        GameObject& go = CreateObject("ball");
        go.transform().SetPosition(position);
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetMass(mass);
        go.AddComponent<SphereCollider>();
        return rb;
    }
    PhysicsWorld& physics() { return world().Service<PhysicsWorld>(); }
};

TEST_F(BodyTest, FreeFallFollowsTheFixedStep) {
    Rigidbody& rb = Ball(Vector3(0, 100, 0));
    Rigidbody& floating = Ball(Vector3(5, 100, 0));
    floating.SetUseGravity(false);
    StepFixed(50);
    // Semi-implicit Euler: v_n = n g dt, y_n = y_0 + g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(rb.velocity().y, -9.81f * 50 * kDt, 1e-4f);
    // With n = 50 the drop is 9.81 * 0.0004 * 1275 = 5.003, against 4.905 for the continuous
    // formula, so the tolerance tells the two apart.
    EXPECT_NEAR(rb.transform().position().y, 100.0f - 9.81f * kDt * kDt * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(floating.transform().position(), Vector3(5, 100, 0));
    EXPECT_EQ(floating.velocity(), Vector3(0.0f));
}

TEST_F(BodyTest, WorldGravityCanChange) {
    physics().SetGravity(Vector3(0, 0, 2));
    Rigidbody& rb = Ball(Vector3(0, 0, 0));
    StepFixed(10);
    // 2 * 10 * 0.02 = 0.4 along Z. The zero on Y below shows that the new vector replaces the
    // default gravity instead of adding to it.
    EXPECT_NEAR(rb.velocity().z, 2.0f * 10 * kDt, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
}

TEST_F(BodyTest, ForceModesChangeVelocityAsDefined) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedDeltaV;
    };
    // A push of 10 on mass 2 gives 0.1, 0.2, 5 and 10 in this order: the first two scale with the
    // step length, and the first and third divide by the mass.
    const Case cases[] = {
        {ForceMode::Force, 2.0f, 10.0f / 2.0f * kDt},
        {ForceMode::Acceleration, 2.0f, 10.0f * kDt},
        {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 2.0f, 10.0f},
    };
    for (const Case& c : cases) {
        // Balls of earlier cases stay in the world, so the mode's number spaces them at least 10
        // apart on X while they move along Z.
        Rigidbody& rb = Ball(Vector3(static_cast<float>(static_cast<int>(c.mode)) * 10.0f, 0, 0), c.mass);
        rb.SetUseGravity(false);
        rb.AddForce(Vector3(0, 0, 10), c.mode);
        // Forces wait for the step.
        EXPECT_EQ(rb.velocity(), Vector3(0.0f));
        StepFixed(1);
        EXPECT_NEAR(rb.velocity().z, c.expectedDeltaV, 1e-5f) << static_cast<int>(c.mode);
        // The position already moves with the new velocity in the same step: 10 * 0.02 = 0.2 for
        // VelocityChange.
        EXPECT_NEAR(rb.transform().position().z, c.expectedDeltaV * kDt, 1e-5f);
        // Continuous forces last one step only.
        StepFixed(1);
        // A force that was not cleared would add its share again, making 0.2 instead of 0.1 for
        // ForceMode::Force.
        EXPECT_NEAR(rb.velocity().z, c.expectedDeltaV, 1e-5f);
    }
}

TEST_F(BodyTest, DragDividesVelocityEachStep) {
    Rigidbody& rb = Ball(Vector3(0.0f));
    rb.SetUseGravity(false);
    rb.SetDrag(2.0f);
    rb.SetVelocity(Vector3(10, 0, 0));
    StepFixed(1);
    // 10 / 1.04 = 9.615. Multiplying by 1 - 0.04 would give 9.6, which the tolerance rejects.
    EXPECT_NEAR(rb.velocity().x, 10.0f / (1.0f + 2.0f * kDt), 1e-4f);
    // A new drag counts from the next step; none leaves the velocity as it is.
    for (const float drag : {0.5f, 0.0f, 2.0f}) {
        rb.SetDrag(drag);
        // Read before the step, because the expected value is relative to the velocity the
        // previous drag left behind.
        const float v = rb.velocity().x;
        StepFixed(1);
        EXPECT_NEAR(rb.velocity().x, v / (1.0f + drag * kDt), 1e-4f) << drag;
    }
}

TEST_F(BodyTest, ConstraintsFreezeWorldAxes) {
    Rigidbody& rb = Ball(Vector3(0, 10, 0));
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb.SetVelocity(Vector3(1, 5, 0));
    StepFixed(10);
    // Unfrozen, the upward velocity of 5 would lift the ball by nearly a unit in these ten steps,
    // gravity included. X stays free and covers 10 * 0.02 = 0.2.
    EXPECT_FLOAT_EQ(rb.transform().position().y, 10.0f);
    EXPECT_NEAR(rb.transform().position().x, 10 * kDt, 1e-5f);
}

TEST_F(BodyTest, KinematicBodyIgnoresForcesAndFollowsItsTransform) {
    Rigidbody& rb = Ball(Vector3(0, 5, 0));
    rb.SetIsKinematic(true);
    rb.AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
    StepFixed(5);
    EXPECT_EQ(rb.transform().position(), Vector3(0, 5, 0));
    // Writing the transform moves a kinematic body, and the step must not put the old pose back
    // over it.
    rb.transform().SetPosition(Vector3(3, 5, 0));
    StepFixed(1);
    EXPECT_EQ(rb.transform().position(), Vector3(3, 5, 0));

    rb.MovePosition(Vector3(4, 5, 0));
    EXPECT_EQ(rb.transform().position(), Vector3(3, 5, 0));  // applied by the step
    StepFixed(1);
    EXPECT_NEAR(rb.transform().position().x, 4.0f, 1e-5f);

    // Back to dynamic: it falls from where it is, with the velocity it is given.
    rb.SetIsKinematic(false);
    rb.SetVelocity(Vector3(0, 1, 0));
    StepFixed(1);
    // 1 - 0.1962 = 0.8038. The push of 100 given while the body was kinematic would show up here
    // if it had been kept.
    EXPECT_NEAR(rb.velocity().y, 1.0f - 9.81f * kDt, 1e-4f);
    EXPECT_NEAR(rb.transform().position().x, 4.0f, 1e-5f);
}

TEST_F(BodyTest, BodyRestsOnAStaticBox) {
    GameObject& ground = CreateObject("ground");
    ground.AddComponent<BoxCollider>().SetSize(Vector3(20, 1, 20));  // top at y = 0.5
    Rigidbody& rb = Ball(Vector3(0, 3, 0));
    // Three seconds: the fall of 2 units takes about 0.64 s, and the rest is time to settle. The
    // centre comes to rest at box top 0.5 plus radius 0.5.
    StepFixed(150);
    EXPECT_NEAR(rb.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyTest, TeleportKeepsVelocityAndMovesTheBody) {
    Rigidbody& rb = Ball(Vector3(0.0f));
    rb.SetUseGravity(false);
    rb.SetVelocity(Vector3(1, 0, 0));
    StepFixed(1);
    rb.SetPosition(Vector3(50, 0, 0));
    StepFixed(1);
    // The first step's 0.02 is dropped by the teleport, and the second step adds its own 0.02 to
    // the new position.
    EXPECT_NEAR(rb.transform().position().x, 50.0f + kDt, 1e-5f);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-6f);
}

TEST_F(BodyTest, AngularVelocityTurnsTheWayTheRuntimeRotates) {
    Rigidbody& rb = Ball(Vector3(0.0f));
    rb.SetUseGravity(false);
    // Any angular drag would slow the turn and leave it short of 90 degrees after the 50 steps.
    rb.SetAngularDrag(0.0f);
    rb.SetAngularVelocity(Vector3(0, Mathf::PI / 2, 0));  // 90 degrees per second about +Y
    StepFixed(50);
    EXPECT_LT(Quat::Angle(rb.transform().rotation(), Quat::AngleAxis(90.0f, Vec::up)), 0.05f);
    // Pins the direction: a turn the other way would leave forward opposite to right, a distance
    // of 2 instead of 0.
    EXPECT_NEAR(glm::length(rb.transform().forward() - Vec::right), 0.0f, 1e-3f);
}

TEST_F(BodyTest, RestingBodySleepsAndWakesOnAPush) {
    GameObject& ground = CreateObject("ground");
    ground.AddComponent<BoxCollider>().SetSize(Vector3(20, 1, 20));
    // Starts at the resting height, so there is no fall or bounce to wait out before the body can
    // fall asleep.
    Rigidbody& rb = Ball(Vector3(0, 1.0f, 0));
    StepFixed(200);
    EXPECT_TRUE(rb.IsSleeping());
    rb.AddForce(Vector3(0, 5, 0), ForceMode::VelocityChange);
    StepFixed(1);
    EXPECT_FALSE(rb.IsSleeping());
    // The waking step already moves the ball, by about (5 - 0.196) * 0.02 = 0.096.
    EXPECT_GT(rb.transform().position().y, 1.0f);
}

// The step writes a body back to its transform and reads the pose back; a trigger on the body's
// object is placed with that pose. Under a parent at the identity or turned and moved, which moves
// again before some steps, the trigger must stay on the body.
TEST_F(BodyTest, TriggerOnAWrittenBackBodyFollowsItUnderAMovingParent) {
    const Quaternion turned = Quat::Euler(Vector3(10, 30, 0));
    for (const bool identityParent : {true, false}) {
        GameObject& holder = CreateObject("holder");
        if (!identityParent) holder.transform().SetPositionAndRotation(Vector3(10, 0, -3), turned);
        GameObject& go = GameObject::Create("ball", holder);
        go.transform().SetLocalPosition(Vector3(1, 50, 2));
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetVelocity(Vector3(2, 0, 1));
        go.AddComponent<SphereCollider>();
        auto& trigger = go.AddComponent<SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(2.0f);
        for (int step = 0; step < 40; ++step) {
            // Moves the parent before steps 3, 10, 17, 24, 31 and 38, leaving runs of undisturbed
            // steps between.
            if (step % 7 == 3) holder.transform().SetPosition(holder.transform().position() + Vector3(0.5f, 0, 0));
            StepFixed(1);
            const Vector3 at = go.transform().position();
            // The bounds of a sphere are centred on the sphere however it is turned, so they give
            // the trigger's placement directly.
            const Vector3 centre = physics().ColliderBounds(trigger).center;
            ASSERT_NEAR(centre.x, at.x, 1e-4f) << identityParent << " at step " << step;
            ASSERT_NEAR(centre.y, at.y, 1e-4f) << identityParent << " at step " << step;
            ASSERT_NEAR(centre.z, at.z, 1e-4f) << identityParent << " at step " << step;
        }
        ResetWorld();
    }
}

TEST_F(BodyTest, SameInputsInAFreshWorldGiveTheSameResult) {
    auto run = [this] {
        GameObject& ground = CreateObject("ground");
        ground.AddComponent<BoxCollider>().SetSize(Vector3(20, 1, 20));
        std::vector<Rigidbody*> balls;
        for (int i = 0; i < 6; ++i) {
            // Neighbours start about 1.14 apart, just clear of touching, and above the ground, so
            // the run includes falling and contacts as well as free flight.
            Rigidbody& rb = Ball(Vector3(0.3f * static_cast<float>(i), 2.0f + 1.1f * static_cast<float>(i), 0.1f * static_cast<float>(i)));
            rb.AddForce(Vector3(1, 0, static_cast<float>(i)), ForceMode::Impulse);
            balls.push_back(&rb);
        }
        StepFrames(120);
        // Results are copied out as values because the ball pointers do not outlive the ResetWorld
        // between the runs.
        std::vector<Vector3> out;
        for (Rigidbody* rb : balls) {
            out.push_back(rb->transform().position());
            out.push_back(rb->velocity());
        }
        return std::make_pair(out, world().ComputeStateHash());
    };
    const auto first = run();
    ResetWorld();
    const auto second = run();
    // Exact comparison on purpose: a tolerance would hide a dependence on leftover state or on
    // ordering.
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

}  // namespace
}  // namespace engine::physics
