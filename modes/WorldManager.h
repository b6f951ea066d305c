#pragma once

#include <string>

#include "core/SingletonMB.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/WorldLocal.h"

// One-instance loader of the worlds' start and finish scenery. No world scenery is loaded yet:
// a world asked for is ready at once.
class WorldManager : public SingletonMB<WorldManager> {
public:
    // True once a world has been made ready or the neutral main menu shown; the start-up loader
    // waits for it.
    static inline engine::WorldLocal<bool> IsInitialized{false};

    // The world asked for last.
    const std::string& LoadedWorldId() const { return _loadedWorldId; }

    // Loads the world's scenery and reports it ready to the race conductor.
    void LoadWorldEnvironment(const std::string& worldId);
    // Completes when the loaded world's scenery is gone.
    engine::Task<void> UnloadWorldEnvironment();
    // Ready without a world (neutral main menu).
    void Initialize() { IsInitialized = true; }

protected:
    // No world data is loaded yet, so the manager is ready on its first frame.
    void Start() override { IsInitialized = true; }

private:
    std::string _loadedWorldId;
};
