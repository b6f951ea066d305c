#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Routine.h"
#include "powerups/effects/IPowerUp.h"

namespace Controller {
class CharController;
}  // namespace Controller

// Base of every power-up effect. Effects are made once and re-activated, so a start clears
// isDisabled and an end does nothing when the effect has ended already. While enabled, an effect
// ends itself on the finish jump, the pool, the race's completion and the player's death.
class Powerup : public engine::Component, public IPowerUp {
public:
    bool isDisabled = true;
    // How often the effect was started.
    int startCount = 0;

    // Ends the effect; a second call does nothing.
    void DisablePowerUp() override {
        if (isDisabled) return;
        isDisabled = true;
        OnPowerUpDisabled();
    }

    // The HUD roulette's time: effects that always wait for the roulette.
    static float RouletteDuration();
    // The roulette's time when the hybrid meta is on, else 0: effects that wait only then.
    static float HybridRouletteWait();
    // The player's racer, or null.
    static Controller::CharController* PlayerRacer();

protected:
    void OnEnable() override;
    void OnDisable() override;

    void BeginPowerUp() {
        isDisabled = false;
        ++startCount;
    }
    // The effect's own end; runs once per start.
    virtual void OnPowerUpDisabled() {}
    // Runs the effect's routine in place of one left from an earlier start, whose end would
    // otherwise cut the new start short.
    void RunEffect(engine::Routine routine) {
        StopRoutine(effectRoutine.value);
        effectRoutine.value = StartRoutine(std::move(routine));
    }
    void StopEffect() { StopRoutine(effectRoutine.value); }

private:
    engine::PerInstance<engine::RoutineHandle> effectRoutine;
};
