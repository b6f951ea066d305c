// The physics work of a 20-racer race, done once through the platform's physics world and once
// through plain Bullet on the same triangles, rays and body poses, side by side in one run.
//
// Each physics step every racer moves its control pivot (no collider), casts a ray down from the
// tube's centre line against the tube layer and places its kinematic body (a solid sphere, and
// optionally a trigger capsule) on the hit point; then the world steps. The plain Bullet side is
// what a program using Bullet directly would write for that: a closest-hit ray test with a group
// mask, kinematic objects posed by hand, one stepSimulation, and the trigger overlaps read from
// the contact manifolds, in a world tuned as the platform tunes its own (sleeping tubes whose
// bounds a step leaves alone, pairs found once a step).
//
// Prints, per course length and with or without trigger capsules, the median cost per step (the
// thread's CPU time) of each side over several interleaved runs, their ratio, and checks that both saw the same hits.
// It also prints how many racer-steps each side found a capsule touching a tube: the platform
// answers that by the first touching triangle, Bullet by contact points, which now and then miss
// a capsule resting 0.1 m deep (about 2 in 1,000 here), so the counts may differ slightly.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/ThreadClock.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/testing/WorldFixture.h"
#include "platform/spline/Spline.h"
#include "platform/spline/TubeGenerator.h"

namespace {

using namespace engine;

constexpr int kRacers = 20;
constexpr int kSteps = 250;  // per timed run: 5 s of race
constexpr int kRuns = 11;
constexpr float kStep = 0.02f;
constexpr float kPieceLength = 20.0f;
constexpr float kRadius = 2.0f;
constexpr int kTubeLayer = 8;
constexpr float kRayLength = 10.0f;
constexpr float kBodyRadius = 0.5f;
constexpr float kTriggerRadius = 0.4f;
constexpr float kTriggerHeight = 1.6f;
constexpr float kTriggerLift = 0.3f;  // the trigger's centre above the tube surface

// The centre line of the course: winding gently and falling.
Vector3 CoursePoint(float s) { return Vector3(25.0f * std::sin(s / 70.0f), -0.12f * s, s); }

struct Pose {
    Vector3 position;  // on the centre line
    Quaternion rotation;
    Vector3 down;
};

// Triangles of the course, generated once by the platform's tube generator and read by both sides.
struct Course {
    std::vector<std::shared_ptr<const physics::CollisionMesh>> meshes;
    std::vector<std::vector<Pose>> poses;  // [step][racer]
    std::size_t triangles = 0;
};

// Builds the pieces in `fixture` (as mesh colliders) and the racers' poses along them.
Course BuildCourse(testing::WorldFixture& fixture, int pieces, int steps) {
    Course course;
    std::vector<spline::Spline*> splines;
    for (int i = 0; i < pieces; ++i) {
        GameObject& piece = fixture.CreateObject("Piece");
        auto& spline = piece.AddComponent<spline::Spline>();
        std::vector<spline::SplinePoint> points;
        for (int k = 0; k <= 4; ++k)
            points.emplace_back(CoursePoint((static_cast<float>(i) + static_cast<float>(k) / 4.0f) * kPieceLength),
                                Vec::up, kRadius);
        spline.SetPoints(points);
        spline.Rebuild();
        spline.SetAutoUpdate(false);
        GameObject& mesh = fixture.CreateObject("Mesh", &piece.transform());
        mesh.SetLayer(kTubeLayer);
        auto& collider = mesh.AddComponent<physics::MeshCollider>();
        auto& tube = mesh.AddComponent<spline::TubeGenerator>();
        tube.SetSpline(&spline);
        tube.SetSides(16);
        tube.SetRevolve(180.0f);
        tube.Rebuild();
        course.meshes.push_back(collider.sharedMesh());
        course.triangles += collider.sharedMesh()->triangleCount();
        splines.push_back(&spline);
    }
    const double courseLength = static_cast<double>(pieces) * kPieceLength;
    course.poses.resize(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        for (int r = 0; r < kRacers; ++r) {
            // Racers 4 m apart at 18..27.5 m/s, round the course again at its end.
            double s = 5.0 + 4.0 * r + (18.0 + 0.5 * r) * kStep * k;
            s = std::fmod(s, courseLength - 1.0);
            const auto piece = static_cast<std::size_t>(s / kPieceLength);
            const spline::Spline& spline = *splines[std::min(piece, splines.size() - 1)];
            const spline::SplineSample sample = spline.Evaluate(
                std::clamp((s - static_cast<double>(piece) * kPieceLength) / spline.length(), 0.0, 1.0));
            course.poses[static_cast<std::size_t>(k)].push_back(Pose{sample.position, sample.rotation(), -sample.up});
        }
    }
    return course;
}

struct Tally {
    int hits = 0;
    double distance = 0.0;
    long overlaps = 0;  // trigger-tube pairs touching, summed over the steps
    friend bool operator==(const Tally&, const Tally&) = default;
};

// ---- the platform ----

struct PlatformRace {
    struct Racer {
        Transform* pivot = nullptr;
        Transform* body = nullptr;
    };
    testing::WorldFixture& fixture;
    physics::PhysicsWorld& physics;
    std::vector<Racer> racers;

