/*
 * Switches the player's ghost state and swaps the racer's materials for the ghost material and
 * back. EnablePowerUp runs the full effect, and EnableBlinkMaterial runs just the flicker. Both
 * save the look through SaveAndSetGhostLook and share the saved materials and one blink routine,
 * so starting either blink stops the other. OnPowerUpDisabled ends the ghost, restores the look
 * and forgets what was saved.
 */
#include "powerups/effects/PowerUpGhostController.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "powerups/PowerUpsManager.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

void PowerUpGhostController::EnablePowerUp() {
    BeginPowerUp();
    RunEffect(GhostRoutine());
}

engine::Routine PowerUpGhostController::GhostRoutine() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    // Without a manager the duration is 0, and the ghost ends right after the roulette wait.
    const float duration = manager ? manager->GetGhostDuration() : 0.0f;
    if (manager) manager->ActivateRoulette(PowerUpType::Ghost, duration, true);
    co_await engine::WaitForSeconds(RouletteDuration());

    if (PlayerController* player = PlayerController::Instance()) player->isGhost = true;
    Controller::CharController* racer = PlayerRacer();
    if (PowerUpsManager::IsV2())
        if (engine::GameObject* trails = racer ? racer->CharTrails() : nullptr) trails->SetActive(false);
    SaveAndSetGhostLook();
    // The effect object is switched off at the end rather than destroyed, so a later ghost reuses
    // it; it is made when there is none yet.
    if (engine::GameObject* fx = ghostActivationFxObject.get()) {
        fx->SetActive(true);
    } else if (engine::Transform* container = racer ? racer->CharVisualContainer.get() : nullptr;
               container && ghostActivationFxPrefab.IsValid()) {
        ghostActivationFxObject = engine::Object::Instantiate(ghostActivationFxPrefab, container);
    }
    StopRoutine(blinkRoutine.value);
    // A duration of 5 starts the blink after 4 seconds, with looks at 4, 4.25, 4.5, 4.75 and 5,
    // the last one normal. Durations under a second start it at once.
    blinkRoutine.value = StartRoutine(Blink(std::max(0.0f, duration - 1.0f), false));
    co_await engine::WaitForSeconds(duration);
    DisablePowerUp();
}

void PowerUpGhostController::EnableBlinkMaterial() {
    ++blinkCount;
    SaveAndSetGhostLook();
    StopRoutine(blinkRoutine.value);
    blinkRoutine.value = StartRoutine(Blink(BlinkStep, true));
}

engine::Routine PowerUpGhostController::Blink(float delay, bool autoClear) {
    co_await engine::WaitForSeconds(delay);
    // Restore, set, restore, set, restore; with autoClear on: set, restore, set, restore, clear.
    const int looks = autoClear ? 9 : 5;
    for (int i = 0; i < looks; ++i) {
        if (i > 0) co_await engine::WaitForSeconds(BlinkStep);
        if (i % 2 == 0)
            RestoreLook();
        else
            SetGhostLookAgain();
    }
    if (autoClear) ClearSaved();
}

// True when a live entry of the list refers to this renderer; SaveAndSetGhostLook uses it to list
// a renderer once.
bool PowerUpGhostController::Alive(const engine::render::Renderer* renderer) const {
    return std::any_of(savedRenderers.begin(), savedRenderers.end(),
                       [renderer](const engine::Ref<engine::render::Renderer>& r) { return r.get() == renderer; });
}

void PowerUpGhostController::SaveAndSetGhostLook() {
    const Controller::CharController* racer = PlayerRacer();
    if (!racer) return;
    for (engine::render::Renderer* renderer : racer->gameObject().GetComponentsInChildren<engine::render::Renderer>(true)) {
        if (!Alive(renderer)) savedRenderers.emplace_back(renderer);
        const auto& materials = renderer->sharedMaterials();
        if (!materials.empty()) {
            // Saved before the swap, as the swap replaces what is being read. The new list has the
            // same length, so a renderer with three materials gets the ghost material three times.
            previousObjectsMaterialsPerRenderer[renderer] = materials;
            renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::render::Material>>(materials.size(), ghostMaterial));
        } else {
            // A renderer with an empty material list is kept in the single-material map instead;
            // restoring looks in both maps.
            previousObjectsMaterialPerRenderer[renderer] = renderer->sharedMaterial();
            renderer->SetSharedMaterial(ghostMaterial);
        }
        renderer->SetSortingOrder(ghostSortingOrder);
    }
}

void PowerUpGhostController::RestoreLook() {
    // The walk goes over the references and not the maps, because the map keys are raw pointers
    // that may outlive their renderers. A renderer with no saved material is left untouched.
    for (const auto& saved : savedRenderers) {
        engine::render::Renderer* renderer = saved.get();
        if (!renderer) continue;
        if (auto many = previousObjectsMaterialsPerRenderer.find(renderer); many != previousObjectsMaterialsPerRenderer.end())
            renderer->SetSharedMaterials(many->second);
        else if (auto one = previousObjectsMaterialPerRenderer.find(renderer); one != previousObjectsMaterialPerRenderer.end())
            renderer->SetSharedMaterial(one->second);
        else
            continue;
        renderer->SetSortingOrder(0);
    }
}

// Unlike SaveAndSetGhostLook, this leaves the saved materials alone; saving in the middle of a
// blink could store the ghost material as the look to restore.
void PowerUpGhostController::SetGhostLookAgain() {
    for (const auto& saved : savedRenderers) {
        engine::render::Renderer* renderer = saved.get();
        if (!renderer) continue;
        if (previousObjectsMaterialsPerRenderer.contains(renderer))
            renderer->SetSharedMaterials(std::vector<std::shared_ptr<engine::render::Material>>(
                renderer->sharedMaterials().size(), ghostMaterial));
        else if (previousObjectsMaterialPerRenderer.contains(renderer))
            renderer->SetSharedMaterial(ghostMaterial);
        else
            continue;
        renderer->SetSortingOrder(ghostSortingOrder);
    }
}

// The three containers are emptied together: a leftover pointer key could match a new renderer at
// the same address.
void PowerUpGhostController::ClearSaved() {
    previousObjectsMaterialPerRenderer.clear();
    previousObjectsMaterialsPerRenderer.clear();
    savedRenderers.clear();
}

void PowerUpGhostController::OnPowerUpDisabled() {
    if (PlayerController* player = PlayerController::Instance()) player->isGhost = false;
    // Must come before ClearSaved, which drops the materials it needs. A blink step that runs
    // after the clearing finds an empty list and changes nothing, and so does an end during the
    // roulette wait if nothing was saved.
    RestoreLook();
    ClearSaved();
    if (engine::GameObject* fx = ghostActivationFxObject.get()) fx->SetActive(false);
    if (PowerUpsManager::IsV2())
        if (const Controller::CharController* racer = PlayerRacer())
            if (engine::GameObject* trails = racer->CharTrails()) trails->SetActive(true);
    gameObject().SetActive(false);
}
