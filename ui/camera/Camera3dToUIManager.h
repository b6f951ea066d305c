#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The rig that shows a live 3D object inside the UI: a dedicated camera, whose picture the UI
// displays, and one object in front of it under the rig.
class Camera3dToUIManager : public SingletonMB<Camera3dToUIManager> {
public:
    // The projection camera's object; on only while projecting.
    engine::Ref<engine::GameObject> Camera;
    // The current instance in front of the camera.
    engine::Ref<engine::GameObject> ObjectToRender;

    // Replaces the object with a new instance of the template zDistance in front of the camera and
    // turns the projection on; the new instance.
    engine::GameObject* Setup(engine::GameObject& objectToRender, float zDistance);
    void StartProjection();
    // Hides the object (kept until the next Setup) and the camera.
    void StopProjection();
    void SetCameraActive(bool value);
    // Play pressed: the whole rig goes off.
    void Disable();
    // Main menu or race end: back on only in the jurassic mode.
    void Enable();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};
