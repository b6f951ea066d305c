/*
 * Builds arcs, bands and polylines as vertex lists and matching triangle indexes, then copies both
 * into a UI mesh. Each draw call clears the mesh, lays its vertices out in the order a fan or
 * strip expects, and gets the indexes from ShapeTopology. Vertex order and triangle count
 * therefore have to change together.
 */
#include "core/packages/MeshDrawUtils.h"

#include <cmath>

namespace Kelmor::Utils {

namespace {

using engine::Vector2;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

void Add(VertexHelper& vh, const std::vector<UIVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    for (const UIVertex& v : vertices) vh.AddVert(v);
    // Indexes go in unshifted, so they are right only when the mesh was empty before these
    // vertices were added. A trailing incomplete triple is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) vh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}

// Needs steps of at least 1, which the callers check first. From 0 to 2 in 4 steps, i = 1 gives
// 0.5 and i = 4 gives 2.
float RimAngle(float from, float to, int steps, int i) {
    return from + (to - from) / static_cast<float>(steps) * static_cast<float>(i);
}

Vector2 RimPoint(Vector2 position, Vector2 radius, float angle) {
    return {position.x + radius.x * std::cos(angle), position.y + radius.y * std::sin(angle)};
}

// Maps cosine and sine from -1..1 to 0..1, whatever the radius: angle 0 gives (1, 0.5).
Vector2 RimUv(float angle) { return {std::cos(angle) * 0.5f + 0.5f, std::sin(angle) * 0.5f + 0.5f}; }

// Two triangles from offset 0 are 0 1 2 and 1 3 2; the swap in the odd one keeps the winding. A
// strip of total triangles uses total + 2 vertices.
void AppendStrip(int total, int offset, std::vector<std::uint32_t>& indices) {
    for (int k = 0; k < total; ++k) {
        const auto a = static_cast<std::uint32_t>(offset + k);
        if (k % 2 == 0)
            indices.insert(indices.end(), {a, a + 1, a + 2});
        else
            indices.insert(indices.end(), {a, a + 2, a + 1});
    }
}

}  // namespace

std::vector<std::uint32_t> ShapeTopology::TriangleFan(int total) {
    std::vector<std::uint32_t> indices;
    BuildTriangleFan(total, indices);
    return indices;
}

std::vector<std::uint32_t> ShapeTopology::TriangleStrip(int total) {
    std::vector<std::uint32_t> indices;
    AppendStrip(total, 0, indices);
    return indices;
}

std::vector<std::uint32_t> ShapeTopology::TriangleQuad(int total) {
    std::vector<std::uint32_t> indices;
    for (int q = 0; q < total; ++q) {
        const auto b = static_cast<std::uint32_t>(4 * q);
        // The two triangles share the diagonal from b to b + 2; quad 1 gives 4 5 6 and 6 7 4.
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    return indices;
}

// Appends without clearing indices. The fan always turns around vertex 0, so the centre has to be
// the first vertex.
void ShapeTopology::BuildTriangleFan(int total, std::vector<std::uint32_t>& indices) {
    for (int k = 0; k < total; ++k) {
        const auto a = static_cast<std::uint32_t>(k);
        indices.insert(indices.end(), {0u, a + 2, a + 1});
    }
}

void ShapeTopology::BuildTriangleStrip(int total, int offset, std::vector<std::uint32_t>& indices) {
    AppendStrip(total, offset, indices);
}

UIVertex MeshDrawUtils::Vertex(Vector2 position, Vector2 uv, const engine::Color32& color) {
    UIVertex v;
    v.position = engine::Vector3(position.x, position.y, 0.0f);
    v.color = color;
    v.uv0 = engine::Vector4(uv.x, uv.y, 0.0f, 0.0f);
    return v;
}

void MeshDrawUtils::DrawArc(VertexHelper& vh, Vector2 position, Vector2 radius, float from, float to, int steps,
                            const engine::Color32& centerColor, const engine::Color32& edgeColor) {
    vh.Clear();
    if (steps < 1) return;
    std::vector<UIVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) + 2);
    vertices.push_back(Vertex(position, {0.5f, 0.5f}, centerColor));
    // Runs through steps itself, since n slices need n + 1 rim points; with the centre that makes
    // the steps + 2 reserved above.
    for (int i = 0; i <= steps; ++i) {
        const float a = RimAngle(from, to, steps, i);
        vertices.push_back(Vertex(RimPoint(position, radius, a), RimUv(a), edgeColor));
    }
    Add(vh, vertices, ShapeTopology::TriangleFan(steps));
}

void MeshDrawUtils::DrawInsetArc(VertexHelper& vh, Vector2 position, Vector2 radius, float from, float to, int steps,
                                 const engine::Color& color, float inset) {
    vh.Clear();
    if (steps < 1) return;
    const engine::Color32 c(color);
    std::vector<UIVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) + 2);
    vertices.push_back(Vertex({position.x, position.y + inset}, {0.5f, 0.5f}, c));
    for (int i = 0; i <= steps; ++i) {
        const float a = RimAngle(from, to, steps, i);
        Vector2 p = RimPoint(position, radius, a);
        // Only the first rim point is raised with the centre, so the opening edge shifts by inset
        // while the other rim points stay on the ellipse.
        if (i == 0) p.y += inset;
        vertices.push_back(Vertex(p, RimUv(a), c));
    }
    Add(vh, vertices, ShapeTopology::TriangleFan(steps));
}

