#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "powerups/PowerUpType.h"

// The race HUD's power-up roulette: it spins for the roulette time, lands on the drawn kind, then
// counts the effect's duration down and ends the power-up. Started with its timing; the icons,
// pulses and the countdown bar come with the roulette view.
class PowerUpView : public SingletonMB<PowerUpView> {
public:
    // Roulette time in seconds.
    float _durationRoulette = 3.0f;

    float GetDuration() const { return _durationRoulette; }
    float durationRoulette() const { return _durationRoulette; }

    // A roulette landing on `powerUpType`, then a countdown of `duration` seconds; restarts from
    // the roulette in any state.
    void SetPowerUpSprite(PowerUpType powerUpType, float duration, bool isInstanceStart);
    // Closes the view and lets the player collect, and the generator spawn, boxes again.
    void StopPowerUp();

    // The roulette's own group, active while a power-up shows; the HUD gives the endless score
    // that place otherwise.
    engine::Ref<engine::GameObject> viewGroup;
    bool IsViewGroupActive() const {
        const engine::GameObject* group = viewGroup.get();
        return group && group->activeSelf();
    }

    bool IsVisible() const { return _visible; }
    PowerUpType ShownType() const { return _type; }
    float DurationOfPowerup() const { return _durationOfPowerup; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();

    bool _visible = false;
    PowerUpType _type = PowerUpType::None;
    float _durationOfPowerup = 0.0f;
    engine::PerInstance<engine::RoutineHandle> _countdown;
    engine::PerInstance<engine::Subscription> _gameCompleted;
};
