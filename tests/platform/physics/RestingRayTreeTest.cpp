// Rays that need only the broadphase's resting tree read our four-wide tree of its leaves: it must
// report exactly the objects Bullet's walk of that tree reports, however the tree's leaves came
// and went since it was built.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/detail/Queries.h"
#include "platform/physics/detail/Simulation.h"

namespace engine::physics::detail {
namespace {

struct Ray {
    btVector3 from, to;
    btScalar radius;
};

class RestingRayTreeTest : public testing::Test {
protected:
    void SetUp() override {
        // Bare objects, no entries behind them: nothing pairs.
        sim_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&noPairs_);
        std::uint32_t seed = 12345;
        auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 60; ++i) {
            shapes_.push_back(std::make_unique<btBoxShape>(btVector3(next(0.2f, 3), next(0.2f, 3), next(0.2f, 3))));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes_.back().get());
            o->setWorldTransform(btTransform(btQuaternion(next(-1, 1), next(-1, 1), next(-1, 1), 1),
                                             btVector3(next(-30, 30), next(-5, 5), next(-30, 30))));
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            o->setActivationState(ISLAND_SLEEPING);
            sim_->AddObject(*o);
            objects_.push_back(std::move(o));
        }
        // Downward rays on a grid (two direction components zero, as the racers cast), a few
        // slanted ones, and the same swept with a radius.
        for (float x = -32; x <= 32; x += 4)
            for (float z = -32; z <= 32; z += 4) {
                rays_.push_back(Ray{btVector3(x, 20, z), btVector3(x, -20, z), 0});
                rays_.push_back(Ray{btVector3(x, 20, z), btVector3(x + 7, -20, z - 3), 0});
                rays_.push_back(Ray{btVector3(x, 20, z), btVector3(x, -20, z), 0.5f});
            }
        // A ray's boxes are walked ungrown: negative zeros in the ray and its radius.
        rays_.push_back(Ray{btVector3(-0.0f, 20, -0.0f), btVector3(-0.0f, -20, -0.0f), 0});
        rays_.push_back(Ray{btVector3(-0.0f, 20, 0.0f), btVector3(-0.0f, -20, 0.0f), -0.0f});
    }
    void TearDown() override {
        for (auto& o : objects_)
            if (o->getBroadphaseHandle()) sim_->dynamics.removeCollisionObject(o.get());
        if (flier_) sim_->dynamics.removeRigidBody(flier_.get());
    }

    void Step(int steps) {
        for (int i = 0; i < steps; ++i) sim_->dynamics.stepSimulation(0.02f, 1, 0.02f);
    }
    // A body the step moves every step: it sits in the stage the step retires each time it begins,
    // and never settles.
    void Launch() {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &flierShape_);
        flier_ = std::make_unique<btRigidBody>(info);
        flier_->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-30, 0, 0)));
        flier_->setLinearVelocity(btVector3(20, 0, 0));
        flier_->setActivationState(DISABLE_DEACTIVATION);
        sim_->dynamics.addRigidBody(flier_.get());
    }
    void Move(int i, const btVector3& by) {
        btCollisionObject& o = *objects_[static_cast<std::size_t>(i)];
        o.getWorldTransform().setOrigin(o.getWorldTransform().getOrigin() + by);
        sim_->UpdateBounds(o);
    }

    // The objects each ray finds, by Bullet's walk and by the tree; sorted, as only the set counts.
    using Found = std::vector<std::vector<const btCollisionObject*>>;
    Found Cast(bool ours) {
        Found found;
        const btDbvt& set = sim_->broadphase.m_sets[1];
        for (const Ray& ray : rays_) {
            // The ray as the broadphase's ray test sets it up.
            btVector3 dir = (ray.to - ray.from).normalized();
            btVector3 inv;
            unsigned signs[3];
            for (int k = 0; k < 3; ++k) {
                inv[k] = dir[k] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[k];
                signs[k] = inv[k] < 0;
            }
            const btScalar lambda = dir.dot(ray.to - ray.from);
            const btVector3 lo(-ray.radius, -ray.radius, -ray.radius), hi(ray.radius, ray.radius, ray.radius);
            std::vector<const btCollisionObject*> out;
            if (ours) {
                tree_.Refresh(*sim_);
                EXPECT_TRUE(tree_.Collect(ray.from, inv, signs, lambda, ray.radius, out));
            } else {
                struct Leaves final : btDbvt::ICollide {
                    std::vector<const btCollisionObject*>* out;
                    void Process(const btDbvtNode* leaf) override {
                        out->push_back(static_cast<const btCollisionObject*>(
                            static_cast<const btBroadphaseProxy*>(leaf->data)->m_clientObject));
                    }
                } leaves;
                leaves.out = &out;
                set.rayTestInternal(set.m_root, ray.from, ray.to, inv, signs, lambda, lo, hi, stack_, leaves);
            }
            std::sort(out.begin(), out.end());
            found.push_back(std::move(out));
        }
        return found;
    }
    void ExpectSame(const char* when) {
        const Found bullet = Cast(false);
        std::size_t hits = 0;
        for (const auto& f : bullet) hits += f.size();
        EXPECT_GT(hits, 50u) << when;  // the rays do meet the boxes
        EXPECT_EQ(Cast(true), bullet) << when;
    }

    struct NoPairs final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return false; }
    } noPairs_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;  // outlive the simulation
    btSphereShape flierShape_{0.5f};
    std::unique_ptr<btRigidBody> flier_;
    std::unique_ptr<Simulation> sim_ = std::make_unique<Simulation>();
    RestingRayTree tree_;
    std::vector<Ray> rays_;
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

