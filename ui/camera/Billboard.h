#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// Turns its object to face the way the main camera looks, once a main camera exists.
class Billboard : public engine::Component {
public:
    engine::Ref<engine::Transform> mainCameraTransform;
    bool hasCamera = false;

    void FaceCamera(const engine::Transform& cameraTransform);

protected:
    void Update() override;
};
