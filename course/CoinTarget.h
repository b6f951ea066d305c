#pragma once

#include "platform/physics/ITriggerReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::physics {
class Collider;
}
namespace engine::render {
class ParticleSystem;
}

// A coin target: its coin turns until collected, then shrinks away while its burst plays, and the
// target goes when the burst is over. The player's racer collects it by touching it, for its
// amount of coins; the bots pass through.
class CoinTarget : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    float rotationSpeed = 0.0f;  // degrees per second
    engine::Ref<engine::Transform> inner;
    engine::Ref<engine::render::ParticleSystem> collectParticles;
    int amount = 0;
    bool collected = false;
    engine::Ref<engine::physics::Collider> collider;

    int Amount() const { return amount; }
    void Collect();

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Awake() override;
    void Update() override;
};
