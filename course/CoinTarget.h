#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::physics {
class Collider;
}
namespace engine::render {
class ParticleSystem;
}

// A coin target: its coin turns until collected, then shrinks away while its burst plays, and the
// target goes when the burst is over.
class CoinTarget : public engine::Component {
public:
    float rotationSpeed = 0.0f;  // degrees per second
    engine::Ref<engine::Transform> inner;
    engine::Ref<engine::render::ParticleSystem> collectParticles;
    int amount = 0;
    bool collected = false;
    engine::Ref<engine::physics::Collider> collider;

    int Amount() const { return amount; }
    void Collect();

protected:
    void Awake() override;
    void Update() override;
};
