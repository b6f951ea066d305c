/*
 * Puts the player into shark mode after the roulette and shows a stripped copy of the character on
 * the player's shark anchor. The routine finds the anchor and the model once and makes or
 * re-activates the copy. Update then moves or hides that copy each frame by the racer's state, and
 * the end of the effect hides it. A race start destroys the copy, so the next use clones the model
 * as it is then.
 */
#include "powerups/effects/PowerUpSharkController.h"

#include "core/EventBus.h"
#include "platform/runtime/Object.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharController.h"
#include "racers/CharVisualController.h"
#include "racers/HumanoidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/TransportBuoy.h"
#include "racers/TransportGlider.h"
#include "racers/TransportView.h"

void PowerUpSharkController::Start() {
    EventBus::OnRaceStart->Add(this, &PowerUpSharkController::ClearCharCopy);
    // Remembers that Start ran, so OnDestroy does not remove a handler that was never added.
    subscribed = true;
}

void PowerUpSharkController::OnDestroy() {
    if (subscribed) EventBus::OnRaceStart->Remove(this, &PowerUpSharkController::ClearCharCopy);
}

void PowerUpSharkController::ClearCharCopy() {
    if (engine::GameObject* copy = charCopy.get()) engine::Object::Destroy(*copy);
    // An empty reference is what sends the next start to MakeCopy.
    charCopy = nullptr;
}

void PowerUpSharkController::EnablePowerUp() {
    BeginPowerUp();
    RunEffect(SharkRoutine());
}

engine::Routine PowerUpSharkController::SharkRoutine() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    const float duration = manager ? manager->GetSharkDuration() : 0.0f;
    if (manager) manager->ActivateRoulette(PowerUpType::Shark, duration, true);
    co_await engine::WaitForSeconds(RouletteDuration());

    if (PlayerController* player = PlayerController::Instance()) {
        player->ActivateSharkMode(true);
        // Gives the player a way back to this effect for as long as shark mode lasts.
        player->m_sharkPowerUpController = this;
        // Kept across starts and looked up again only when empty.
        if (!charAnchor) charAnchor = player->m_sharkCharAnchor.get();
        if (!humanoidTransform) {
            const Controller::CharController* racer = PlayerRacer();
            const Controller::CharVisualController* visual = racer ? racer->charVisualController.get() : nullptr;
            if (const Controller::HumanoidController* model = visual ? visual->humanoidController.get() : nullptr)
                humanoidTransform = &model->transform();
        }
        if (engine::GameObject* copy = charCopy.get())
            copy->SetActive(true);
        else
            MakeCopy();
        // The scale is taken over here because Update sets only position and rotation, and the
        // copy is not a child of the anchor.
        if (engine::GameObject* copy = charCopy.get())
            if (const engine::Transform* anchor = charAnchor.get()) copy->transform().SetLocalScale(anchor->localScale());
    }
    co_await engine::WaitForSeconds(duration);
    // The routine ends shark mode through the player and does not call DisablePowerUp itself.
    if (PlayerController* player = PlayerController::Instance()) player->StopSharkMode();
}

void PowerUpSharkController::MakeCopy() {
    engine::Transform* model = humanoidTransform.get();
    // Without a model there is no rider, but shark mode runs all the same.
    if (!model) return;
    engine::GameObject* copy = engine::Object::Instantiate(model->gameObject());
    if (!copy) return;
    // A rider only: no driver, no transport, floatie and glider hidden.
    if (Controller::HumanoidController* driver = copy->GetComponent<Controller::HumanoidController>()) engine::Object::Destroy(*driver);
    if (Controller::PlayerTransportView* transport = copy->GetComponent<Controller::PlayerTransportView>()) engine::Object::Destroy(*transport);
    for (Controller::TransportBuoy* buoy : copy->GetComponentsInChildren<Controller::TransportBuoy>(true)) buoy->gameObject().SetActive(false);
    for (Controller::TransportGlider* glider : copy->GetComponentsInChildren<Controller::TransportGlider>(true))
        glider->gameObject().SetActive(false);
    // Stored only once it is stripped, so Update never shows a half-prepared copy.
    charCopy = copy;
}

void PowerUpSharkController::Update() {
    engine::GameObject* copy = charCopy.get();
    // After the end the copy is left alone, so it cannot be switched on again here.
    if (isDisabled || !copy || !humanoidTransform) return;
    const Controller::CharController* racer = PlayerRacer();
    const engine::Transform* anchor = charAnchor.get();
    const bool onTube = racer && racer->CharacterStatus() == Controller::CharacterStatus::OnTube;
    // Off the tube, or with no anchor to sit on, the copy is hidden until both are there again.
    if (onTube && anchor) {
        copy->SetActive(true);
        copy->transform().SetPositionAndRotation(anchor->position(), anchor->rotation());
    } else {
        copy->SetActive(false);
    }
}

void PowerUpSharkController::OnPowerUpDisabled() {
    // The copy has no parent here, so switching off this object would not hide it.
    if (engine::GameObject* copy = charCopy.get()) copy->SetActive(false);
    gameObject().SetActive(false);
}
