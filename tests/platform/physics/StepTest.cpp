// The simulation's world and solver spare Bullet work whose result is known: the predicted contacts'
// pass when no body sweeps, the damping of a velocity it leaves as it is, the gyroscopic term of a
// body that does not turn, a rotation worked out before for the same basis, spin and step, the
// solver when there is nothing to solve, and the calls of a compound body's bounds. Stepped side by
// side with Bullet's own world and solver on the same bodies, every pose, velocity, activation
// state, world inertia and broadphase box must match to the bit, for bodies at rest in rotation,
// spinning, pushed by torques, frozen, damped or not, floating, falling asleep, resting on a floor
// or with no floor at all (steps with no contact), sweeping, of each gyroscopic mode, more of them
// than the kept rotations' slots, with steps of two lengths and rotations set between steps. A
// sphere moved by the pose push is boxed as Bullet's own sphere would be.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/detail/Simulation.h"
#include "tests/platform/physics/BulletWorld.h"

namespace engine::physics::detail {
namespace {

struct Body {
    btVector3 position;
    btQuaternion rotation;
    btVector3 velocity;
    btVector3 spin;
    btVector3 torque;  // applied every step
    btVector3 angularFactor{1, 1, 1};
    btScalar ccd = 0;  // motion threshold
    btScalar linearDamping = 0;
    btScalar angularDamping = 0;
    bool floating = false;  // no gravity
    bool mayRest = false;   // may fall asleep
    int gyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
};

// A world of either kind with a floor and one sphere or box per body description.
template <class WorldType, class SolverType>
struct Scene : physics_testing::BulletWorld<WorldType, SolverType> {
    using physics_testing::BulletWorld<WorldType, SolverType>::world;
    using physics_testing::BulletWorld<WorldType, SolverType>::floor;
    btSphereShape sphere{0.5f};
    btBoxShape box{btVector3(0.3f, 0.6f, 0.9f)};
    btCompoundShape empty{false, 0};
    btCompoundShape offset{false, 1};  // a turned box off its centre
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    Scene(const std::vector<Body>& described, bool withFloor) {
        world.setGravity(btVector3(0, -9.81f, 0));
        if (withFloor) world.addCollisionObject(&floor);
        offset.addChildShape(btTransform(btQuaternion(btVector3(0, 0, 1), 0.3f), btVector3(0.2f, -0.1f, 0.4f)), &box);
        for (std::size_t i = 0; i < described.size(); ++i) {
            const Body& d = described[i];
            btCollisionShape* shape = i % 3 == 0   ? static_cast<btCollisionShape*>(&sphere)
                                      : i % 3 == 1 ? static_cast<btCollisionShape*>(&box)
                                      : i % 6 == 2 ? static_cast<btCollisionShape*>(&empty)
                                                   : static_cast<btCollisionShape*>(&offset);
            btVector3 inertia(0.1f, 0.1f, 0.1f);
            if (shape != &empty) shape->calculateLocalInertia(2.0f, inertia);
            auto body = std::make_unique<btRigidBody>(2.0f, nullptr, shape, inertia);
            body->setWorldTransform(btTransform(d.rotation, d.position));
            body->setLinearVelocity(d.velocity);
            body->setAngularVelocity(d.spin);
            body->setAngularFactor(d.angularFactor);
            body->setCcdMotionThreshold(d.ccd);
            body->setCcdSweptSphereRadius(d.ccd > 0 ? 0.2f : 0.0f);
            body->setDamping(d.linearDamping, d.angularDamping);
            if (!d.mayRest) body->setActivationState(DISABLE_DEACTIVATION);
            body->setFlags((body->getFlags() & ~(BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT |
                                                 BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                                                 BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)) |
                           d.gyroscopic);
            world.addRigidBody(body.get());
            if (d.floating) body->setGravity(btVector3(0, 0, 0));
            bodies.push_back(std::move(body));
        }
    }

    void Step(const std::vector<Body>& described, btScalar step) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (!described[i].torque.isZero()) bodies[i]->applyTorque(described[i].torque);
        world.stepSimulation(step, 1, step);
    }

