/*
 * Ties a floating label to one racer and sets its opacity from the racer's distance to the camera.
 * UpdateProfile stores the racer and the canvas group; Update then fades and turns the label, and
 * does nothing in endless mode or while either is missing.
 */
#include "racers/CharPositionIndicatorController.h"

#include <algorithm>
#include <cmath>

#include "racers/CharController.h"
#include "racers/PathFollowerUtils.h"
#include "racers/camera/CameraController.h"
#include "racers/camera/DistanceFromCamera.h"
#include "screens/ProfileView.h"

void CharPositionIndicatorController::UpdateProfile(const PlayerProfile* profile, Controller::CharController* racer) {
    charController = racer;
    if (!profileContainer) return;
    canvasGroup = profileContainer->GetComponent<engine::ui::CanvasGroup>();
    profileContainer->SetActive(true);
    // Mirrored: the label is turned to face the camera.
    profileContainer->transform().SetLocalScale(engine::Vector3(-1.0f, 1.0f, 1.0f));
    if (auto* view = profileContainer->GetComponent<ProfileView>()) view->SetProfile(profile, false);
}

void CharPositionIndicatorController::Update() {
    if (Trevant::Common::Utils::PathFollowerUtils::IsEndlessMode()) return;
    const CameraController* camera = CameraController::Instance();
    if (!camera || !canvasGroup || !charController || !charController->distanceFromCamera) return;
    const float d = charController->distanceFromCamera->GetDistanceFromCamera();
    const float visible = camera->profileViewVisibilityDistance;
    if (d < visible) {
        // The opacity is the remaining distance divided by d: with a visibility distance of 10 it
        // is 0.25 at 8 and would be 1 at 5, capped by the maximum. A distance of 0 takes the
        // maximum, avoiding a division by zero.
        canvasGroup->SetAlpha(d > 0.0f ? std::min(std::abs(visible - d) / d, camera->profileViewMaxOpacity)
                                       : camera->profileViewMaxOpacity);
        const engine::Transform& eye = camera->camera ? camera->camera->transform() : camera->transform();
        if (profileContainer) profileContainer->transform().LookAt(eye.position());
    } else if (canvasGroup->alpha() != 0.0f) {
        canvasGroup->SetAlpha(0.0f);
    }
}
