/*
 * Builds one pool per race effect when the manager awakes, then serves effects from those pools on
 * request. SetUpPool turns a kind into a template through the catalogue and fills the pool in
 * advance. A pool that could not be built stays null, and the matching Show method then shows
 * nothing.
 */
#include "core/pools/FxManager.h"

#include "core/pools/FxDatabaseUtils.h"
#include "core/pools/GameObjectPool.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "race/GameManager.h"

namespace Managers {

void FxManager::Awake() {
    SingletonMB<FxManager>::Awake();
    // A second manager is on its way out; the pools belong to the first.
    if (Instance() != this) return;
    // Both containers are kept across scene loads before any pool is filled, because pooled
    // instances are created beneath them.
    engine::Object::DontDestroyOnLoad(Game::Utils::FxObjectPool::CreatePoolContainer());
    engine::Object::DontDestroyOnLoad(ObjectPooling::GameObjectPool::CreatePoolContainer());
    SetUpPool(fxPoolJump, Fx::FxEnum::FxPoolJump, 20);
    SetUpPool(fxLose, Fx::FxEnum::FxLose, 1);
    SetUpPool(fxCharacterStars, Fx::FxEnum::FxCharacterStars, 1);
    SetUpPool(fxWinFireworks, Fx::FxEnum::FxWinFireworks, 2);
}

void FxManager::SetUpPool(std::shared_ptr<Game::Utils::FxObjectPool>& pool, Fx::FxEnum fxEnum, int preAllocateCount) {
    // The old pool has to go first: CreatePool refuses a template that is still registered to a
    // pool.
    if (pool) pool->DisposePool();
    pool = nullptr;
    if (!fxDatabase) {
        engine::Log::Error("FxManager: no effect catalogue for " + engine::system::Enum<Fx::FxEnum>::ToString(fxEnum));
        return;
    }
    const engine::Template prefab = Utils::FxDatabaseUtils::GetPoolFxPrefab(*fxDatabase, fxEnum);
    if (!prefab) {
        engine::Log::Error("FxManager: the effect catalogue has no " + engine::system::Enum<Fx::FxEnum>::ToString(fxEnum));
        return;
    }
    pool = Game::Utils::FxObjectPool::CreatePool(prefab);
    if (pool) pool->Allocate(preAllocateCount);
}

void FxManager::ShowFxPoolJump(const engine::Vector3& position) {
    if (fxPoolJump) fxPoolJump->Pop(position);
}

void FxManager::ShowFxLose(const engine::Vector3& position) {
    if (fxLose) fxLose->Pop(position);
}

void FxManager::ShowFxCharacterStars(const engine::Vector3& position) {
    // A missing pool or a refused Pop also clears the remembered stars, so a later push cannot
    // return an earlier effect.
    activeCharacterStars = fxCharacterStars ? fxCharacterStars->Pop(position) : nullptr;
}

void FxManager::PushFxCharacterStars() {
    if (!activeCharacterStars) return;
    if (Game::Utils::FxObjectPool* pool = Game::Utils::FxObjectPool::GetPoolOfInstance(*activeCharacterStars)) {
        pool->Push(*activeCharacterStars);
    }
}

void FxManager::ShowFxWinFireworks(const engine::Vector3& position) {
    if (!fxWinFireworks) return;
    Fx::FxObject* fireworks = fxWinFireworks->Pop(position);
    if (!fireworks) return;
    const GameManager* gameManager = GameManager::Instance();
    if (gameManager && gameManager->poolController) {
        // Pop has placed the effect in world space. Once it has its new parent, the local position
        // below makes the same vector relative to the finish pool; without one it is relative to
        // the pool container.
        fireworks->transform().SetParent(&gameManager->poolController->transform(), true);
    }
    fireworks->transform().SetLocalPosition(position);
}

}  // namespace Managers
