/*
 * Serves world requests one after another. LoadWorldEnvironment queues the id, LoadQueue takes the
 * ids in order, and LoadWorld swaps the scenery, applies the sky and tube material and reports
 * ready. The current WorldEnvironment is held in a shared pointer, and the coroutines keep their
 * own copy while they wait on it. Awake must have registered the scenes before a load, since a
 * scene that is not registered is skipped.
 */
#include "modes/WorldManager.h"

#include "core/utils/BackgroundLoadingPriorityScope.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "modes/WorldEnvironment.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Log.h"
#include "race/GameManager.h"

void WorldManager::Awake() {
    SingletonMB<WorldManager>::Awake();
    if (!_worldConfiguration) _worldConfiguration = std::make_shared<WorldConfiguration>(WorldConfiguration::Load());
    _worldConfiguration->RegisterScenes();
}

void WorldManager::LoadWorldEnvironment(const std::string& worldId) {
    _loadedWorldId = worldId;
    _pendingWorldIds.push_back(worldId);
    // The running queue takes it up when the load before it is done.
    if (_loading) return;
    _loadRoutine.value = StartRoutine(LoadQueue());
}

void WorldManager::OnDisable() {
    // Its routines stop with it; the ids still queued are loaded by the next call.
    _loading = false;
}

engine::Routine WorldManager::LoadQueue() {
    _loading = true;
    // With world A loaded and B asked for twice, the first pass swaps A for B and the second takes
    // the short path; both report ready.
    while (!_pendingWorldIds.empty()) {
        std::string worldId = std::move(_pendingWorldIds.front());
        _pendingWorldIds.pop_front();
        engine::Routine load = LoadWorld(std::move(worldId));
        co_await std::move(load);
    }
    _loading = false;
}

engine::Routine WorldManager::LoadWorld(std::string worldId) {
    if (environment && environment->WorldId() == worldId) {
        // The course may have changed since, so the pieces are placed again and its tubes get the
        // material again.
        environment->UpdateStartPosition();
        environment->UpdateFinishPosition();
        ApplyWorldSettings(environment->WorldSettings());
        ReportReady();
        co_return;
    }
    // The old scenery goes before the new id is looked up, so an unknown id leaves no world
    // loaded.
    if (environment) {
        const engine::Task<void> unload = UnloadWorldEnvironment();
        co_await unload;
    }
    const ::WorldSettings* settings = GetWorldSettings(worldId);
    if (!settings) {
        // The race waits for its world: without one it goes on without scenery.
        ReportReady();
        co_return;
    }
    // Set before the load so that Environment() already returns this world while its scenes are
    // starting.
    environment = std::make_shared<WorldEnvironment>(*settings);
    const std::shared_ptr<WorldEnvironment> loading = environment;
    {
        Trevant::Common::Utils::BackgroundLoadingPriorityScope priority(engine::ThreadPriority::High);
        const engine::Task<void> load = loading->Load();
        co_await load;
    }
    ApplyWorldSettings(loading->WorldSettings());
    ReportReady();
}

void WorldManager::ReportReady() {
    if (auto* game = GameManager::Instance()) game->WorldEnvironmentsReady();
    IsInitialized = true;
}

engine::Task<void> WorldManager::UnloadWorldEnvironment() {
    const std::shared_ptr<WorldEnvironment> unloading = environment;
    if (!unloading) co_return;
    {
        Trevant::Common::Utils::BackgroundLoadingPriorityScope priority(engine::ThreadPriority::High);
        const engine::Task<void> unload = unloading->Unload();
        co_await unload;
    }
    // Another environment may have been set during the await; only the one unloaded here is
    // cleared.
    if (environment == unloading) environment = nullptr;
}

// The returned pointer leads into the configuration's own vector, so it is valid only until that
// list changes.
const ::WorldSettings* WorldManager::GetWorldSettings(const std::string& worldId) const {
    if (_worldConfiguration)
        for (const ::WorldSettings& settings : _worldConfiguration->WorldSettings())
            if (settings.Id() == worldId) return &settings;
    engine::Log::Error("World with id " + worldId + " not found.");
    return nullptr;
}

std::shared_ptr<engine::render::Sprite> WorldManager::GetWorldImage(const std::string& worldId) const {
    const ::WorldSettings* settings = GetWorldSettings(worldId);
    return settings ? settings->Image() : nullptr;
}

void WorldManager::ApplyWorldSettings(const ::WorldSettings& worldSettings) const {
    // A world without a skybox or tube material leaves the present one in place.
    if (worldSettings.Skybox()) engine::render::RenderSettings::SetSkybox(worldSettings.Skybox());
    if (!worldSettings.TubeMaterial()) return;
    if (const LevelManager* level = LevelManager::Instance())
        for (const auto& tube : level->Tubes())
            if (TubeSceneController* piece = tube.get()) piece->SetMaterial(worldSettings.TubeMaterial(), true);
}