TEST_F(RestingRayTreeTest, SeesWhatBulletsWalkSeesAsLeavesComeAndGo) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"settled", [&] { Step(3); }},
        {"some moved away (out of the tree)", [&] { for (int i = 0; i < 60; i += 7) Move(i, btVector3(0.5f, 0, 0)); }},
        {"one step later", [&] { Step(1); }},
        {"settled again where they went", [&] { Step(2); }},
        {"as many moved and settled with no ray between",
         [&] {
             for (int i = 3; i < 60; i += 5) Move(i, btVector3(0, 0, -2));
             Step(3);
         }},
        {"the tree rebuilt", [&] { sim_->broadphase.optimize(); }},
        {"some removed", [&] {
             for (int i = 1; i < 60; i += 9) sim_->dynamics.removeCollisionObject(objects_[static_cast<std::size_t>(i)].get());
         }},
        {"one moved, then settled as another left", [&] {
             Move(2, btVector3(1, 0, 1));
             Step(1);
             sim_->dynamics.removeCollisionObject(objects_[4].get());
             Move(5, btVector3(-1, 0, 0));
             Step(2);
         }},
        {"one added and settled", [&] {
             objects_[1]->getWorldTransform().setOrigin(btVector3(0, 0, 0));
             sim_->AddObject(*objects_[1]);
             Step(3);
         }},
        {"one settled while a body flew", [&] {
             Launch();
             Step(1);
             Move(8, btVector3(0, 0, 1));
             Step(2);
         }},
        {"two moved a step apart and settled while it flew", [&] {
             Move(9, btVector3(0, 1, 0));
             Step(1);
             Move(11, btVector3(1, 0, 0));
             Step(3);
         }},
    };
    for (const Case& c : cases) {
        c.change();
        ExpectSame(c.name);
    }
}

// A short ray within one slice of the leaves' longest axis tests only the boxes reaching into that
// slice: it must still see every box Bullet's walk sees, on a course of pieces that meet end to
// end (rays at and across their joins) and among the scattered boxes, where slices hold more.
TEST_F(RestingRayTreeTest, ShortRaysSeeWhatBulletsWalkSees) {
    std::uint32_t seed = 777;
    auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    auto shortRays = [&](float x0, float x1, float z0, float z1) {
        rays_.clear();
        for (int i = 0; i < 600; ++i) {
            const btVector3 from(next(x0, x1), next(-3, 3), next(z0, z1));
            const btVector3 along = i % 3 == 0 ? btVector3(0, -next(0.5f, 6), 0)
                                               : btVector3(next(-2, 2), next(-4, 1), next(-2, 2));
            rays_.push_back(Ray{from, from + along, i % 2 == 0 ? 0.0f : next(0.05f, 1.5f)});
        }
    };
    Step(3);
    shortRays(-32, 32, -32, 32);
    ExpectSame("scattered boxes");
    tree_.Refresh(*sim_);
    EXPECT_TRUE(tree_.sliced());

    // The pieces: boxes 20 long end to end along z, their joins at multiples of 20.
    for (auto& o : objects_) sim_->dynamics.removeCollisionObject(o.get());
    shapes_.push_back(std::make_unique<btBoxShape>(btVector3(2, 1, 10)));
    for (int i = 0; i < 40; ++i) {
        btCollisionObject& o = *objects_[static_cast<std::size_t>(i)];
        o.setCollisionShape(shapes_.back().get());
        o.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 20.0f * static_cast<float>(i) + 10)));
        sim_->AddObject(o);
    }
    Step(3);
    shortRays(-3, 3, -5, 805);
    for (int i = 0; i <= 40; ++i) {
        const float z = 20.0f * static_cast<float>(i);
        for (const float dz : {0.0f, -1e-4f, 1e-4f, 0.5f}) {
            rays_.push_back(Ray{btVector3(0.5f, 2, z + dz), btVector3(0.5f, -3, z + dz), 0});
            rays_.push_back(Ray{btVector3(-1, 2, z + dz), btVector3(1, -3, z - dz), 0.25f});
            rays_.push_back(Ray{btVector3(0, 0.5f, z - 3), btVector3(0, 0.5f, z + 3), 0});  // along the course
        }
    }
    ExpectSame("pieces end to end");
    tree_.Refresh(*sim_);
    EXPECT_TRUE(tree_.sliced());
}

// The push hands a collider's own object's bounds to the broadphase itself: they must be the very
// bounds the world's own update gives it (which leaves them as they are then).
TEST_F(RestingRayTreeTest, PushedBoundsAreTheWorldsOwn) {
    for (int i = 0; i < 60; ++i) {
        Move(i, btVector3(0.37f, -0.11f, 0.05f * static_cast<float>(i)));
        const btBroadphaseProxy& proxy = *objects_[static_cast<std::size_t>(i)]->getBroadphaseHandle();
        const btVector3 lo = proxy.m_aabbMin, hi = proxy.m_aabbMax;
        sim_->dynamics.updateSingleAabb(objects_[static_cast<std::size_t>(i)].get());
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(lo[k]), std::bit_cast<std::uint32_t>(proxy.m_aabbMin[k])) << i;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(hi[k]), std::bit_cast<std::uint32_t>(proxy.m_aabbMax[k])) << i;
        }
    }
}

}  // namespace
}  // namespace engine::physics::detail
