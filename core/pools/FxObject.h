#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/system/EnumTable.h"

namespace Fx {

// The root of a pooled particle effect. A free effect has its component disabled and its particles
// cleared; a spawned one plays them and returns itself to its pool by its despawn mode: when no
// particle system plays any more (WaitForParticles), or after maxLifeTime seconds of game time
// (both that mode and AfterDelay).
class FxObject : public engine::Component {
public:
    enum class AutoDespawnMode : int { None = 0, WaitForParticles = 1, AfterDelay = 2 };
    SD_ENUM_MEMBER(AutoDespawnMode, None, WaitForParticles, AfterDelay)

    engine::Event<> OnSpawned;
    engine::Event<> OnDespawned;
    AutoDespawnMode autoDespawnMode = AutoDespawnMode::WaitForParticles;
    float maxLifeTime = 5.0f;
    // The particle systems of the object and its children, filled by the template.
    std::vector<engine::Ref<engine::render::ParticleSystem>> particles;

    // Fills `particles` from the object and its children (for template builders).
    void CollectParticles();

    // Free state: component disabled, particles stopped and cleared.
    void Init();
    void Spawn();
    // Back to its pool, if it has one; nothing when not spawned.
    void Despawn();
    // Stops emitting and lets the particles in flight finish before despawning.
    void StopAndAutoDespawn();

    bool IsSpawned() const { return _isSpawned; }
    float SpawnTime() const { return _spawnTime; }

protected:
    void Update() override;

private:
    void StopAndClearParticles();

    bool _isSpawned = false;
    float _spawnTime = 0.0f;
};

}  // namespace Fx
