#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

// Clips its subtree to its rect: the pointer reaches graphics below it only inside the rect
// (moved in by the padding: left, bottom, right, top).
class RectMask : public Component {
public:
    Vector4 padding{0.0f};
    bool Contains(Vector2 screenPoint, const render::Camera* eventCamera) const;
};

}  // namespace engine::ui
