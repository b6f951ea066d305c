// Cost of building a course: the chain of tube pieces from the designer data, each placed, its
// spline frozen and its meshes and "tube" colliders generated (with the ray tree each mesh
// collider builds with its mesh), for courses of 10, 40 and 160 pieces; then the same up to the
// first ray at the course, which puts the colliders' shapes into the physics world. A race's
// course is a few dozen pieces and must build well under 50 ms.
//
// BM_MeshTrees builds, for every mesh collider of a 40-piece course, the platform's ray tree and
// Bullet's quantized tree of the same triangles: what a course costs with either tree, and with
// both (as it did when the first ray built Bullet's for every piece).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/Bullet.h"
#include "platform/physics/detail/TriangleTree.h"
#include "course/SceneManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/storage/SaveFolders.h"
#include "race/RaceManager.h"

namespace {

// A world with a course generator whose first race lays out `pieces` pieces.
struct CourseWorld {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    Marquel::SceneManager* generator = nullptr;

    explicit CourseWorld(int pieces) {
        engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
        auto& race = world->CreateGameObject("Race").AddComponent<RaceManager>();
        race.SceneLength = 1e9f;  // the list decides where the course ends
        generator = &world->CreateGameObject("Generator").AddComponent<Marquel::SceneManager>();
        // The first race replays its list: the start, pieces - 2 middle pieces, the finish.
        generator->FirstLevelScene.clear();
        const int middle = static_cast<int>(generator->m_TubeObjects.size());
        for (int i = 0; i < pieces - 2; ++i) generator->FirstLevelScene.push_back(i % middle);
        engine::Random::InitState(1);
    }
};

// `firstRay`: up to the first ray at the course, which builds the colliders' shapes.
void GenerateCourse(benchmark::State& state, bool firstRay) {
    const int pieces = static_cast<int>(state.range(0));
    CourseWorld course(pieces);
    auto& world = course.world;
    auto& generator = *course.generator;

    for (auto _ : state) {
        generator.Generate();
        if (firstRay) {
            engine::physics::RaycastHit hit;
            benchmark::DoNotOptimize(
                engine::physics::Physics::Raycast(engine::Vector3(0.0f, 50.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f), hit));
        }
        state.PauseTiming();
        if (static_cast<int>(generator.Tubes().size()) != pieces) state.SkipWithError("wrong piece count");
        generator.Clear();
        world->StepFrame();  // the pieces go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}

void BM_GenerateCourse(benchmark::State& state) { GenerateCourse(state, false); }
void BM_GenerateCourseToFirstRay(benchmark::State& state) { GenerateCourse(state, true); }

// range(0): 1 the platform's ray trees, 2 Bullet's quantized trees, 3 both.
void BM_MeshTrees(benchmark::State& state) {
    CourseWorld course(40);
    course.generator->Generate();
    std::vector<std::shared_ptr<const engine::physics::CollisionMesh>> meshes;
    std::size_t triangles = 0;
    for (engine::physics::MeshCollider* c : engine::Object::FindObjectsOfType<engine::physics::MeshCollider>())
        if (c->sharedMesh() && !c->convex()) {
            meshes.push_back(c->sharedMesh());
            triangles += c->sharedMesh()->triangleCount();
        }
    const bool ours = (state.range(0) & 1) != 0;
    const bool bullets = (state.range(0) & 2) != 0;
    for (auto _ : state) {
        for (const auto& mesh : meshes) {
            if (ours) benchmark::DoNotOptimize(engine::physics::detail::TriangleTree(*mesh));
            if (bullets) {
                btTriangleIndexVertexArray array(
                    static_cast<int>(mesh->triangleCount()),
                    reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->indices.data())), 3 * sizeof(std::uint32_t),
                    static_cast<int>(mesh->vertices.size()),
                    reinterpret_cast<btScalar*>(const_cast<engine::Vector3*>(mesh->vertices.data())),
                    sizeof(engine::Vector3));
                btBvhTriangleMeshShape shape(&array, true);
                benchmark::DoNotOptimize(shape.getOptimizedBvh());
            }
        }
    }
    state.counters["meshes"] = static_cast<double>(meshes.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}

}  // namespace

BENCHMARK(BM_GenerateCourse)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateCourseToFirstRay)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshTrees)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
