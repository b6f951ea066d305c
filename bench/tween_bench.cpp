// Per-frame cost of the tween pass with 1,000 running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

// A multiple of 10, since the sequence benchmark splits it into kTweens / 10 groups of ten; with
// 1,005 the last five values would get no tween but still be counted as processed.
constexpr int kTweens = 1000;

void BM_FloatTweens(benchmark::State& state) {
    World world;
    // The tweens keep raw pointers to these elements, so the vector gets its full size here;
    // growing it later could move the elements and leave the pointers dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (float& v : values) {
        float* p = &v;
        tween::To([p] { return *p; }, [p](float x) { *p = x; }, 10.0f, 2.0f).SetLoops(-1, tween::LoopType::Yoyo);
    }
    tween::TweenManager& manager = tween::TweenManager::Current();
    manager.FramePass(0.0f, 0.0f);  // start them
    for (auto _ : state) {
        manager.FramePass(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // One iteration counts as kTweens items, so the reported rate is in tweens, not in passes.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FloatTweens);

void BM_TransformTweens(benchmark::State& state) {
    World world;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = world.CreateGameObject("moved").transform();
        tween::LocalMove(t, Vector3(1, 2, 3), 2.0f).SetLoops(-1, tween::LoopType::Yoyo);
    }
    tween::TweenManager& manager = tween::TweenManager::Current();
    // A pass of zero length ahead of the timed loop keeps the cost of the first pass out of the
    // measurement.
    manager.FramePass(0.0f, 0.0f);
    for (auto _ : state) manager.FramePass(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TransformTweens);

// 100 sequences of ten steps each: 1,000 tweens driven through their sequences.
void BM_SequencedTweens(benchmark::State& state) {
    World world;
    std::vector<float> values(kTweens, 0.0f);
    for (int s = 0; s < kTweens / 10; ++s) {
        tween::Sequence seq = tween::Sequence::Create();
        for (int i = 0; i < 10; ++i) {
            // Step i of sequence s owns slot s * 10 + i: step 4 of sequence 3 drives values[34],
            // with a duration of 1.0 + 0.4 = 1.4.
            float* p = &values[static_cast<std::size_t>(s * 10 + i)];
            seq.Join(tween::To([p] { return *p; }, [p](float x) { *p = x; }, 10.0f, 1.0f + 0.1f * static_cast<float>(i)));
        }
        seq.SetLoops(-1, tween::LoopType::Yoyo);
    }
    tween::TweenManager& manager = tween::TweenManager::Current();
    manager.FramePass(0.0f, 0.0f);
    for (auto _ : state) {
        manager.FramePass(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_SequencedTweens);

}  // namespace