void MeshDrawUtils::DrawCone(VertexHelper& vh, Vector2 position, Vector2 radius, float width, float from, float to,
                             int steps, const engine::Color& color) {
    vh.Clear();
    if (steps < 1) return;
    const engine::Color32 c(color);
    const Vector2 inner(radius.x - width, radius.y - width);
    std::vector<UIVertex> vertices;
    vertices.reserve(2 * static_cast<std::size_t>(steps) + 2);
    for (int i = 0; i <= steps; ++i) {
        const float a = RimAngle(from, to, steps, i);
        vertices.push_back(Vertex(RimPoint(position, radius, a), RimUv(a), c));
        // Scales the texture position by inner over outer radius, so both radius components must
        // be non-zero. With radius 10 and width 2 the scale is 0.8, and angle 0 gives u = 0.9.
        const Vector2 uv(std::cos(a) * (1.0f - width / radius.x) * 0.5f + 0.5f,
                         std::sin(a) * (1.0f - width / radius.y) * 0.5f + 0.5f);
        vertices.push_back(Vertex(RimPoint(position, inner, a), uv, c));
    }
    // Outer and inner points alternate, as the strip needs: steps + 1 pairs form steps quads of
    // two triangles.
    Add(vh, vertices, ShapeTopology::TriangleStrip(2 * steps));
}

void MeshDrawUtils::DrawLine(VertexHelper& vh, const std::vector<Vector2>& positions, float width,
                             const engine::Color& color) {
    vh.Clear();
    const int m = static_cast<int>(positions.size());
    if (m < 1) return;
    const engine::Color32 c(color);
    std::vector<UIVertex> vertices;
    vertices.reserve(2 * positions.size());
    for (int i = 0; i < m; ++i) {
        const Vector2 p = positions[static_cast<std::size_t>(i)];
        const Vector2 prev = positions[static_cast<std::size_t>(i > 0 ? i - 1 : 0)];
        const Vector2 next = i + 1 < m ? positions[static_cast<std::size_t>(i + 1)] : p;
        const float u = i % 2 == 0 ? 1.0f : 0.0f;
        // Direction runs from the previous to the next point, which averages the bend at inner
        // points; an end point stands in for its missing neighbour.
        Vector2 d = next - prev;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Coinciding neighbours have no direction; zero avoids dividing by a tiny length and
        // pinches the band to p there.
        d = length > 0.00001f ? d / length : Vector2(0.0f);
        vertices.push_back(Vertex(p, {u, 0.0f}, c));
        // Offsets by the direction turned a quarter left: travelling along (1, 0) with width 3
        // puts this vertex 3 above p.
        vertices.push_back(Vertex({p.x - d.y * width, p.y + d.x * width}, {u, 1.0f}, c));
    }
    // Each point gives two vertices, so m points make m - 1 quads; a single point yields no
    // triangles.
    Add(vh, vertices, ShapeTopology::TriangleStrip(2 * m - 2));
}

}  // namespace Kelmor::Utils
