#pragma once

#include <memory>
#include <vector>

#include "core/pools/FxObject.h"
#include "core/pools/PoolBase.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"

namespace Game::Utils {

// Reuses instances of one effect template under the container "FxObjectPoolContainer". Free
// effects stay active: only their component and particles are switched. An empty pool grows by one.
class FxObjectPool : public ObjectPooling::PoolBase<Fx::FxObject*>, public std::enable_shared_from_this<FxObjectPool> {
public:
    static constexpr const char* ContainerName = "FxObjectPoolContainer";

    struct SimilarSpawnPreventionSettings {
        float TimeThreshold = 0.0f;
        float DistThreshold = 0.0f;
    };

    bool isSimilarSpawnPreventEnabled = false;
    float similarSpawnTimeThreshold = 0.0f;
    float similarSpawnDistThreshold = 0.0f;

    static engine::GameObject& CreatePoolContainer();
    static engine::GameObject* poolContainer();
    // Null, with an error logged, for a template that already has a pool or an empty template.
    static std::shared_ptr<FxObjectPool> CreatePool(const engine::Template& prefab);
    static FxObjectPool* GetPoolOfPrefab(const engine::Template& prefab);
    static FxObjectPool* GetPoolOfInstance(const Fx::FxObject& instance);

    void Allocate(int preAllocateCount);
    // With the template's own rotation.
    Fx::FxObject* Pop(const engine::Vector3& position);
    Fx::FxObject* Pop(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Reparenting keeps the world position. None while a similar spawn is prevented.
    Fx::FxObject* Pop(const engine::Vector3& position, const engine::Quaternion& rotation, engine::Transform* parent);
    // Despawns the effect and puts it back on the free stack (once, however often it is returned).
    void Push(Fx::FxObject& instance);
    void EnableSimilarSpawnPrevention(float timeThreshold, float distThreshold);
    void EnableSimilarSpawnPrevention(const SimilarSpawnPreventionSettings& settings) {
        EnableSimilarSpawnPrevention(settings.TimeThreshold, settings.DistThreshold);
    }
    const engine::Template& GetPrefab() const { return prefab; }
    void DisposePool() override;
    int PoolObjectsCount() const { return static_cast<int>(fxObjectPool.size()); }

    explicit FxObjectPool(engine::Template prefabTemplate, engine::GameObject& poolContainerObject);

private:
    Fx::FxObject* CreateInstance();
    bool IsFree(const Fx::FxObject& instance) const;
    bool HasSimilarSpawn(const engine::Vector3& position) const;
    engine::Transform* ContainerTransform() const { return container ? &container->transform() : nullptr; }

    std::vector<engine::Ref<Fx::FxObject>> fxObjectPool;
    std::vector<engine::Ref<Fx::FxObject>> instances;  // every instance made, free or in use
    engine::Template prefab;
    engine::Ref<engine::GameObject> container;
    engine::Quaternion prefabRotation = engine::Quat::identity;
};

}  // namespace Game::Utils