    // Turns every third body to a new rotation from outside, as a pose push does.
    void Turn(int step) {
        const btQuaternion turn(btVector3(1.0f, 0.5f, 0.25f).normalized(), 0.01f * static_cast<float>(step));
        for (std::size_t i = 0; i < bodies.size(); i += 3) {
            btTransform pose = bodies[i]->getWorldTransform();
            pose.setRotation(turn * pose.getRotation());
            bodies[i]->setWorldTransform(pose);
        }
    }
};

std::uint32_t Bits(btScalar v) { return std::bit_cast<std::uint32_t>(v); }

// Every lane, the unused fourth too.
void ExpectSameBits(const btVector3& a, const btVector3& b, const char* what, std::size_t body, int step) {
    for (int k = 0; k < 4; ++k)
        ASSERT_EQ(Bits(a[k]), Bits(b[k])) << what << " of body " << body << " at step " << step << ", part " << k;
}

void ExpectSamePose(const btTransform& a, const btTransform& b, const char* what, std::size_t body, int step) {
    ExpectSameBits(a.getOrigin(), b.getOrigin(), what, body, step);
    for (int r = 0; r < 3; ++r) ExpectSameBits(a.getBasis()[r], b.getBasis()[r], what, body, step);
}

std::vector<Body> Bodies(bool sweeping) {
    const btQuaternion turned(btVector3(0.2f, 1.0f, -0.4f).normalized(), 0.9f);
    const btQuaternion identity = btQuaternion::getIdentity();
    std::vector<Body> out;
    for (int i = 0; i < 12; ++i) {
        Body b;
        b.position = btVector3(2.0f * static_cast<float>(i), 0.4f + 0.3f * static_cast<float>(i % 4), 0.0f);
        b.rotation = i % 2 ? turned : identity;
        b.velocity = btVector3(0.5f, i % 3 ? 0.0f : 2.0f, -0.25f * static_cast<float>(i % 5));
        switch (i % 6) {
            case 0: break;  // at rest in rotation until the floor turns it
            case 1: b.spin = btVector3(0.0f, 3.0f, -1.0f); break;
            case 2: b.torque = btVector3(0.0f, 0.5f, 0.0f); break;
            case 3: b.spin = btVector3(-0.0f, 0.0f, -0.0f); break;  // zeros of either sign
            case 4: b.angularFactor = btVector3(0, 0, 0); break;
            case 5: b.spin = btVector3(1e-30f, 0.0f, 0.0f); break;
        }
        const btScalar dampings[4][2] = {{0, 0}, {0, 0.05f}, {0.1f, 0.05f}, {0.3f, 0}};
        b.linearDamping = dampings[i % 4][0];
        b.angularDamping = dampings[i % 4][1];
        if (sweeping && i % 4 == 0) {
            b.ccd = 0.01f;
            b.velocity = btVector3(0.0f, -40.0f, 0.0f);
            b.position.setY(3.0f);
        }
        out.push_back(b);
    }
    // A body flying in empty space, never touched: the case the solver spares most.
    Body flyer;
    flyer.position = btVector3(0, 50, 0);
    flyer.rotation = turned;
    flyer.velocity = btVector3(3, 1, 2);
    out.push_back(flyer);
    // Floating still or drifting, damped or not: damping a velocity of zeros changes nothing.
    for (int i = 0; i < 4; ++i) {
        Body floater;
        floater.position = btVector3(-5.0f * static_cast<float>(i + 1), 20, 0);
        floater.rotation = i % 2 ? turned : identity;
        floater.floating = true;
        floater.velocity = i < 2 ? btVector3(0, 0, 0) : btVector3(0, 0, 1);
        floater.spin = i == 3 ? btVector3(0, 0.5f, 0) : btVector3(0, 0, 0);
        floater.linearDamping = i % 2 ? 0.2f : 0.0f;
        floater.angularDamping = 0.05f;
        floater.mayRest = i < 2;
        out.push_back(floater);
    }
    // Many more bodies than the kept rotations have slots, most still in rotation at turns of their
    // own, some spinning: bodies share slots, and a slot's rotation is the answer only for its own.
    for (int i = 0; i < 80; ++i) {
        Body crowd;
        crowd.position = btVector3(3.0f * static_cast<float>(i % 10), 30.0f + 3.0f * static_cast<float>(i / 10), 5.0f);
        crowd.rotation = btQuaternion(btVector3(0.3f, 1.0f, 0.1f * static_cast<float>(i % 3)).normalized(),
                                      0.05f * static_cast<float>(i % 7));
        crowd.floating = i % 2 == 0;
        crowd.velocity = btVector3(0.1f * static_cast<float>(i % 4), 0, 0);
        if (i % 9 == 4) crowd.spin = btVector3(0, 0.2f, 0);
        if (i % 9 == 7) crowd.torque = btVector3(0.1f, 0, 0.2f);
        // Each gyroscopic mode, spinning and still.
        const int modes[4] = {BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY, BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT,
                              BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD, 0};
        crowd.gyroscopic = modes[(i / 9) % 4];
        crowd.mayRest = i % 11 == 0;
        out.push_back(crowd);
    }
    return out;
}

TEST(StepTest, SparedPassesStepAsBulletsOwnToTheBit) {
    for (const auto& [withFloor, sweeping] : {std::pair{true, false}, {true, true}, {false, false}, {false, true}}) {
        const std::vector<Body> described = Bodies(sweeping);
        Scene<btDiscreteDynamicsWorld, btSequentialImpulseConstraintSolver> bullet(described, withFloor);
        Scene<World, Solver> spared(described, withFloor);
        int nothingToSolve = 0;  // steps without a contact manifold: the spared solver's case
        for (int step = 0; step < 240; ++step) {
            // Now and then a longer step, and rotations set from outside.
            const btScalar length = step % 7 == 3 ? 1.0f / 30.0f : 1.0f / 60.0f;
            if (step % 50 == 25) {
                bullet.Turn(step);
                spared.Turn(step);
            }
            bullet.Step(described, length);
            spared.Step(described, length);
            if (spared.dispatcher.getNumManifolds() == 0) ++nothingToSolve;
            for (std::size_t i = 0; i < described.size(); ++i) {
                const btRigidBody& a = *bullet.bodies[i];
                const btRigidBody& b = *spared.bodies[i];
                ExpectSamePose(a.getWorldTransform(), b.getWorldTransform(), "pose", i, step);
                ExpectSamePose(a.getInterpolationWorldTransform(), b.getInterpolationWorldTransform(), "predicted pose",
                               i, step);
                ExpectSameBits(a.getLinearVelocity(), b.getLinearVelocity(), "velocity", i, step);
                ExpectSameBits(a.getAngularVelocity(), b.getAngularVelocity(), "spin", i, step);
                ASSERT_EQ(Bits(a.getHitFraction()), Bits(b.getHitFraction()));
                ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "body " << i << " at step " << step;
                for (int r = 0; r < 3; ++r)
                    ExpectSameBits(a.getInvInertiaTensorWorld()[r], b.getInvInertiaTensorWorld()[r], "inertia", i, step);
                // The box handed to the broadphase, which places the body in its tree.
                ExpectSameBits(a.getBroadphaseHandle()->m_aabbMin, b.getBroadphaseHandle()->m_aabbMin, "box", i, step);
                ExpectSameBits(a.getBroadphaseHandle()->m_aabbMax, b.getBroadphaseHandle()->m_aabbMax, "box", i, step);
            }
        }
        if (!withFloor) {
            EXPECT_GT(nothingToSolve, 0);
        }
    }
}

// A collider's own sphere moved by the pose push gets the box Bullet's sphere gives, grown by the
// contact threshold: radii and scales of every kind, centres with zeros of either sign.
TEST(StepTest, PushedSphereBoxesAsBulletsOwn) {
    Simulation sim;
    const btVector3 centres[] = {{0, 0, 0}, {-0.0f, 0, -0.0f}, {1.5f, -2.25f, 1e6f}, {-3e-38f, 7.0f, -1e-3f}};
    const btScalar radii[] = {0.5f, 0.0f, 1e-7f, 3.3f};
    const btVector3 scales[] = {{1, 1, 1}, {2, 0.5f, 3}, {0.1f, 0.1f, 0.1f}};
    for (const btScalar radius : radii) {
        for (const btVector3& scale : scales) {
            btSphereShape sphere(radius);
            sphere.setLocalScaling(scale);
            btCollisionObject object;
            object.setCollisionShape(&sphere);
            object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            sim.AddObject(object);
            for (const btVector3& centre : centres) {
                const btTransform pose(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), centre);
                object.setWorldTransform(pose);
                sim.UpdateBounds(object);
                btVector3 lo, hi;
                static_cast<const btCollisionShape&>(sphere).getAabb(pose, lo, hi);
                const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
                ExpectSameBits(object.getBroadphaseHandle()->m_aabbMin, lo - grow, "box", 0, 0);
                ExpectSameBits(object.getBroadphaseHandle()->m_aabbMax, hi + grow, "box", 0, 0);
            }
            sim.dynamics.removeCollisionObject(&object);
        }
    }
}

}  // namespace
}  // namespace engine::physics::detail
