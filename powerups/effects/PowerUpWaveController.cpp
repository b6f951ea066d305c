/*
 * Lifts the player onto a wave and boosts the racer for a limited time. The routine waits for the
 * roulette and then for the tube, takes control away, starts the boost and raises the player's
 * container. Update keeps the wave visual under the container. The end gives control back at once,
 * while the container and the wave sink in tweens, and only after that is this object switched
 * off. A new start may come during that sinking, so the tweens are killed and the rest heights are
 * remembered.
 */
#include "powerups/effects/PowerUpWaveController.h"

#include "platform/runtime/Object.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

namespace {

bool PlayerOnTube() {
    const Controller::CharController* racer = Powerup::PlayerRacer();
    return racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
}

}  // namespace

void PowerUpWaveController::EnablePowerUp() {
    BeginPowerUp();
    // Nothing is raised yet, so an end before the tube must not lower the container.
    lifted = false;
    RunEffect(WaveRoutine());
}

engine::Routine PowerUpWaveController::WaveRoutine() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    const float duration = manager ? manager->GetWaveDuration() : 0.0f;
    if (manager) manager->ActivateRoulette(PowerUpType::Wave, duration, true);
    delay = 0.0f;
    co_await engine::WaitForSeconds(RouletteDuration());
    // A wave collected in the air starts on the next tube, its time shortened by the wait.
    while (!PlayerOnTube()) {
        delay += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }

    // From here on Update places the wave visual.
    mustWave = true;
    PlayerController* player = PlayerController::Instance();
    Controller::CharController* racer = PlayerRacer();
    if (player && racer) {
        player->isOnWave = true;
        player->DisableControl();
        racer->WavePowerUpBoost(accelerationCurve, duration, maxAcceleration);
        if (!playerVisualContainer) playerVisualContainer = racer->CharVisualContainer.get();
        if (engine::GameObject* wave = waveVisualObject.get()) {
            wave->SetActive(true);
            if (engine::Transform* root = waveVisualRootTransform.get()) {
                // The last end may still be sinking the root. That tween is stopped and the root
                // put back, or the wave would start too low.
                engine::tween::Kill(*root);
                root->SetLocalPosition(waveVisualRootCachePosition);
            }
        } else if (waveVisualPrefab.IsValid()) {
            waveVisualObject = engine::Object::Instantiate(waveVisualPrefab);
            engine::GameObject* made = waveVisualObject.get();
            if (made && made->transform().childCount() > 0) {
                // A visual without children leaves the root empty, and the end then hides it
                // without a sinking tween.
                waveVisualRootTransform = made->transform().GetChild(0);
                waveVisualRootCachePosition = waveVisualRootTransform->localPosition();
            }
        }
        if (engine::Transform* container = playerVisualContainer.get()) {
            engine::tween::Kill(*container);
            // The rest height is read only when the container is down. With rest 0 and a new start
            // while it is still sinking at 0.9, the lift goes to 1.7 and not to 2.6.
            if (!containerRaised) containerRestY = container->localPosition().y;
            containerRaised = true;
            engine::tween::LocalMoveY(*container, containerRestY + charHeightOffset, heightAnimInDuration)
                .SetEase(engine::tween::Ease::OutBounce);
            lifted = true;
        }
    }
    // With a duration of 8 s and 3 s spent waiting for the tube, 5 s are left.
    co_await engine::WaitForSeconds(duration - delay);
    DisablePowerUp();
}

void PowerUpWaveController::Update() {
    const engine::Transform* container = playerVisualContainer.get();
    engine::GameObject* wave = waveVisualObject.get();
    if (!mustWave || !container || !wave) return;
    // Only the heading is taken over, so the wave stays level while the player's container tilts.
    const float yaw = engine::Quat::ToEuler(container->rotation()).y;
    wave->transform().SetPositionAndRotation(container->position(), engine::Quat::Euler(0.0f, yaw, 0.0f));
    // In the first version the root also drifts forward, one unit per second.
    if (!PowerUpsManager::IsV2())
        if (engine::Transform* root = waveVisualRootTransform.get())
            root->SetPosition(root->position() + root->forward() * engine::Time::deltaTime());
}

void PowerUpWaveController::OnPowerUpDisabled() {
    if (PlayerController* player = PlayerController::Instance()) {
        player->isOnWave = false;
        player->EnableControl();
    }
    // Lowered only when this start lifted it: an end during the roulette leaves the player alone.
    engine::Ref<PowerUpWaveController> self(this);
    if (engine::Transform* container = playerVisualContainer.get(); container && lifted) {
        // Stops a lift that is still running, so two tweens do not pull at the same height.
        engine::tween::Kill(*container);
        engine::tween::LocalMoveY(*container, containerRestY, heightAnimOutDuration)
            .SetEase(engine::tween::Ease::OutBounce)
            .OnComplete([self] {
                if (PowerUpWaveController* wave = self.get()) wave->containerRaised = false;
            });
    }
    lifted = false;
    // Runs after the sinking, or at once when there is nothing to sink. Until then mustWave stays
    // set, so the wave keeps following the player on its way down.
    auto finish = [self] {
        PowerUpWaveController* wave = self.get();
        // A new wave started meanwhile keeps its visual.
        if (!wave || !wave->isDisabled) return;
        wave->mustWave = false;
        if (engine::GameObject* visual = wave->waveVisualObject.get()) visual->SetActive(false);
        wave->gameObject().SetActive(false);
    };
    engine::Transform* root = waveVisualRootTransform.get();
    if (!root || !waveVisualObject) {
        finish();
        return;
    }
    engine::tween::Kill(*root);
    // Sinks from wherever the root is now. The next start restores the cached position.
    engine::tween::LocalMoveY(*root, root->localPosition().y - waveHeightOffset, heightAnimOutDuration)
        .SetEase(engine::tween::Ease::OutBounce)
        .OnComplete(finish);
}
