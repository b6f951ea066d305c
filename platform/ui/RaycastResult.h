#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class Graphic;

// A graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};
    // Of the canvas the graphic draws with.
    int sortingOrder = 0;
    const render::Camera* eventCamera = nullptr;

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine::ui
