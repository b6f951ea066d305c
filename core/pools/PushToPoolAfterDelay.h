#pragma once

#include "platform/runtime/Component.h"

namespace ObjectPooling {

// On a pooled plain object: returns it to the pool that made it DespawnAfter seconds of game time
// after it was enabled.
class PushToPoolAfterDelay : public engine::Component {
public:
    float DespawnAfter = 1.0f;
    bool isDespawned = false;
    float lifeTime = 0.0f;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace ObjectPooling
