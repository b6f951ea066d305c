/*
 * Runs one pooled effect through its cycle: Init leaves it idle, Spawn plays it, Update watches
 * for its end and Despawn returns it to its pool. The spawned flag makes repeated Spawn or Despawn
 * calls do nothing.
 */
#include "core/pools/FxObject.h"

#include "core/pools/FxObjectPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace Fx {

void FxObject::CollectParticles() {
    particles.clear();
    for (engine::render::ParticleSystem* system : GetComponentsInChildren<engine::render::ParticleSystem>(true)) {
        particles.emplace_back(system);
    }
}

void FxObject::StopAndClearParticles() {
    for (const auto& system : particles) {
        if (!system) continue;
        system->Stop(true, engine::render::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Clear(true);
    }
}

void FxObject::Init() {
    SetEnabled(false);
    StopAndClearParticles();
}

void FxObject::Spawn() {
    if (_isSpawned) return;
    SetEnabled(true);
    _isSpawned = true;
    _spawnTime = engine::Time::time();
    for (const auto& system : particles) {
        if (system) system->Play(true);
    }
    OnSpawned.Raise();
}

void FxObject::Despawn() {
    if (!_isSpawned) return;
    SetEnabled(false);
    // Cleared before the pool is called, because Push calls Despawn again and would otherwise
    // recurse without end.
    _isSpawned = false;
    StopAndClearParticles();
    if (Game::Utils::FxObjectPool* pool = Game::Utils::FxObjectPool::GetPoolOfInstance(*this)) pool->Push(*this);
    OnDespawned.Raise();
}

void FxObject::StopAndAutoDespawn() {
    for (const auto& system : particles) {
        if (system) system->Stop(true, engine::render::ParticleSystemStopBehavior::StopEmitting);
    }
    autoDespawnMode = AutoDespawnMode::WaitForParticles;
}

void FxObject::Update() {
    if (!_isSpawned || autoDespawnMode == AutoDespawnMode::None) return;
    // The limit holds in both automatic modes: spawned at 10 with a maxLifeTime of 5, the effect
    // leaves on the first update after 15.
    if (engine::Time::time() > _spawnTime + maxLifeTime) {
        Despawn();
        return;
    }
    if (autoDespawnMode != AutoDespawnMode::WaitForParticles) return;
    for (const auto& system : particles) {
        // One playing system keeps the whole effect out; with no systems at all it despawns at
        // once.
        if (system && system->isPlaying()) return;
    }
    Despawn();
}

}  // namespace Fx
