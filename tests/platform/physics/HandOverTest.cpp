// A step's hand-over skips Bullet's setters of activation, damping and gravity where the body
// already holds what they would set. Bodies handed over both ways, through Bullet's setters at
// every step and through the skipping ones, must keep the same state to the bit: poses,
// velocities, activation states and timers, damping, and the acceleration and force of gravity,
// across changes of damping, gravity and mass, bodies that fall asleep, and every activation state.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/Entries.h"
#include "platform/physics/detail/PoseSync.h"
#include "tests/platform/physics/BulletWorld.h"

namespace engine::physics::detail {
namespace {

std::uint32_t Bits(btScalar v) { return std::bit_cast<std::uint32_t>(v); }

void ExpectSameBits(const btVector3& a, const btVector3& b, const char* what, std::size_t body, int step) {
    for (int k = 0; k < 4; ++k)
        ASSERT_EQ(Bits(a[k]), Bits(b[k])) << what << " of body " << body << " at step " << step << ", part " << k;
}

// Bullet's force of gravity, which it does not show: what applying gravity adds to no force.
btVector3 GravityForce(btRigidBody& rb) {
    rb.clearForces();
    rb.applyGravity();
    const btVector3 force = rb.getTotalForce();
    rb.clearForces();
    return force;
}

struct Case {
    btVector3 position;
    btVector3 velocity;
    int state;          // activation state to start from
    int activateEvery;  // steps between hand-overs that activate the body
};

// A world with a floor, a body for each case, and the entries the skipping setters keep.
struct Scene : physics_testing::BulletWorld<> {
    btSphereShape sphere{0.5f};
    std::vector<std::unique_ptr<BodyEntry>> entries;

