#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"
#include "powerups/effects/PowerUpMagnetController.h"

// On every coin, race gem and chest key the magnet can pull: once touched it flies to the player
// and is collected when near, or after its longest flight.
class PowerUpMagnetFollower : public engine::Component {
public:
    engine::Template trailPrefab;
    PowerUpMagnetController::MagneticPickupType pickUpType = PowerUpMagnetController::MagneticPickupType::Coin;
    engine::Ref<engine::Transform> playerTransform;
    bool isFollowing = false;
    float followingSpeed = 6.0f;
    float followingMaxDuration = 1.0f;
    float followingMinDistanceThreshold = 3.0f;
    float followingTimer = 0.0f;
    engine::Ref<engine::GameObject> trailObject;

    void StartFollowing(engine::Transform& player, PowerUpMagnetController::MagneticPickupType kind);
    void StopFollowing();
    void ForceCollect();

protected:
    void Update() override;
};
