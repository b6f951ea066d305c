/*
 * Times one shock and holds the settings its sparks share. StartElectric starts a routine that
 * shows the roulette, waits, hands the settings to the shocked racer, waits out the duration and
 * disables the power-up. Sparks and electrified bots hang their clean-up on the settings'
 * OnDisable event, which is raised at the end.
 */
#include "powerups/effects/ElectricPowerupController.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"

namespace {
// Bots one shock usually reaches; the list only grows past it in a crowded race.
constexpr std::size_t TypicalBotCount = 16;
}  // namespace

float ElectricPowerupController::SettingsClass::duration() const {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    return manager ? manager->GetElectricAmount() : 0.0f;
}

void ElectricPowerupController::Awake() {
    Settings.owner = this;
    electrifiedBots.reserve(TypicalBotCount);
}

void ElectricPowerupController::StartElectric(Controller::CharController* charController) {
    racer = charController;
    Settings.owner = this;
    BeginPowerUp();
    // An earlier routine still waiting would otherwise disable the new shock too soon.
    StopRoutine(startingUpCo.value);
    startingUpCo.value = StartRoutine(StartingUp());
}

engine::Routine ElectricPowerupController::StartingUp() {
    // Read once, so the roulette and the shock's wait use the same length.
    const float duration = Settings.duration();
    if (PowerUpsManager* manager = PowerUpsManager::Instance())
        manager->ActivateRoulette(PowerUpType::Shock, duration, true);
    co_await engine::WaitForSeconds(HybridRouletteWait());
    if (Controller::CharController* shooter = racer.get()) shooter->StartElectricPowerUp(Settings);
    co_await engine::WaitForSeconds(duration);
    DisablePowerUp();
}

void ElectricPowerupController::AddElectrifiedBot(Controller::CharRigidController& bot) {
    const bool known = std::any_of(electrifiedBots.begin(), electrifiedBots.end(),
                                   [&bot](const engine::Ref<Controller::CharRigidController>& b) { return b.get() == &bot; });
    // A spark reports the same bot on each update while it is in reach; a second entry would
    // switch its effect off twice.
    if (known) return;
    electrifiedBots.emplace_back(&bot);
    Settings.OnDisable.Add(&bot, &Controller::CharRigidController::ElectricVFXOff);
}

void ElectricPowerupController::OnPowerUpDisabled() {
    StopRoutine(startingUpCo.value);
    // Raised before clearing, or sparks and bots would miss the end. ElectricSpark::DisableSpark
    // removes itself from the event during this call.
    Settings.OnDisable.Raise();
    // The callbacks belong to this shock.
    Settings.OnDisable.Clear();
    electrifiedBots.clear();
    gameObject().SetActive(false);
}
