#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/WorldLocal.h"

// One-instance loader of the worlds' start and finish scenery.
class WorldManager : public SingletonMB<WorldManager> {
public:
    // True once the world data is loaded; the start-up loader waits for it.
    static inline engine::WorldLocal<bool> IsInitialized{false};

protected:
    // No world data is loaded yet, so the manager is ready on its first frame.
    void Start() override { IsInitialized = true; }
};
