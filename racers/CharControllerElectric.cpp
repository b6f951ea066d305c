// The racer's side of the shock power-up: sparks along the water while the racer is in it, and
// the body's electric look switched with it.
#include "core/audio/SoundEffect.h"
#include "platform/runtime/Object.h"
#include "powerups/effects/ElectricSpark.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"

namespace Controller {

// Both handlers are needed: stopping the routine does not undo the electric look it switched on,
// so ElectricVFXOff does that separately.
void CharController::StartElectricPowerUp(ElectricPowerupController::SettingsClass& settings) {
    settings.OnDisable.Add(this, &CharController::StopElectricPowerUp);
    settings.OnDisable.Add(this, &CharController::ElectricVFXOff);
    StopRoutine(electricRoutine_.value);
    electricRoutine_.value = StartRoutine(ElectricSparksRoutine(settings.owner));
}

void CharController::StopElectricPowerUp() { StopRoutine(electricRoutine_.value); }

void CharController::ElectricVFXOff() {
    if (CharRigidController* body = charRigidController.get()) body->SetElectricVFX(false);
}

// Each pass covers one stay in the water: wait for entry, play the sound, spawn two sparks, wait
// for the exit, disable them. The loop then waits for the next entry for as long as the owner
// lives.
engine::Routine CharController::ElectricSparksRoutine(engine::Ref<ElectricPowerupController> owner) {
    const engine::WaitUntil onWater([this] { return IsOnWater(); });
    const engine::WaitWhile inWater([this] { return IsOnWater(); });
    while (owner) {
        if (CharRigidController* body = charRigidController.get()) body->SetElectricVFX(true);
        co_await onWater;
        // The owner may have been destroyed during the wait, so it is looked up again before its
        // settings are read.
        ElectricPowerupController* controller = owner.get();
        if (!controller) co_return;
        if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayElectricPowerupActivated();
        ElectricPowerupController::SettingsClass& settings = controller->Settings;
        // Kept as weak references because a spark can be gone by the time the racer leaves the
        // water; a failed spawn leaves its slot empty.
        engine::Ref<ElectricSpark> sparks[2];
        for (int i = 0; i < 2; ++i) {
            ElectricSpark* spark = engine::Object::Instantiate<ElectricSpark>(settings.ElectricSparkPrefab);
            if (!spark) continue;
            spark->Set(i == 0, this, settings);
            sparks[i] = spark;
        }
        co_await inWater;
        for (auto& spark : sparks)
            if (ElectricSpark* live = spark.get()) live->DisableSpark();
    }
}

}  // namespace Controller
