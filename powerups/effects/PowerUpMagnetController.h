#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Transform.h"
#include "powerups/effects/Powerup.h"

class PowerUpMagnetCollider;

// The magnet: coins, gems and chest keys touching the magnet's collider fly to the player and
// are collected; a line of coins is laid ahead when it starts.
class PowerUpMagnetController : public Powerup {
public:
    enum class MagneticPickupType { Coin = 0, Gem = 1, ChestKey = 2 };

    engine::Template magnetVisualPrefab;
    engine::Template magnetColliderPrefab;
    engine::Ref<engine::GameObject> magnetColliderObject;
    engine::Ref<engine::GameObject> magnetVisualObject;
    engine::Ref<PowerUpMagnetCollider> powerUpMagnetCollider;
    // The pickup the collider touched last; the first version's magnet turns to it.
    engine::Ref<engine::Transform> lookAtTransform;

    // The coin line laid ahead: from this far ahead, this many, this far apart.
    static constexpr float CoinLineAhead = 30.0f;
    static constexpr int CoinLineCount = 6;
    static constexpr float CoinLineSpacing = 10.0f;
    // Seconds the visual takes to grow or shrink.
    static constexpr float VisualScaleDuration = 0.5f;

    void EnablePowerUp();
    void OnColliderTriggeredEntered(engine::Transform& transform);

protected:
    void Update() override;
    void OnPowerUpDisabled() override;

private:
    engine::Routine MagnetRoutine();
};
