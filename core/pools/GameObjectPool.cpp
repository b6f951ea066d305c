/*
 * Keeps instances of a template alive between uses: Pop takes one from the free stack, making one
 * when the stack is empty, and Push puts it back inactive. CreatePool enters the pool in the
 * current world's registry, which shares ownership with the caller; lookups by template or
 * instance go through that registry and return borrowed pointers. A pool has to be held by a
 * shared pointer before CreateInstance or DisposePool runs, since both call shared_from_this.
 */
#include "core/pools/GameObjectPool.h"

#include <algorithm>
#include <utility>

#include "core/pools/PoolRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"

namespace ObjectPooling {

using Registry = PoolRegistry<GameObjectPool>;

engine::GameObject& GameObjectPool::CreatePoolContainer() { return Registry::Current().EnsureContainer(ContainerName); }

engine::GameObject* GameObjectPool::poolContainer() {
    Registry* registry = Registry::Find();
    return registry ? registry->container.get() : nullptr;
}

GameObjectPool::GameObjectPool(engine::Template prefabTemplate, engine::GameObject& poolContainerObject)
    : prefab(std::move(prefabTemplate)), container(&poolContainerObject) {}

std::shared_ptr<GameObjectPool> GameObjectPool::CreatePool(const engine::Template& prefab) {
    if (!prefab) {
        engine::Log::Error("GameObjectPool: cannot create a pool without a template");
        return nullptr;
    }
    Registry& registry = Registry::Current();
    // Checked before CreatePoolContainer runs, so a refused request creates no container, and
    // AddPrefab below cannot find the template taken.
    if (registry.OfPrefab(prefab)) {
        engine::Log::Error("GameObjectPool: the template " + prefab.name() + " already has a pool");
        return nullptr;
    }
    auto pool = std::make_shared<GameObjectPool>(prefab, CreatePoolContainer());
    registry.AddPrefab(prefab, pool);
    return pool;
}

GameObjectPool* GameObjectPool::GetPoolOfPrefab(const engine::Template& prefab) {
    Registry* registry = Registry::Find();
    return registry ? registry->OfPrefab(prefab) : nullptr;
}

GameObjectPool* GameObjectPool::GetPoolOfInstance(const engine::GameObject& instance) {
    Registry* registry = Registry::Find();
    return registry ? registry->OfInstance(instance) : nullptr;
}

// Leaves the new instance on top of the free stack, inactive and registered, before listeners hear
// of it; Pop relies on that position.
engine::GameObject* GameObjectPool::CreateInstance() {
    engine::Transform* parent = container ? &container->transform() : nullptr;
    engine::GameObject* instance =
        engine::Object::Instantiate(prefab, engine::Vec::zero, engine::Quat::identity, parent);
    if (!instance) {
        engine::Log::Error("GameObjectPool: the template " + prefab.name() + " made no object");
        return nullptr;
    }
    instance->SetName(prefab.name());
    instance->SetActive(false);
    gameObjectPool.emplace_back(instance);
    // The registry holds the pool weakly here, so instances still in use after disposal do not
    // keep it alive.
    Registry::Current().AddInstance(*instance, shared_from_this());
    OnInstanceCreated.Raise(instance);
    return instance;
}

// A zero or negative count makes nothing; the first failure ends the run and keeps the instances
// already made.
void GameObjectPool::Allocate(int preAllocateCount) {
    for (int i = 0; i < preAllocateCount; ++i) {
        if (!CreateInstance()) return;
    }
}

bool GameObjectPool::IsFree(const engine::GameObject& instance) const {
    return std::any_of(gameObjectPool.begin(), gameObjectPool.end(),
                       [&](const engine::Ref<engine::GameObject>& free) { return free.get() == &instance; });
}

// Only destroyed entries at the top of the stack are dropped; those below a live one stay, and
// count in PoolObjectsCount, until they surface.
engine::GameObject* GameObjectPool::Pop(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent, bool worldPosStays) {
    // Free instances destroyed from outside are dropped.
    while (!gameObjectPool.empty() && !gameObjectPool.back()) gameObjectPool.pop_back();
    if (gameObjectPool.empty() && !CreateInstance()) return nullptr;
    engine::GameObject* instance = gameObjectPool.back().get();
    gameObjectPool.pop_back();
    engine::Transform* containerTransform = container ? &container->transform() : nullptr;
    if (parent != containerTransform) instance->transform().SetParent(parent, worldPosStays);
    // Posed after the reparenting and before activation, so enable callbacks run with the new
    // parent and pose in place.
    instance->transform().SetPositionAndRotation(position, rotation);
    instance->SetActive(true);
    OnInstancePopped.Raise(instance);
    return instance;
}

engine::GameObject* GameObjectPool::Pop(const engine::Vector3& position) {
    return Pop(position, engine::Quat::identity, container ? &container->transform() : nullptr, true);
}

engine::GameObject* GameObjectPool::Pop(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Pop(position, rotation, container ? &container->transform() : nullptr, true);
}

void GameObjectPool::Push(engine::GameObject& gameObject) {
    engine::Transform* containerTransform = container ? &container->transform() : nullptr;
    if (gameObject.transform().parent() != containerTransform) gameObject.transform().SetParent(containerTransform, true);
    // A second Push of a free instance ends here without an event; a duplicate entry would let two
    // Pops hand out the same object.
    if (IsFree(gameObject)) return;
    gameObject.SetActive(false);
    gameObjectPool.emplace_back(&gameObject);
    OnInstancePushed.Raise(&gameObject);
}

void GameObjectPool::DisposePool() {
    // RemovePrefab drops the registry's reference, perhaps the last one, yet OnPoolDisposed is
    // still raised after it.
    const std::shared_ptr<GameObjectPool> keep = shared_from_this();
    Registry* registry = Registry::Find();
    while (!gameObjectPool.empty()) {
        engine::Ref<engine::GameObject> instance = gameObjectPool.back();
        gameObjectPool.pop_back();
        if (!instance) continue;
        // Read before Destroy, because RemoveInstance needs the id afterwards.
        const int id = instance->GetInstanceID();
        engine::Object::Destroy(instance.get());
        if (registry) registry->RemoveInstance(id);
        OnInstanceDisposed.Raise(instance.get());
    }
    if (registry) registry->RemovePrefab(prefab);
    OnPoolDisposed.Raise();
}

}  // namespace ObjectPooling
