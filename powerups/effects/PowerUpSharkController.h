#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "powerups/effects/Powerup.h"

// The shark: the player goes into shark mode from the power-up while a copy of the character
// rides the shark whenever the player is on the tube.
class PowerUpSharkController : public Powerup {
public:
    engine::Ref<engine::GameObject> charCopy;
    engine::Ref<engine::Transform> charAnchor;
    engine::Ref<engine::Transform> humanoidTransform;

    void EnablePowerUp();
    // Destroys the copy; the next use makes a fresh one (at every race start).
    void ClearCharCopy();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPowerUpDisabled() override;

private:
    engine::Routine SharkRoutine();
    void MakeCopy();

    bool subscribed = false;
};
