#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"

namespace engine::ui {

// One vertex of a UI mesh.
struct UIVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{0.0f};
    Vector4 uv1{0.0f};
    Vector4 uv2{0.0f};
    Vector4 uv3{0.0f};
};

}  // namespace engine::ui