    PlatformRace(testing::WorldFixture& f, bool triggers)
        : fixture(f), physics(f.world().Service<physics::PhysicsWorld>()) {
        for (int i = 0; i < kRacers; ++i) {
            GameObject& root = fixture.CreateObject("Racer");
            Racer r;
            r.pivot = &fixture.CreateObject("Control", &root.transform()).transform();
            GameObject& body = fixture.CreateObject("RigidContainer", &root.transform());
            body.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
            body.AddComponent<physics::SphereCollider>().SetRadius(kBodyRadius);
            if (triggers) {
                GameObject& trigger = fixture.CreateObject("Trigger", &body.transform());
                auto& capsule = trigger.AddComponent<physics::CapsuleCollider>();
                capsule.SetIsTrigger(true);
                capsule.SetRadius(kTriggerRadius);
                capsule.SetHeight(kTriggerHeight);
                capsule.SetDirection(2);
                capsule.SetCenter(Vector3(0.0f, kTriggerLift, 0.0f));
            }
            r.body = &body.transform();
            racers.push_back(r);
        }
        physics.SyncTransforms();
    }

    void Step(const std::vector<Pose>& poses, Tally& tally) {
        physics::RaycastHit hit;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            const Pose& p = poses[i];
            racers[i].pivot->SetPositionAndRotation(p.position, p.rotation);
            if (physics.Raycast(p.position, p.down, hit, kRayLength, 1 << kTubeLayer)) {
                ++tally.hits;
                tally.distance += hit.distance;
                racers[i].body->SetPositionAndRotation(hit.point, p.rotation);
            }
        }
        physics.Simulate(kStep);
        for (const auto& c : physics.LastStepCallbacks())
            if (c.type == physics::PhysicsWorld::CallbackType::TriggerEnter ||
                c.type == physics::PhysicsWorld::CallbackType::TriggerStay)
                ++tally.overlaps;
        physics.DeliverCallbacks();
    }
};

// ---- plain Bullet ----

struct BulletRace {
    static constexpr int kTubeGroup = 2;
    static constexpr int kBodyGroup = 4;
    static constexpr int kTriggerGroup = 8;
    static constexpr int kRayGroup = 1;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> arrays;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> bodies;
    std::vector<btCollisionObject*> triggers;
    btSphereShape sphere{kBodyRadius};
    btCapsuleShapeZ capsule{kTriggerRadius, kTriggerHeight - 2.0f * kTriggerRadius};

