/*
 * Appends vertices and triangle indices to two growing lists; rect quads go through
 * AddUIVertexQuad, and that through AddTriangle, the one place here that adds indices.
 */
#include "platform/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto n = static_cast<std::uint32_t>(vertices_.size());
    // A bad index drops the whole triangle, so the index count stays a multiple of three. Vertices
    // must therefore be added first.
    if (a >= n || b >= n || c >= n) return;
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the push: with 4 vertices present, the triangles are 4, 5, 6 and 6, 7, 4.
    const auto start = static_cast<std::uint32_t>(vertices_.size());
    for (const UIVertex& v : quad) vertices_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRectQuad(const Rect& r, const Color32& color, Vector2 uvMin, Vector2 uvMax) {
    UIVertex quad[4];
    // Corners and uvs must keep the same order, or the texture is twisted.
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const Vector2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        quad[i].position = Vector3(corners[i], 0.0f);
        quad[i].color = color;
        quad[i].uv0 = Vector4(uvs[i], 0.0f, 0.0f);
    }
    AddUIVertexQuad(quad);
}

}  // namespace engine::ui
