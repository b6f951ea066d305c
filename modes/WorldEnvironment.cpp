/*
 * Loads and unloads the scenery scenes of one world and places their two pieces on the course.
 * Load awaits the start scene and then the finish scene, and LoadScene records each in _scenes,
 * the list Unload later works through. Pieces come in separately through Add, which stores them,
 * moves them to their tubes and raises the event.
 */
#include "modes/WorldEnvironment.h"

#include "core/EventBus.h"
#include "course/EnvironmentController.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace {

ILevelGenerator* Generator() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->LevelGenerator.get() : nullptr;
}

}  // namespace

engine::Task<void> WorldEnvironment::Load() {
    // This reference lives in the coroutine frame, so the object outlasts the awaits even if its
    // owner lets go.
    const std::shared_ptr<WorldEnvironment> self = shared_from_this();
    const engine::Task<void> start =
        LoadScene(_settings.StartScene(), "World " + WorldId() + " does not have a start scene.");
    co_await start;
    const engine::Task<void> finish =
        LoadScene(_settings.FinishScene(), "World " + WorldId() + " does not have a finish scene.");
    co_await finish;
}

// The strings are taken by value because the coroutine may still read them after its caller's
// temporaries are gone.
engine::Task<void> WorldEnvironment::LoadScene(std::string name, std::string missingError) {
    const std::shared_ptr<WorldEnvironment> self = shared_from_this();
    if (name.empty()) {
        engine::Log::Error(missingError);
        co_return;
    }
    // A load the engine cannot start would never report done.
    const engine::World* world = engine::World::Current();
    if (!world || !world->IsSceneRegistered(name)) {
        engine::Log::Error("World " + WorldId() + ": no scene named \"" + name + "\"; it loads without it.");
        co_return;
    }
    const engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!load.IsValid()) co_return;
    co_await load;
    // The newest loaded scene of that name is this one (a world may use one scene at both ends).
    for (int i = engine::SceneManager::sceneCount() - 1; i >= 0; --i) {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (scene.name() != name) continue;
        bool known = false;
        // Scenes already in the list are passed over: when start and finish share a name, the
        // second load must not record the first scene again.
        for (const engine::Scene& mine : _scenes) known = known || mine == scene;
        if (known) continue;
        _scenes.push_back(scene);
        break;
    }
}

engine::Task<void> WorldEnvironment::Unload() {
    const std::shared_ptr<WorldEnvironment> self = shared_from_this();
    // Taking the list before the first await means a second call finds nothing left to unload.
    const std::vector<engine::Scene> scenes = std::move(_scenes);
    _scenes.clear();
    for (const engine::Scene& scene : scenes) {
        if (!scene.isLoaded()) continue;
        const engine::AsyncOperation unload = engine::SceneManager::UnloadSceneAsync(scene);
        if (unload.IsValid()) co_await unload;
    }
    // Assets still used by a loaded scene would not count as unused, so this follows the unloads.
    const engine::AsyncOperation assets = engine::SceneManager::UnloadUnusedAssets();
    if (assets.IsValid()) co_await assets;
    if (engine::World* world = engine::World::Current()) world->CollectGarbage();
}

void WorldEnvironment::Add(EnvironmentController& environmentController) {
    const bool isStart = environmentController.isStartEnvironment;
    if (isStart) {
        // The reference is stored first because the update reads it, and the event comes last so
        // that listeners find the piece attached.
        StartEnvironment = &environmentController;
        UpdateStartPosition();
    } else {
        FinishEnvironment = &environmentController;
        UpdateFinishPosition();
    }
    EventBus::EnvironmentAdded->Raise(isStart);
}

void WorldEnvironment::UpdateStartPosition() {
    EnvironmentController* piece = StartEnvironment.get();
    const ILevelGenerator* generator = Generator();
    // Until a generator exists the piece stays where it is.
    if (piece && generator) piece->SetPosition(generator->StartingTube());
}

void WorldEnvironment::UpdateFinishPosition() {
    EnvironmentController* piece = FinishEnvironment.get();
    const ILevelGenerator* generator = Generator();
    if (piece && generator) piece->SetPosition(generator->FinishTube());
}
