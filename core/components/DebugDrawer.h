#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"

namespace Trevant::Common::Utils {

// Editor gizmo helpers; the game draws nothing with them.
class DebugDrawer {
public:
    DebugDrawer() = delete;

    static void DrawCube(const engine::Vector3&, const engine::Vector3&, const engine::Color&) {}
    static void DrawCircle(const engine::Vector3&, float, const engine::Color&) {}
    static void DrawWireSphere(const engine::Vector3&, float, const engine::Color&) {}
};

}  // namespace Trevant::Common::Utils
