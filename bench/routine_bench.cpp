// Cost of resuming routines: 10,000 routines, each waiting one frame at a time.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/runtime/Routine.h"
#include "platform/runtime/World.h"

namespace {

class Host : public engine::Component {};

engine::Routine EveryFrame(long long* resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

void BM_RoutineResume(benchmark::State& state) {
    constexpr int kHosts = 100;
    constexpr int kRoutinesPerHost = 100;
    auto world = std::make_unique<engine::World>();
    long long resumes = 0;
    for (int h = 0; h < kHosts; ++h) {
        Host& host = world->CreateGameObject("Host").AddComponent<Host>();
        for (int r = 0; r < kRoutinesPerHost; ++r) host.StartRoutine(EveryFrame(&resumes));
    }
    world->StepFrame();  // first-frame passes out of the way
    const long long before = resumes;
    for (auto _ : state) world->StepFrame();
    const auto resumed = static_cast<double>(resumes - before);
    state.counters["resumes"] = benchmark::Counter(resumed);
    // Seconds per resume, shown with an SI prefix (n = nanoseconds).
    state.counters["time_per_resume"] = benchmark::Counter(resumed, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.reset();
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

}  // namespace
