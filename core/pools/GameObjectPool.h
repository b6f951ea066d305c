#pragma once

#include <memory>
#include <vector>

#include "core/pools/PoolBase.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"

namespace ObjectPooling {

// Reuses instances of one template: a stack of free, inactive instances under the container
// "GameObjectPoolContainer"; an empty pool grows by one instance.
class GameObjectPool : public PoolBase<engine::GameObject*>, public std::enable_shared_from_this<GameObjectPool> {
public:
    static constexpr const char* ContainerName = "GameObjectPoolContainer";

    // The parent of every free instance, created on the first call.
    static engine::GameObject& CreatePoolContainer();
    static engine::GameObject* poolContainer();
    // Null, with an error logged, for a template that already has a pool or an empty template.
    static std::shared_ptr<GameObjectPool> CreatePool(const engine::Template& prefab);
    static GameObjectPool* GetPoolOfPrefab(const engine::Template& prefab);
    static GameObjectPool* GetPoolOfInstance(const engine::GameObject& instance);

    void Allocate(int preAllocateCount);
    engine::GameObject* Pop(const engine::Vector3& position, const engine::Quaternion& rotation,
                            engine::Transform* parent, bool worldPosStays);
    engine::GameObject* Pop(const engine::Vector3& position);
    engine::GameObject* Pop(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Back on the free stack, inactive, under the container; an instance already there stays once.
    void Push(engine::GameObject& gameObject);
    const engine::Template& GetPrefab() const { return prefab; }
    // Destroys the free instances; instances in use live on.
    void DisposePool() override;
    int PoolObjectsCount() const { return static_cast<int>(gameObjectPool.size()); }

    explicit GameObjectPool(engine::Template prefabTemplate, engine::GameObject& poolContainerObject);

private:
    engine::GameObject* CreateInstance();
    bool IsFree(const engine::GameObject& instance) const;

    std::vector<engine::Ref<engine::GameObject>> gameObjectPool;
    engine::Template prefab;
    engine::Ref<engine::GameObject> container;
};

}  // namespace ObjectPooling
