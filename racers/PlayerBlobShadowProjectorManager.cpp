/*
 * Shows the player's blob shadow while the racer is off the tube and keeps it at the player's
 * position. Start subscribes to status changes, and the handler ignores racers other than the
 * player's. It sets mustAlign, which LateUpdate reads to move the shadow.
 */
#include "racers/PlayerBlobShadowProjectorManager.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

void PlayerBlobShadowProjectorManager::Start() {
    if (!FeatureManager::Configuration().LandingPositionIndicator.Config().DisplayAsShadow) {
        subscription_.value = EventBus::OnCharacterStatusChange->Subscribe(
            [this](Controller::CharController* racer, Controller::CharacterStatus, Controller::CharacterStatus now) {
                const PlayerController* glue = PlayerController::Instance();
                if (!glue || !racer || racer != glue->characterController.get()) return;
                const bool airborne = now != Controller::CharacterStatus::OnTube;
                Show(airborne);
                mustAlign = airborne;
            });
    }
    // Runs whether or not the subscription was made, so the shadow is hidden until a status change
    // off the tube shows it.
    Show(false);
}

void PlayerBlobShadowProjectorManager::Show(bool show) {
    if (playerBlobShadowProjectorRootTransform) playerBlobShadowProjectorRootTransform->gameObject().SetActive(show);
}

void PlayerBlobShadowProjectorManager::LateUpdate() {
    if (mustAlign && playerBlobShadowProjectorRootTransform && playerPositionTransform)
        playerBlobShadowProjectorRootTransform->SetPosition(playerPositionTransform->position());
}
