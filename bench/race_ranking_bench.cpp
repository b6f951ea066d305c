// Cost of the race's per-frame ranking: sort by course distance and hand out the positions, for a
// field of 32 racers whose order changes every frame. Counts the heap allocations of the ranking
// too; it must make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/spline/SplineFollower.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/RaceManager.h"
#include "racers/BotCharController.h"
#include "racers/PathFollower.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The counting allocator pairs malloc with free itself; GCC cannot see that through the
// replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

void BuildBot(engine::GameObject& root) {
    engine::GameObject& followerGo = engine::GameObject::Create("Follower", root);
    followerGo.AddComponent<engine::spline::SplineFollower>();
    auto& follower = followerGo.AddComponent<PathFollower>();
    auto& racer = root.AddComponent<Controller::BotCharController>();
    racer.pathFollower = &follower;
    auto& driver = root.AddComponent<BotController>();
    driver.characterController = &racer;
    racer.botController = &driver;
}

void BM_RankingFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto world = std::make_unique<engine::World>();
    const engine::Template bot = world->templates().Register("Bot", BuildBot);
    auto& bots = world->CreateGameObject("Bots").AddComponent<BotManager>();
    bots.smartBotsConfiguration._botPrefabConfig._defaultObject = bot;
    bots.smartBotsV4Configuration._botPrefabConfig._defaultObject = bot;
    auto& race = world->CreateGameObject("Race").AddComponent<RaceManager>();
    bots.SpawnBots(count);
    race.Initialize();

    std::vector<PathFollower*> followers;
    for (const auto& b : bots.Bots()) followers.push_back(b->characterController->GetPathFollower());
    int frame = 0;
    long allocations = 0;
    for (auto _ : state) {
        // Every racer moves; a different one overtakes each frame.
        for (std::size_t i = 0; i < followers.size(); ++i)
            followers[i]->FollowerDistancePassed += (static_cast<int>(i) == frame % count) ? 3.0f : 1.0f;
        const long before = g_allocations.load(std::memory_order_relaxed);
        race.ForceUpdateRacePositions();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frame;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("the ranking allocated");
}
BENCHMARK(BM_RankingFrame)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
