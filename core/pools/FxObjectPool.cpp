/*
 * Keeps the free instances of one effect template on a stack and finds pools again through a
 * registry, by template or by instance. CreateInstance fills the stack, Pop places and spawns an
 * effect, and Push takes it back. A return can begin at either end, since FxObject::Despawn calls
 * Push and Push calls Despawn; the effect's spawned flag and IsFree end that loop and keep an
 * effect from being stacked twice.
 */
#include "core/pools/FxObjectPool.h"

#include <algorithm>
#include <utility>

#include "core/pools/PoolRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"

namespace Game::Utils {

using Registry = ObjectPooling::PoolRegistry<FxObjectPool>;

engine::GameObject& FxObjectPool::CreatePoolContainer() { return Registry::Current().EnsureContainer(ContainerName); }

engine::GameObject* FxObjectPool::poolContainer() {
    Registry* registry = Registry::Find();
    return registry ? registry->container.get() : nullptr;
}

FxObjectPool::FxObjectPool(engine::Template prefabTemplate, engine::GameObject& poolContainerObject)
    : prefab(std::move(prefabTemplate)), container(&poolContainerObject) {}

std::shared_ptr<FxObjectPool> FxObjectPool::CreatePool(const engine::Template& prefab) {
    if (!prefab) {
        engine::Log::Error("FxObjectPool: cannot create a pool without a template");
        return nullptr;
    }
    Registry& registry = Registry::Current();
    if (registry.OfPrefab(prefab)) {
        engine::Log::Error("FxObjectPool: the template " + prefab.name() + " already has a pool");
        return nullptr;
    }
    // The pool must be owned by a shared_ptr, because CreateInstance and DisposePool call
    // shared_from_this.
    auto pool = std::make_shared<FxObjectPool>(prefab, CreatePoolContainer());
    registry.AddPrefab(prefab, pool);
    return pool;
}

FxObjectPool* FxObjectPool::GetPoolOfPrefab(const engine::Template& prefab) {
    Registry* registry = Registry::Find();
    return registry ? registry->OfPrefab(prefab) : nullptr;
}

FxObjectPool* FxObjectPool::GetPoolOfInstance(const Fx::FxObject& instance) {
    Registry* registry = Registry::Find();
    return registry ? registry->OfInstance(instance) : nullptr;
}

Fx::FxObject* FxObjectPool::CreateInstance() {
    engine::GameObject* object = engine::Object::Instantiate(prefab, ContainerTransform());
    if (!object) {
        engine::Log::Error("FxObjectPool: the template " + prefab.name() + " made no object");
        return nullptr;
    }
    Fx::FxObject* effect = object->GetComponent<Fx::FxObject>();
    if (!effect) {
        engine::Log::Error("FxObjectPool: the template " + prefab.name() + " has no FxObject on its root");
        engine::Object::Destroy(object);
        return nullptr;
    }
    // The template's own rotation, as its builder left it, serves Pop(position).
    if (instances.empty()) prefabRotation = object->transform().localRotation();
    object->SetName(prefab.name());
    // Has to come after the rotation is read above, since it overwrites it with identity.
    object->transform().SetPositionAndRotation(engine::Vec::zero, engine::Quat::identity);
    effect->Init();
    fxObjectPool.emplace_back(effect);
    instances.emplace_back(effect);
    // FxObject::Despawn finds its way back to this pool through this entry.
    Registry::Current().AddInstance(*effect, shared_from_this());
    OnInstanceCreated.Raise(effect);
    return effect;
}

void FxObjectPool::Allocate(int preAllocateCount) {
    for (int i = 0; i < preAllocateCount; ++i) {
        // Stops at the first failure, as the same template would most likely fail and log again.
        if (!CreateInstance()) return;
    }
}

bool FxObjectPool::IsFree(const Fx::FxObject& instance) const {
    return std::any_of(fxObjectPool.begin(), fxObjectPool.end(),
                       [&](const engine::Ref<Fx::FxObject>& free) { return free.get() == &instance; });
}

void FxObjectPool::EnableSimilarSpawnPrevention(float timeThreshold, float distThreshold) {
    isSimilarSpawnPreventEnabled = true;
    similarSpawnTimeThreshold = timeThreshold;
    similarSpawnDistThreshold = distThreshold;
}

bool FxObjectPool::HasSimilarSpawn(const engine::Vector3& position) const {
    const float now = engine::Time::time();
    const float maxSquared = similarSpawnDistThreshold * similarSpawnDistThreshold;
    // Goes through all instances, so an effect already returned still counts by its last spawn
    // time and present position. With thresholds of 0.5 seconds and distance 2, an effect 1 away
    // (1 against 4 squared) that spawned 0.3 seconds ago blocks the new one.
    for (const auto& instance : instances) {
        if (!instance) continue;
        if (engine::Vec::SqrMagnitude(instance->transform().position() - position) > maxSquared) continue;
        if (now - instance->SpawnTime() <= similarSpawnTimeThreshold) return true;
    }
    return false;
}

// The rotation travels by reference through both overloads. If this call has to create the very
// first instance, CreateInstance sets prefabRotation before the last overload reads it.
Fx::FxObject* FxObjectPool::Pop(const engine::Vector3& position) { return Pop(position, prefabRotation); }

Fx::FxObject* FxObjectPool::Pop(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return Pop(position, rotation, ContainerTransform());
}

Fx::FxObject* FxObjectPool::Pop(const engine::Vector3& position, const engine::Quaternion& rotation,
                                engine::Transform* parent) {
    if (isSimilarSpawnPreventEnabled && HasSimilarSpawn(position)) return nullptr;
    while (!fxObjectPool.empty() && !fxObjectPool.back()) fxObjectPool.pop_back();
    // CreateInstance puts the new effect on the free stack, so back() is valid after either
    // branch.
    if (fxObjectPool.empty() && !CreateInstance()) return nullptr;
    Fx::FxObject* effect = fxObjectPool.back().get();
    fxObjectPool.pop_back();
    engine::Transform& transform = effect->transform();
    if (parent != ContainerTransform()) transform.SetParent(parent, true);
    // Placed after reparenting and before Spawn, so the particles start at the final position.
    transform.SetPositionAndRotation(position, rotation);
    effect->Spawn();
    OnInstancePopped.Raise(effect);
    return effect;
}

void FxObjectPool::Push(Fx::FxObject& instance) {
    engine::Transform& transform = instance.transform();
    if (transform.parent() != ContainerTransform()) transform.SetParent(ContainerTransform(), true);
    // Despawning hands the effect back here itself; it is stacked once only.
    instance.Despawn();
    // For a spawned effect, Despawn has already run a nested Push that stacked it and raised the
    // event, so the outer call ends here. An effect that was not spawned gets past this check only
    // if it is not on the stack yet.
    if (IsFree(instance)) return;
    fxObjectPool.emplace_back(&instance);
    OnInstancePushed.Raise(&instance);
}

void FxObjectPool::DisposePool() {
    // Holds the pool until the end, even if removing registry entries or an event handler drops
    // the last other owner.
    const std::shared_ptr<FxObjectPool> keep = shared_from_this();
    Registry* registry = Registry::Find();
    // Walks the free stack only; effects in use are not on it and are not destroyed here.
    while (!fxObjectPool.empty()) {
        engine::Ref<Fx::FxObject> effect = fxObjectPool.back();
        fxObjectPool.pop_back();
        if (!effect) continue;
        // Read before Destroy, because the registry entry is removed by this id afterwards.
        const int id = effect->GetInstanceID();
        engine::Object::Destroy(&effect->gameObject());
        if (registry) registry->RemoveInstance(id);
        OnInstanceDisposed.Raise(effect.get());
    }
    // Releases the template, so that CreatePool accepts it again.
    if (registry) registry->RemovePrefab(prefab);
    OnPoolDisposed.Raise();
}

}  // namespace Game::Utils
