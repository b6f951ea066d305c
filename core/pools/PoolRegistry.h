#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/World.h"

namespace ObjectPooling {

// The registries of one kind of pool: its container object, the pool of each template (one per
// template) and the pool of each instance. Kept per world, so a fresh world starts with none.
template <class Pool>
class PoolRegistry {
public:
    static PoolRegistry& Current() { return engine::World::Current()->Service<PoolRegistry<Pool>>(); }
    static PoolRegistry* Find() {
        engine::World* world = engine::World::Current();
        return world ? world->FindService<PoolRegistry<Pool>>() : nullptr;
    }

    engine::Ref<engine::GameObject> container;

    Pool* OfPrefab(const engine::Template& prefab) const {
        for (const auto& [key, pool] : byPrefab_) {
            if (key == prefab) return pool.get();
        }
        return nullptr;
    }
    // False when the template already has a pool.
    bool AddPrefab(const engine::Template& prefab, std::shared_ptr<Pool> pool) {
        if (OfPrefab(prefab)) return false;
        byPrefab_.emplace_back(prefab, std::move(pool));
        return true;
    }
    void RemovePrefab(const engine::Template& prefab) {
        for (auto it = byPrefab_.begin(); it != byPrefab_.end(); ++it) {
            if (it->first == prefab) {
                // The pool may be running its own disposal: keep it alive until that returns.
                std::shared_ptr<Pool> keep = std::move(it->second);
                byPrefab_.erase(it);
                return;
            }
        }
    }

    Pool* OfInstance(const engine::Object& instance) const {
        const auto it = byInstance_.find(instance.GetInstanceID());
        if (it == byInstance_.end()) return nullptr;
        return it->second.lock().get();
    }
    void AddInstance(const engine::Object& instance, const std::shared_ptr<Pool>& pool) {
        byInstance_[instance.GetInstanceID()] = pool;
    }
    void RemoveInstance(int instanceId) { byInstance_.erase(instanceId); }

    engine::GameObject& EnsureContainer(std::string_view name) {
        if (!container) container = &engine::GameObject::Create(name);
        return *container;
    }

private:
    std::vector<std::pair<engine::Template, std::shared_ptr<Pool>>> byPrefab_;
    std::unordered_map<int, std::weak_ptr<Pool>> byInstance_;
};

}  // namespace ObjectPooling
