// Cost of building a course: the chain of tube pieces from the designer data, each placed, its
// spline frozen and its meshes and "tube" colliders generated, for courses of 10, 40 and 160
// pieces. A race's course is a few dozen pieces and must build well under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "course/SceneManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/storage/SaveFolders.h"
#include "race/RaceManager.h"

namespace {

void BM_GenerateCourse(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
    auto world = std::make_unique<engine::World>();
    auto& race = world->CreateGameObject("Race").AddComponent<RaceManager>();
    race.SceneLength = 1e9f;  // the list decides where the course ends
    auto& generator = world->CreateGameObject("Generator").AddComponent<Marquel::SceneManager>();
    // The first race replays its list: the start, pieces - 2 middle pieces, the finish.
    generator.FirstLevelScene.clear();
    const int middle = static_cast<int>(generator.m_TubeObjects.size());
    for (int i = 0; i < pieces - 2; ++i) generator.FirstLevelScene.push_back(i % middle);
    engine::Random::InitState(1);

    for (auto _ : state) {
        generator.Generate();
        state.PauseTiming();
        if (static_cast<int>(generator.Tubes().size()) != pieces) state.SkipWithError("wrong piece count");
        generator.Clear();
        world->StepFrame();  // the pieces go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}

}  // namespace

BENCHMARK(BM_GenerateCourse)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);