    BulletRace(const Course& course, bool withTriggers) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Tuned as the platform tunes its world: a step refreshes the bounds of active objects
        // only (the tubes sleep), and new pairs are found once a step.
        world.setForceUpdateAllAabbs(false);
        broadphase.m_deferedcollide = true;
        for (const auto& mesh : course.meshes) {
            auto array = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->triangleCount()),
                reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->indices.data())), 3 * sizeof(std::uint32_t),
                static_cast<int>(mesh->vertices.size()),
                reinterpret_cast<btScalar*>(const_cast<Vector3*>(mesh->vertices.data())), sizeof(Vector3));
            auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get(), kTubeGroup, -1);
            arrays.push_back(std::move(array));
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
        for (int i = 0; i < kRacers; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &sphere);
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(body.get(), kBodyGroup, 0);
            bodies.push_back(body.get());
            objects.push_back(std::move(body));
            if (withTriggers) {
                auto trigger = std::make_unique<btCollisionObject>();
                trigger->setCollisionShape(&capsule);
                trigger->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
                trigger->setActivationState(DISABLE_DEACTIVATION);
                world.addCollisionObject(trigger.get(), kTriggerGroup, kTubeGroup);
                triggers.push_back(trigger.get());
                objects.push_back(std::move(trigger));
            }
        }
    }

    void Step(const std::vector<Pose>& poses, Tally& tally) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Pose& p = poses[i];
            const btVector3 from(p.position.x, p.position.y, p.position.z);
            const Vector3 end = p.position + p.down * kRayLength;
            btCollisionWorld::ClosestRayResultCallback ray(from, btVector3(end.x, end.y, end.z));
            ray.m_collisionFilterGroup = kRayGroup;
            ray.m_collisionFilterMask = kTubeGroup;
            world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            if (!ray.hasHit()) continue;
            ++tally.hits;
            tally.distance += static_cast<double>(ray.m_closestHitFraction) * kRayLength;
            const btTransform pose(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                                   ray.m_hitPointWorld);
            bodies[i]->setWorldTransform(pose);
            if (!triggers.empty()) {
                btTransform t = pose;
                t.setOrigin(pose * btVector3(0, kTriggerLift, 0));
                triggers[i]->setWorldTransform(t);
            }
        }
        world.stepSimulation(kStep, 1, kStep);
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int c = 0; c < manifold->getNumContacts(); ++c) {
                if (manifold->getContactPoint(c).getDistance() <= btScalar(1e-3)) {
                    ++tally.overlaps;
                    break;
                }
            }
        }
    }
};

template <class Race>
double TimedRun(Race& race, const Course& course, Tally& tally) {
    const double start = bench::ThreadMicros();
    for (const auto& step : course.poses) race.Step(step, tally);
    return (bench::ThreadMicros() - start) / static_cast<double>(kSteps);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Compare(int pieces, bool triggers) {
    testing::WorldFixture fixture;
    const Course course = BuildCourse(fixture, pieces, kSteps);
    PlatformRace platform(fixture, triggers);
    BulletRace bullet(course, triggers);
    // One untimed run each, then interleaved timed runs.
    Tally platformFirst, bulletFirst;
    TimedRun(platform, course, platformFirst);
    TimedRun(bullet, course, bulletFirst);
    std::vector<double> platformTimes, bulletTimes;
    bool same = true;
    for (int run = 0; run < kRuns; ++run) {
        Tally p, b;
        platformTimes.push_back(TimedRun(platform, course, p));
        bulletTimes.push_back(TimedRun(bullet, course, b));
        same = same && p.hits == b.hits && std::fabs(p.distance - b.distance) < 1e-3 * p.hits;
    }
    const double pt = Median(platformTimes);
    const double bt = Median(bulletTimes);
    std::printf(
        "%4d pieces %7zu triangles  triggers %-3s  platform %8.1f us/step  bullet %8.1f us/step  ratio %5.2f"
        "  hits %d/%d touching %ld/%ld%s\n",
        pieces, course.triangles, triggers ? "yes" : "no", pt, bt, pt / bt, platformFirst.hits, bulletFirst.hits,
        platformFirst.overlaps, bulletFirst.overlaps, same ? "" : "  (hits differ)");
}

}  // namespace

// Arguments, both optional: the number of pieces and 0 or 1 for the trigger capsules, to run one
// configuration alone (for a profiler).
int main(int argc, char** argv) {
    std::printf("%d racers, %d steps of %.2f s per run, median of %d runs\n", kRacers, kSteps,
                static_cast<double>(kStep), kRuns);
    if (argc > 1) {
        Compare(std::atoi(argv[1]), argc > 2 && std::atoi(argv[2]) != 0);
        return 0;
    }
    for (const bool triggers : {false, true})
        for (const int pieces : {10, 40, 160}) Compare(pieces, triggers);
    return 0;
}
