/*
 * Looks up the camera controller anew on each update and stores its distance to this object, so a
 * controller that appears late or goes away needs no rewiring here.
 */
#include "racers/camera/DistanceFromCamera.h"

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "race/GameManager.h"
#include "racers/camera/CameraController.h"

void DistanceFromCamera::Update() {
    const CameraController* controller = CameraController::Instance();
    if (!controller || !*GameManager::GameStarted) return;
    const engine::render::Camera* camera = controller->MainCamera();
    if (!camera || !camera->enabled() || !camera->gameObject().activeInHierarchy()) return;
    _distanceFromCamera = controller->DistanceFromCamera(transform());
}
