/*
 * Holds one instantiated object and a camera, and switches them on and off for display in the UI.
 * Setup replaces the object and starts the projection; StopProjection hides both but keeps the
 * instance. Events from the bus switch the whole rig: the start button turns it off, and the main
 * menu or a completed game may turn it on again.
 */
#include "ui/camera/Camera3dToUIManager.h"

#include "core/EventBus.h"
#include "course/LevelManager.h"

engine::GameObject* Camera3dToUIManager::Setup(engine::GameObject& objectToRender, float zDistance) {
    // The new instance becomes a child of the rig, and a child of an inactive object is not active
    // in the hierarchy, so the rig is turned on first.
    if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
    if (engine::GameObject* old = ObjectToRender.get()) engine::Object::Destroy(old);
    engine::GameObject* instance = engine::Object::Instantiate(objectToRender, &transform());
    ObjectToRender = engine::Ref<engine::GameObject>(instance);
    if (instance) {
        const engine::Vector3 local = instance->transform().localPosition();
        // The instance keeps its own x and y offset; just the depth is replaced.
        instance->transform().SetLocalPosition({local.x, local.y, zDistance});
    }
    StartProjection();
    return instance;
}

void Camera3dToUIManager::StartProjection() {
    SetCameraActive(true);
    if (engine::GameObject* object = ObjectToRender.get()) object->SetActive(true);
}

void Camera3dToUIManager::StopProjection() {
    if (engine::GameObject* object = ObjectToRender.get()) object->SetActive(false);
    SetCameraActive(false);
}

void Camera3dToUIManager::SetCameraActive(bool value) {
    if (engine::GameObject* camera = Camera.get()) camera->SetActive(value);
}

void Camera3dToUIManager::Disable() {
    gameObject().SetActive(false);
    SetCameraActive(false);
}

void Camera3dToUIManager::Enable() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || level->Mode != LevelMode::Jurassic) return;
    gameObject().SetActive(true);
    SetCameraActive(true);
}

void Camera3dToUIManager::Start() {
    EventBus::OnStartButton->Add(this, &Camera3dToUIManager::Disable);
    EventBus::OnMainMenu->Add(this, &Camera3dToUIManager::Enable);
    EventBus::OnGameCompleted->Add(this, &Camera3dToUIManager::Enable);
    _subscribed = true;
    SetCameraActive(false);
}

void Camera3dToUIManager::OnDestroy() {
    // If the object is destroyed before Start has run, there are no handlers to remove.
    if (!_subscribed) return;
    EventBus::OnStartButton->Remove(this, &Camera3dToUIManager::Disable);
    EventBus::OnMainMenu->Remove(this, &Camera3dToUIManager::Enable);
    EventBus::OnGameCompleted->Remove(this, &Camera3dToUIManager::Enable);
}
