/*
 * Ties each enabled effect to the events that end it and gives effects their common lookups. Every
 * handler leads to DisablePowerUp, so several events in a row still end an effect only once.
 */
#include "powerups/effects/Powerup.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/PowerUpView.h"

float Powerup::RouletteDuration() {
    const PowerUpView* view = PowerUpView::Instance();
    // Without the view the time is 0, so effects do not wait for a roulette that nobody sees.
    return view ? view->GetDuration() : 0.0f;
}

float Powerup::HybridRouletteWait() { return FeatureManager::Configuration().HybridMeta ? RouletteDuration() : 0.0f; }

void Powerup::OnEnable() {
    EventBus::OnFinishJumpStart->Add(this, &Powerup::DisablePowerUp);
    EventBus::OnEnterPool->Add(this, &Powerup::DisablePowerUp);
    EventBus::OnGameCompleted->Add(this, &Powerup::DisablePowerUp);
    EventBus::OnDie->Add(this, &Powerup::DisablePowerUp);
}

// Must remove exactly what OnEnable adds, or re-activated effects would pile up handlers.
void Powerup::OnDisable() {
    EventBus::OnFinishJumpStart->Remove(this, &Powerup::DisablePowerUp);
    EventBus::OnEnterPool->Remove(this, &Powerup::DisablePowerUp);
    EventBus::OnGameCompleted->Remove(this, &Powerup::DisablePowerUp);
    EventBus::OnDie->Remove(this, &Powerup::DisablePowerUp);
}

Controller::CharController* Powerup::PlayerRacer() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}
