/*
 * Passes mesh drawing and triangle index building on to Kelmor::Utils, under the names the UI
 * graphics call. Three of the functions return their indices by value, while BuildTriangleFan and
 * BuildTriangleStrip work on a vector the caller owns.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/packages/MeshDrawUtils.h"

// The UI's mesh drawing: the shared utilities under the names the UI graphics use.
using DrawUtils = Kelmor::Utils::MeshDrawUtils;

class ShapeTopology {
public:
    // Only groups static functions, so no instance can be made.
    ShapeTopology() = delete;

    static std::vector<std::uint32_t> TringleFan(int total) { return Kelmor::Utils::ShapeTopology::TriangleFan(total); }
    static std::vector<std::uint32_t> TringleStrip(int total) {
        return Kelmor::Utils::ShapeTopology::TriangleStrip(total);
    }
    static std::vector<std::uint32_t> TriangleQuad(int total) {
        return Kelmor::Utils::ShapeTopology::TriangleQuad(total);
    }
    static void BuildTriangleFan(int total, std::vector<std::uint32_t>& indices) {
        Kelmor::Utils::ShapeTopology::BuildTriangleFan(total, indices);
    }
    static void BuildTriangleStrip(int total, int offset, std::vector<std::uint32_t>& indices) {
        Kelmor::Utils::ShapeTopology::BuildTriangleStrip(total, offset, indices);
    }
};
