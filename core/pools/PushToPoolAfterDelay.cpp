/*
 * Counts game time while the object is enabled, then hands it back through the registry's instance
 * lookup.
 */
#include "core/pools/PushToPoolAfterDelay.h"

#include "core/pools/GameObjectPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace ObjectPooling {

// Push deactivates the object and Pop activates it again, so a reused instance starts its count
// from zero.
void PushToPoolAfterDelay::OnEnable() {
    isDespawned = false;
    lifeTime = 0.0f;
}

void PushToPoolAfterDelay::LateUpdate() {
    if (isDespawned) return;
    lifeTime += engine::Time::deltaTime();
    if (lifeTime < DespawnAfter) return;
    // Set before the lookup, so an object without a pool is warned about once per activation, not
    // every frame.
    isDespawned = true;
    if (GameObjectPool* pool = GameObjectPool::GetPoolOfInstance(gameObject())) {
        pool->Push(gameObject());
    } else {
        engine::Log::Warning("PushToPoolAfterDelay: " + gameObject().name() + " was not made by a pool",
                             gameObject().name());
    }
}

}  // namespace ObjectPooling
