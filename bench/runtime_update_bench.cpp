// Cost of the per-frame hook pass: 10,000 components with an Update each.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/runtime/World.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_ComponentUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto world = std::make_unique<engine::World>();
    for (int i = 0; i < count; ++i) world->CreateGameObject("Spinner").AddComponent<Spinner>();
    world->StepFrame();  // Start passes out of the way
    for (auto _ : state) world->StepFrame();
    // One frame runs Update, LateUpdate and the end-of-frame hook over every component.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ComponentUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
