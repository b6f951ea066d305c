#pragma once

#include "platform/physics/ITriggerReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The magnet's reach around the player: a coin, gem or chest key it touches starts flying to the
// player's model.
class PowerUpMagnetCollider : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    // The player's model, found on first use.
    engine::Ref<engine::Transform> playerTransform;
    engine::Event<engine::Transform&> triggerEntered;

    void OnTriggerEnter(engine::physics::Collider& other) override;
};
