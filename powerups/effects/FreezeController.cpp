/*
 * Runs one freeze: the roulette is shown, and after the wait the manager and each live bot are
 * frozen and the shooter's wave appears. When the freeze time is over, the routine disables the
 * power-up, and OnPowerUpDisabled undoes the bots' freeze and the wave.
 */
#include "powerups/effects/FreezeController.h"

#include "platform/runtime/GameObject.h"
#include "powerups/PowerUpsManager.h"
#include "race/BotController.h"
#include "race/BotManager.h"

void FreezeController::StartFreeze(Controller::CharRigidController* playerRigidController) {
    body = playerRigidController;
    BeginPowerUp();
    RunEffect(FreezeRoutine());
}

engine::Routine FreezeController::FreezeRoutine() {
    if (PowerUpsManager* manager = PowerUpsManager::Instance())
        manager->ActivateRoulette(PowerUpType::Freeze, manager->GetFreezeTime(), true);
    co_await engine::WaitForSeconds(HybridRouletteWait());

    // Looked up again, since the manager may have gone during the wait.
    PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) co_return;
    manager->Freeze();
    ShowFreezeWave(true);
    if (const BotManager* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (BotController* live = bot.get()) live->StarFreezing(freezeObj);
    co_await engine::WaitForSeconds(manager->GetFreezeTime());
    DisablePowerUp();
}

// Does nothing outside V2 or when the shooter or its wave object is missing, so both the start and
// the end can call it unconditionally.
void FreezeController::ShowFreezeWave(bool shown) const {
    if (!PowerUpsManager::IsV2()) return;
    const Controller::CharRigidController* shooter = body.get();
    if (engine::GameObject* wave = shooter ? shooter->freezeWaveFXObject.get() : nullptr) wave->SetActive(shown);
}

void FreezeController::OnPowerUpDisabled() {
    // Goes through the roster as it is now and unfreezes each live bot, whether or not this freeze
    // reached it.
    if (const BotManager* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (BotController* live = bot.get()) live->Unfreeze();
    // Also on an early end, which stops the routine before its own last step.
    ShowFreezeWave(false);
    gameObject().SetActive(false);
}
