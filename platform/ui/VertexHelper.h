#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/UIVertex.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

// Builds a UI mesh: vertices and 32-bit triangle indices. A graphic fills one when it rebuilds.
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(const Vector3& position, const Color32& color, const Vector4& uv0);
    // Indices of vertices already added; out-of-range triangles are ignored.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four corners in order (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // A quad over the rect in one colour, with uvs from uvMin to uvMax.
    void AddRectQuad(const Rect& rect, const Color32& color, Vector2 uvMin = Vector2(0.0f),
                     Vector2 uvMax = Vector2(1.0f));

    UIVertex GetVertex(int index) const { return vertices_[static_cast<std::size_t>(index)]; }
    void SetVertex(int index, const UIVertex& vertex) { vertices_[static_cast<std::size_t>(index)] = vertex; }

    std::vector<UIVertex>& vertices() { return vertices_; }
    std::vector<std::uint32_t>& indices() { return indices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::ui
