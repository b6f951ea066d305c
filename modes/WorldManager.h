#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/SingletonMB.h"
#include "modes/WorldConfiguration.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/WorldLocal.h"

class WorldEnvironment;

namespace engine::render {
class Sprite;
}  // namespace engine::render

// One-instance loader of the worlds: loads a world's start and finish scenery additively around
// the built course, applies its sky and tube material and reports the world ready to the race
// conductor; unloads the scenery when another world is needed or the neutral menu is shown.
class WorldManager : public SingletonMB<WorldManager> {
public:
    // True once a world has been made ready or the neutral main menu shown; the start-up loader
    // waits for it.
    static inline engine::WorldLocal<bool> IsInitialized{false};

    // Set on the template; without one the designer file is read when the manager is created.
    std::shared_ptr<WorldConfiguration> _worldConfiguration;

    const WorldConfiguration* Configuration() const { return _worldConfiguration.get(); }
    // The loaded world, or null.
    const std::shared_ptr<WorldEnvironment>& Environment() const { return environment; }
    // The world asked for last.
    const std::string& LoadedWorldId() const { return _loadedWorldId; }
    // A world load is queued or running.
    bool IsLoading() const { return !_pendingWorldIds.empty() || _loading; }

    // Loads the world's scenery in the background and returns; every call ends, once, in
    // GameManager::WorldEnvironmentsReady. The loaded world asked for again is ready at once. A
    // call while a load runs waits for it, so loads never overlap. A world id missing from the
    // configuration logs an error and is reported ready without scenery.
    void LoadWorldEnvironment(const std::string& worldId);
    // Completes when the loaded world's scenery is gone (at once without one).
    engine::Task<void> UnloadWorldEnvironment();
    // Ready without a world (neutral main menu).
    void Initialize() { IsInitialized = true; }

    // The first world of the configuration with this id; null (and an error logged) without one.
    const ::WorldSettings* GetWorldSettings(const std::string& worldId) const;
    std::shared_ptr<engine::render::Sprite> GetWorldImage(const std::string& worldId) const;
    // The world's sky becomes the scene's sky; its tube material goes on every tube of the course.
    void ApplyWorldSettings(const ::WorldSettings& worldSettings) const;

protected:
    void Awake() override;
    // Until the "Game" scene holds the race conductor nothing else makes the manager ready, so it
    // is ready on its first frame.
    void Start() override { IsInitialized = true; }
    void OnDisable() override;

private:
    engine::Routine LoadQueue();
    engine::Routine LoadWorld(std::string worldId);
    void ReportReady();

    std::shared_ptr<WorldEnvironment> environment;
    std::string _loadedWorldId;
    std::deque<std::string> _pendingWorldIds;
    bool _loading = false;
    engine::PerInstance<engine::RoutineHandle> _loadRoutine;
};
