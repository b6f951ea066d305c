#include "modes/WorldManager.h"

#include "race/GameManager.h"

void WorldManager::LoadWorldEnvironment(const std::string& worldId) {
    _loadedWorldId = worldId;
    IsInitialized = true;
    if (auto* game = GameManager::Instance()) game->WorldEnvironmentsReady();
}

engine::Task<void> WorldManager::UnloadWorldEnvironment() {
    _loadedWorldId.clear();
    co_return;
}
