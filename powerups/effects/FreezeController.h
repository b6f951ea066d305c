#pragma once

#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "powerups/effects/Powerup.h"
#include "racers/CharRigidController.h"

// Freezes every bot of the roster, ahead and behind, for the freeze time; the shooter shows its
// freeze wave meanwhile (V2).
class FreezeController : public Powerup {
public:
    // The ice visual put on each frozen bot.
    engine::Template freezeObj;
    // The shooter's body.
    engine::Ref<Controller::CharRigidController> body;

    void StartFreeze(Controller::CharRigidController* playerRigidController);

protected:
    void OnPowerUpDisabled() override;

private:
    engine::Routine FreezeRoutine();
    void ShowFreezeWave(bool shown) const;
};
