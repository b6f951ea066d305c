#pragma once

#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "powerups/effects/Powerup.h"

// The whirlpool: every bot is stopped and spun in place for the whirlpool time. No power-up kind
// starts it; it runs only when asked for directly.
class WhirlpoolPowerupController : public Powerup {
public:
    struct SettingsClass {
        float duration = 5.0f;
        float RotationDuration = 1.0f;
        // The visual put on each bot.
        engine::Template WhirlpoolPrefab;
    };

    SettingsClass Settings;

    void StartWhirlpool();

protected:
    void OnPowerUpDisabled() override;

private:
    engine::Routine WhirlpoolRoutine();
};
