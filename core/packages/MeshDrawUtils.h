#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"
#include "platform/ui/UIVertex.h"
#include "platform/ui/VertexHelper.h"

namespace Kelmor::Utils {

// Triangle index lists for meshes laid out as fans, strips and quads.
class ShapeTopology {
public:
    ShapeTopology() = delete;

    // total triangles around vertex 0: (0, k + 2, k + 1).
    static std::vector<std::uint32_t> TriangleFan(int total);
    // total triangles along a strip; odd ones are flipped so neighbours keep one winding.
    static std::vector<std::uint32_t> TriangleStrip(int total);
    // total quads of four vertices each, two triangles per quad.
    static std::vector<std::uint32_t> TriangleQuad(int total);
    static void BuildTriangleFan(int total, std::vector<std::uint32_t>& indices);
    static void BuildTriangleStrip(int total, int offset, std::vector<std::uint32_t>& indices);
};

// Flat UI shapes drawn into a graphic's mesh; each call clears the mesh first. Angles are radians;
// calls with no step (or, for lines, no point) leave the mesh empty.
class MeshDrawUtils {
public:
    MeshDrawUtils() = delete;

    static engine::ui::UIVertex Vertex(engine::Vector2 position, engine::Vector2 uv, const engine::Color32& color);
    // A pie slice: the centre in centerColor, the rim from `from` to `to` in edgeColor.
    static void DrawArc(engine::ui::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float from,
                        float to, int steps, const engine::Color32& centerColor, const engine::Color32& edgeColor);
    // A pie slice whose centre and first rim point are raised by inset.
    static void DrawInsetArc(engine::ui::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius,
                             float from, float to, int steps, const engine::Color& color, float inset);
    // An arc band width wide inside the radius.
    static void DrawCone(engine::ui::VertexHelper& vh, engine::Vector2 position, engine::Vector2 radius, float width,
                         float from, float to, int steps, const engine::Color& color);
    // A polyline; its band lies width to the left of the direction of travel.
    static void DrawLine(engine::ui::VertexHelper& vh, const std::vector<engine::Vector2>& positions, float width,
                         const engine::Color& color);
};

}  // namespace Kelmor::Utils
