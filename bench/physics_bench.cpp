// Costs of the physics and spline work a race does: ray casts against a course of tube pieces,
// arc-length lookups on a piece's spline, and one physics step with a field of racers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/testing/WorldFixture.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/TubeGenerator.h"

namespace {

using namespace engine;
using namespace engine::spline;

// 40 pieces of 30 units make a course of 1200 units along z, over which the centre line falls by
// 120.
constexpr int kPieces = 40;
constexpr float kPieceLength = 30.0f;
constexpr float kRadius = 3.0f;

// The centre line of the whole course: gently winding and falling.
Vector3 CoursePoint(float s) { return Vector3(20.0f * std::sin(s / 60.0f), -0.1f * s, s); }

// A course of tube pieces, each with its spline, a solid half-pipe mesh collider and a trigger
// mesh collider tagged "tube", both from the tube generator.
struct Course {
    testing::WorldFixture fixture;
    // In course order: piece i covers z from 30 * i to 30 * (i + 1). The components belong to the
    // fixture's world.
    std::vector<Spline*> splines;

    Course() {
        for (int i = 0; i < kPieces; ++i) {
            GameObject& piece = fixture.CreateObject("piece");
            auto& spline = piece.AddComponent<Spline>();
            std::vector<SplinePoint> points;
            // Four points at thirds of the piece, both ends included, so neighbours share a point:
            // piece 0 has z = 0, 10, 20, 30 and piece 1 starts at 30.
            for (int k = 0; k <= 3; ++k)
                points.emplace_back(CoursePoint((static_cast<float>(i) + static_cast<float>(k) / 3.0f) * kPieceLength),
                                    Vec::up, kRadius);
            spline.SetPoints(points);
            spline.SetPrecision(0.95);
            spline.Rebuild();
            spline.SetAutoUpdate(false);
            // Two children per piece give 80 mesh colliders in all; only the second is a trigger.
            for (const char* role : {"mesh", "trigger"}) {
                GameObject& child = fixture.CreateObject(role, &piece.transform());
                auto& collider = child.AddComponent<physics::MeshCollider>();
                collider.SetIsTrigger(std::string_view(role) == "trigger");
                child.SetTag("tube");
                auto& tube = child.AddComponent<TubeGenerator>();
                tube.SetSpline(&spline);
                tube.SetSides(16);
                tube.SetRevolve(180.0f);
                tube.Rebuild();
            }
            splines.push_back(&spline);
        }
        // Done once after the pieces are placed, and outside the timed loops.
        physics().SyncTransforms();
    }
    physics::PhysicsWorld& physics() { return fixture.world().Service<physics::PhysicsWorld>(); }
};

void BM_RaycastDownOnCourse(benchmark::State& state) {
    Course course;
    auto& physics = course.physics();
    const float total = kPieces * kPieceLength;
    float s = 0.0f;
    physics::RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        s += 7.31f;
        // One subtraction is enough because the step is far below the total. About 164 rays make a
        // pass over the 1200 units, and the next pass starts near 6.15, so it samples other
        // points.
        if (s > total) s -= total;
        // The ray starts on the centre line of a tube of radius 3, so a limit of 10 reaches well
        // past the floor.
        hits += physics.Raycast(CoursePoint(s), Vector3(0, -1, 0), hit, 10.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hit.distance);
    }
    // Hits divided by iterations: 1 means every ray hit, and a lower value means that misses are
    // part of the measured time.
    state.counters["hit_rate"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastDownOnCourse);

void BM_RaycastUnlimitedOnCourse(benchmark::State& state) {
    Course course;
    auto& physics = course.physics();
    const float total = kPieces * kPieceLength;
    float s = 0.0f;
    physics::RaycastHit hit;
    for (auto _ : state) {
        s += 7.31f;
        if (s > total) s -= total;
        // Starts 40 above the centre line with no length limit. While it drops 40 the ray moves 4
        // sideways and 8 along, against a tube radius of 3, so a hit is not certain.
        benchmark::DoNotOptimize(physics.Raycast(CoursePoint(s) + Vector3(0, 40, 0), Vector3(0.1f, -1, 0.2f), hit));
    }
}
BENCHMARK(BM_RaycastUnlimitedOnCourse);

void BM_SplinePercentAtDistance(benchmark::State& state) {
    Course course;
    const Spline& spline = *course.splines[3];
    const double length = spline.length();
    double d = 0.0;
    for (auto _ : state) {
        d += 0.731;
        if (d > length) d -= length;
        // Both halves are timed: turning a distance into a percent, then evaluating the position
        // there.
        const double p = spline.Travel(0.0, d, Direction::Forward);
        benchmark::DoNotOptimize(spline.EvaluatePosition(p));
    }
}
BENCHMARK(BM_SplinePercentAtDistance);

void BM_PhysicsStepWith20Racers(benchmark::State& state) {
    Course course;
    // Holds the subscriptions until the benchmark ends; declared after the course, it is destroyed
    // before it.
    std::vector<Subscription> handOffs;
    for (int i = 0; i < 20; ++i) {
        GameObject& racer = course.fixture.CreateObject("racer");
        auto& follower = racer.AddComponent<SplineFollower>();
        // Speeds run from 20 to 39, start percents from 0 to 0.95, and the racers take the first
        // four pieces in turn. Racer 5 has speed 25, percent 0.25 and piece 1.
        follower.SetFollowSpeed(20.0f + static_cast<float>(i));
        follower.SetMotionOffset(Vector3(0, -kRadius + 0.4f, 0));  // on the bottom of the tube
        follower.SetPercent(0.05 * i);
        follower.SetSpline(course.splines[static_cast<std::size_t>(i % 4)]);
        // Hand over to the next piece at the end, as the course does.
        auto* f = &follower;
        auto* splines = &course.splines;
        handOffs.push_back(follower.onEndReached.Subscribe([f, splines] {
            // Searches for the current piece and takes the one after it; the modulo sends piece 39
            // back to piece 0, so the racers circulate for as long as the benchmark runs.
            std::size_t next = 0;
            for (std::size_t k = 0; k < splines->size(); ++k)
                if ((*splines)[k] == f->spline()) next = (k + 1) % splines->size();
            f->SetSpline((*splines)[next]);
            f->SetPercent(0.0);
        }));
        racer.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        // The centre sits 2.6 below the centre line, so a radius of 0.5 reaches 3.1, just past the
        // tube's 3, and the racer overlaps the floor.
        racer.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
    }
    auto& world = course.fixture.world();
    // One step before timing keeps first-step work out of the measurement.
    world.StepFixed();
    for (auto _ : state) world.StepFixed();
    // The pair count after the last step, not an average.
    state.counters["pairs"] = static_cast<double>(course.physics().CurrentPairs().size());
}
BENCHMARK(BM_PhysicsStepWith20Racers);

}  // namespace
