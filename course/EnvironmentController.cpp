/*
 * Manages a scenery piece from its scene's start to its destruction. Start registers it with the
 * loaded world and subscribes to race and menu events when the feature is on, then applies fog and
 * the location look and picks the content object. A race start launches a delayed hide of that
 * content, and returning to the menu cancels the wait and shows it again. OnDestroy puts back the
 * stored fog values and drops the subscriptions.
 */
#include "course/EnvironmentController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "course/BatchingParent.h"
#include "course/TubeSceneController.h"
#include "modes/WorldEnvironment.h"
#include "modes/WorldManager.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "race/GameManager.h"
#include "ui/UIManager.h"

using engine::render::RenderSettings;

void EnvironmentController::SetPosition(const TubeSceneController* tubeSceneController) {
    if (!tubeSceneController) return;
    const engine::Transform& tube = tubeSceneController->transform();
    transform().SetPositionAndRotation(tube.position(), tube.rotation());
}

void EnvironmentController::Awake() {
    _batches.clear();
    // The search also returns a group on this very object, which is left out so that only groups
    // on child objects are batched.
    for (BatchingParent* group : gameObject().GetComponentsInChildren<BatchingParent>(true))
        if (&group->gameObject() != &gameObject()) _batches.emplace_back(group);
}

void EnvironmentController::Start() {
    if (FeatureManager::Configuration().HybridMeta) {
        if (auto* worlds = WorldManager::Instance())
            if (const auto& environment = worlds->Environment()) environment->Add(*this);
        EventBus::OnRaceStart->Add(this, &EnvironmentController::HideEnvironment);
        EventBus::OnMainMenu->Add(this, &EnvironmentController::RestoreEnvironment);
        EventBus::OnJurassicRacePlay->Add(this, &EnvironmentController::RestoreEnvironment);
        // Remembered so that OnDestroy removes the handlers exactly when they were added, even if
        // the feature flag has changed since.
        listening = true;
    }
    if (useFogRuntime) {
        // Must come before ApplyFog, or the piece would store its own fog as the previous one.
        StorePreviousFog();
        ApplyFog();
    }
    ApplyLocationLook();
    // Only the first child is hidden and shown. Without children content stays null, and hiding
    // and restoring leave the scene alone.
    content = transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void EnvironmentController::ApplyLocationLook() {
    const auto& newLook = FeatureManager::Configuration().NewLocationRemoteConfig;
    // A piece with no new objects keeps its old look even when the feature is on, as it would
    // otherwise show nothing in their place.
    const bool useNewLook = !newLocations.empty() && newLook.IsEnabled();
    for (const auto& object : newLocations)
        if (object) object->SetActive(useNewLook);
    for (const auto& object : oldLocations)
        if (object) object->SetActive(!useNewLook);
    // The colliders follow the configuration only under the new look; otherwise they keep the
    // state the scene gave them.
    if (useNewLook && locationColliders) locationColliders->SetActive(newLook.Config().EnableColliers);
}

void EnvironmentController::OnDestroy() {
    // Comes before the listening check because fog depends on its own flag, not on the feature
    // that adds the handlers.
    if (useFogRuntime) RestorePreviousFog();
    if (!listening) return;
    EventBus::OnRaceStart->Remove(this, &EnvironmentController::HideEnvironment);
    EventBus::OnMainMenu->Remove(this, &EnvironmentController::RestoreEnvironment);
    EventBus::OnJurassicRacePlay->Remove(this, &EnvironmentController::RestoreEnvironment);
    listening = false;
}

void EnvironmentController::ApplyFog() {
    // The feature configuration is always there: without a manager its defaults stand in.
    if (FeatureManager::Configuration().NewLocationRemoteConfig.IsEnabled() && fogEnabledForNewLocation) {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogMode(engine::render::FogMode::Linear);
    } else {
        RenderSettings::SetFog(fogEnabled);
    }
    // Colour and distances are set in both cases, even with fog off.
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogStartDistance(fogStart);
    RenderSettings::SetFogEndDistance(fogEnd);
}

void EnvironmentController::StorePreviousFog() {
    prevFogEnabled = RenderSettings::fog();
    prevFogColor = RenderSettings::fogColor();
    prevFogStart = RenderSettings::fogStartDistance();
    prevFogEnd = RenderSettings::fogEndDistance();
}

void EnvironmentController::RestorePreviousFog() {
    RenderSettings::SetFog(prevFogEnabled);
    RenderSettings::SetFogColor(prevFogColor);
    RenderSettings::SetFogStartDistance(prevFogStart);
    RenderSettings::SetFogEndDistance(prevFogEnd);
}

void EnvironmentController::HideEnvironment() {
    if (!isStartEnvironment) return;
    // Clears the cancellation left by an earlier return to the menu, which would otherwise stop
    // this race's hide.
    coroutineCanceled = false;
    // The UI manager outlives the piece's own activity, so the wait survives the piece going
    // inactive.
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->StartRoutine(HideAfterDelay(this));
}

// Static and given a Ref, so that the piece may be destroyed during the wait; everything is
// checked again afterwards, since the race may have ended or the content been restored by then.
engine::Routine EnvironmentController::HideAfterDelay(engine::Ref<EnvironmentController> piece) {
    co_await engine::WaitForSeconds(HideDelaySeconds);
    EnvironmentController* live = piece.get();
    if (!live || !*GameManager::GameStarted || live->coroutineCanceled || !live->content) co_return;
    live->content->SetActive(false);
}

void EnvironmentController::RestoreEnvironment() {
    // Set even when no wait is running; a pending one sees it on waking and leaves the content
    // visible.
    coroutineCanceled = true;
    if (content) content->SetActive(true);
}
