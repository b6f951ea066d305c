#include "powerups/effects/WhirlpoolPowerupController.h"

#include "powerups/PowerUpsManager.h"
#include "race/BotController.h"
#include "race/BotManager.h"

void WhirlpoolPowerupController::StartWhirlpool() {
    BeginPowerUp();
    RunEffect(WhirlpoolRoutine());
}

engine::Routine WhirlpoolPowerupController::WhirlpoolRoutine() {
    if (PowerUpsManager* manager = PowerUpsManager::Instance())
        manager->ActivateRoulette(PowerUpType::None, Settings.duration, true);
    co_await engine::WaitForSeconds(HybridRouletteWait());
    if (const BotManager* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (BotController* live = bot.get()) live->StartWhirlpool(Settings.WhirlpoolPrefab, Settings.RotationDuration);
    co_await engine::WaitForSeconds(Settings.duration);
    DisablePowerUp();
}

void WhirlpoolPowerupController::OnPowerUpDisabled() {
    // The controller stays active, so its routine must stop here: after an end during the
    // roulette it would still spin every bot, and nothing would let them go.
    StopEffect();
    if (const BotManager* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (BotController* live = bot.get()) live->Unfreeze();
}