    explicit Scene(const std::vector<Case>& cases) {
        world.addCollisionObject(&floor);
        for (const Case& c : cases) {
            btVector3 inertia;
            sphere.calculateLocalInertia(2.0f, inertia);
            auto entry = std::make_unique<BodyEntry>();
            entry->rb = std::make_unique<btRigidBody>(2.0f, nullptr, &sphere, inertia);
            btRigidBody& rb = *entry->rb;
            rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb.setWorldTransform(btTransform(btQuaternion::getIdentity(), c.position));
            rb.setLinearVelocity(c.velocity);
            rb.setSleepingThresholds(0.05f, 0.05f);
            world.addRigidBody(&rb);
            rb.forceActivationState(c.state);
            entries.push_back(std::move(entry));
        }
    }
    ~Scene() {
        for (auto& e : entries) world.removeRigidBody(e->rb.get());
    }
};

std::vector<Case> Cases() {
    std::vector<Case> out;
    const int states[] = {ACTIVE_TAG, ISLAND_SLEEPING, WANTS_DEACTIVATION, DISABLE_DEACTIVATION, DISABLE_SIMULATION};
    const int every[] = {1, 2, 7, 1000};
    int i = 0;
    for (const int state : states)
        for (const int n : every) {
            // Resting on the floor (its timer runs, and it may fall asleep) or flying off.
            const bool resting = i % 2 == 0;
            out.push_back({btVector3(2.0f * static_cast<float>(i), resting ? 0.5f : 5.0f, 0.0f),
                           resting ? btVector3(0, 0, 0) : btVector3(1.0f, 4.0f, -0.5f), state, n});
            ++i;
        }
    return out;
}

TEST(HandOverTest, SkippingSettersKeepBulletsStateToTheBit) {
    const std::vector<Case> cases = Cases();
    Scene bullet(cases);
    Scene skipping(cases);
    // Clamped by Bullet or not, signed zeros included.
    const btScalar dampings[][2] = {{0, 0}, {0.1f, 0.05f}, {0.3f, -0.0f}, {1.5f, -0.2f}};
    const btVector3 gravities[] = {btVector3(0, -9.81f, 0), btVector3(0, 0, 0), btVector3(0.5f, -3.0f, 0)};
    for (int step = 0; step < 300; ++step) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            btRigidBody& a = *bullet.entries[i]->rb;
            BodyEntry& b = *skipping.entries[i];
            if (step == 100 || step == 200) {
                // A new mass, then the same one again: either way Bullet works its force of gravity
                // out anew, from the mass rather than the inverse mass.
                btVector3 inertia;
                bullet.sphere.calculateLocalInertia(0.48f, inertia);
                if (i % 2 == 0) {
                    a.setMassProps(0.48f, inertia);
                    PoseSync::ApplyMass(b, 0.48f, inertia);
                }
            }
            const btScalar* d = dampings[(static_cast<std::size_t>(step) / 40 + i) % 4];
            a.setDamping(d[0], d[1]);
            PoseSync::SetDamping(*b.rb, d[0], d[1]);
            const btVector3& g = gravities[(static_cast<std::size_t>(step) / 30 + i) % 3];
            a.setGravity(g);
            PoseSync::SetGravity(b, g);
            if (step % cases[i].activateEvery == 0) {
                a.activate(true);
                PoseSync::Activate(*b.rb);
            }
        }
        bullet.world.stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
        skipping.world.stepSimulation(1.0f / 60.0f, 1, 1.0f / 60.0f);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            btRigidBody& a = *bullet.entries[i]->rb;
            btRigidBody& b = *skipping.entries[i]->rb;
            ExpectSameBits(a.getWorldTransform().getOrigin(), b.getWorldTransform().getOrigin(), "position", i, step);
            for (int r = 0; r < 3; ++r)
                ExpectSameBits(a.getWorldTransform().getBasis()[r], b.getWorldTransform().getBasis()[r], "basis", i,
                               step);
            ExpectSameBits(a.getLinearVelocity(), b.getLinearVelocity(), "velocity", i, step);
            ExpectSameBits(a.getAngularVelocity(), b.getAngularVelocity(), "spin", i, step);
            ExpectSameBits(a.getGravity(), b.getGravity(), "gravity", i, step);
            ExpectSameBits(GravityForce(a), GravityForce(b), "force of gravity", i, step);
            ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "body " << i << " at step " << step;
            ASSERT_EQ(Bits(a.getDeactivationTime()), Bits(b.getDeactivationTime())) << "body " << i << " at step " << step;
            ASSERT_EQ(Bits(a.getLinearDamping()), Bits(b.getLinearDamping())) << "body " << i << " at step " << step;
            ASSERT_EQ(Bits(a.getAngularDamping()), Bits(b.getAngularDamping())) << "body " << i << " at step " << step;
        }
    }
}

TEST(HandOverTest, ActivateLeavesEveryStateAndTimerAsBulletsDoes) {
    const int states[] = {ACTIVE_TAG, ISLAND_SLEEPING, WANTS_DEACTIVATION, DISABLE_DEACTIVATION, DISABLE_SIMULATION};
    const btScalar timers[] = {0.0f, -0.0f, 0.5f};
    const int flags[] = {0, btCollisionObject::CF_KINEMATIC_OBJECT, btCollisionObject::CF_STATIC_OBJECT};
    btSphereShape sphere(0.5f);
    for (const int state : states)
        for (const btScalar timer : timers)
            for (const int flag : flags) {
                btRigidBody a(1.0f, nullptr, &sphere);
                btRigidBody b(1.0f, nullptr, &sphere);
                for (btRigidBody* rb : {&a, &b}) {
                    rb->setCollisionFlags(rb->getCollisionFlags() | flag);
                    rb->forceActivationState(state);
                    rb->setDeactivationTime(timer);
                }
                a.activate(true);
                PoseSync::Activate(b);
                EXPECT_EQ(a.getActivationState(), b.getActivationState()) << state << " " << timer << " " << flag;
                EXPECT_EQ(Bits(a.getDeactivationTime()), Bits(b.getDeactivationTime()))
                    << state << " " << timer << " " << flag;
            }
}

}  // namespace
}  // namespace engine::physics::detail
