#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/CollisionMesh.h"
#include "platform/physics/detail/Bullet.h"

namespace engine::physics::detail {

// A tree of a triangle mesh's triangles for rays: tight boxes, split by surface area, walked
// nearest box first and never past the closest hit so far. Bullet's own tree of the same mesh
// walks every node the whole ray passes, which for a ray through a curved surface is most of the
// nodes near it.
//
// A ray gets exactly the answer of Bullet's ray test against the mesh: every triangle is tested by
// Bullet's ray-triangle test step for step (its normal and plane kept from the build instead of
// worked out anew for every ray), and of hits at the same distance the one Bullet's walk meets
// first wins.
class TriangleTree {
public:
    // Which of two equally near hits Bullet's walk of its own tree meets first (asked only on such
    // a tie); the order comes from BulletOrder or BulletPair, so that tree need not be built.
    struct TieBreak {
        // Whether Bullet's walk meets mesh triangle `a` before mesh triangle `b`.
        virtual bool Before(int a, int b) = 0;

    protected:
        ~TieBreak() = default;
    };

    // Builds over `mesh`, whose indices are already checked.
    explicit TriangleTree(const CollisionMesh& mesh);

    // The closest hit along `from`..`to` in the mesh's frame, as a fraction of the segment with
    // the hit triangle's normal (facing `from`). False when there is none before the end.
    bool Raycast(const btVector3& from, const btVector3& to, btScalar& fraction, btVector3& normal,
                 TieBreak& ties) const;

    // The first mesh triangle whose box meets lo..hi (in the mesh's frame) and passes `test`, or
    // -1. Boxes hold their triangles with room to spare, so no triangle in reach is missed.
    template <class Test>
    int FirstInBox(const btVector3& lo, const btVector3& hi, Test&& test) const;

    // A triangle's leaf box in that quantized tree, as the tree keeps it.
    struct QuantizedBox {
        unsigned short lo[3];
        unsigned short hi[3];
    };
    // Appends to `out` every mesh triangle whose box, its lower corner moved by `lower` and its
    // upper one by `upper`, the segment from..to (finite, in the mesh's frame) passes: the
    // triangles a box swept along the segment may meet. Boxes hold their triangles with room to
    // spare for the walk's rounding; the grown box's own rounding is the caller's to allow for.
    void AlongBox(const btVector3& from, const btVector3& to, const btVector3& lower, const btVector3& upper,
                  std::vector<int>& out) const;

    // The place of each triangle of `mesh` in the walk of the quantized tree Bullet builds of it
    // within the box aabbMin..aabbMax (its shape's local box), worked out as Bullet's build orders
    // its leaves, without the rest of that build. `boxes`, when given, receives each triangle's
    // leaf box, quantized within the same box.
    static std::vector<int> BulletOrder(const CollisionMesh& mesh, const btVector3& aabbMin, const btVector3& aabbMax,
                                        std::vector<QuantizedBox>* boxes = nullptr);

    // Which of two triangles comes first in that order, following only the build's partitions
    // that hold both: each made as the full build makes it, until one puts the two apart. A tie
    // asks about two triangles, which part a few levels down, so this costs the leaves' centres
    // and about two passes over them, not one a level. Partitions made are kept for later ties.
    class BulletPair {
    public:
        BulletPair(const CollisionMesh& mesh, const btVector3& aabbMin, const btVector3& aabbMax);
        // Whether triangle `a` comes before triangle `b` (false for the same one).
        bool Before(int a, int b);

    private:
        // A range of leaves of the build; split once asked about, its halves at `halves`, +1.
        struct alignas(16) Part {  // `sum` read as four lanes at once
            btVector3 sum;  // of its centres in order, when its parent's partition added them up
            int start, end;
            int split = -1;  // not yet split
            int halves = 0;
            bool summed = false;
        };
        std::vector<btVector3> leaf_;  // centres, in the order the partitions made so far leave them
        std::vector<int> place_;       // each triangle's place in leaf_
        std::vector<Part> parts_;
    };

private:
    // Four children side by side, so that one pass of the box test answers all four. A child is
    // a node (count 0) or a leaf's triangles; a missing child has a box no ray reaches.
    struct alignas(16) Node {
        float lo[3][4];  // [axis][child]
        float hi[3][4];
        std::uint32_t first[4];  // the child node, or the leaf's first triangle
        std::uint32_t count[4];  // the leaf's triangles; 0 for a node
    };
    struct Triangle {
        btVector3 v[3];
        btVector3 normal;     // unnormalised, as the ray test computes it
        btScalar plane;       // the normal's dot product with v[0]
        btScalar tolerance;   // how far outside an edge a hit may lie, scaled as the normal
        int index;  // in the mesh
    };
    enum class Met { No, Nearer, AsNear };
    // Bullet's ray-triangle test, on the triangle's normal and plane worked out once: whether the
    // triangle is hit nearer than `best` (or as near, once there is a hit), with the hit's fraction
    // of from..to and whether `from` lies behind the triangle's normal.
    static Met RayTriangle(const Triangle& tri, const btVector3& from, const btVector3& to, btScalar best,
                           bool anyHit, btScalar& fraction, bool& behind);
    struct Builder;
    static constexpr int kMaxDepth = 56;  // bounds the walks' stacks: at most three children wait per level

    std::vector<Node> nodes_;
    std::vector<Triangle> triangles_;  // in leaf order
};

template <class Test>
int TriangleTree::FirstInBox(const btVector3& lo, const btVector3& hi, Test&& test) const {
    if (nodes_.empty()) return -1;
    std::uint32_t stack[3 * kMaxDepth + 4];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        for (int c = 0; c < 4; ++c) {
            // A missing child's box lies at the largest float, beyond any real one.
            if (n.lo[0][c] == std::numeric_limits<float>::max()) continue;
            if (n.lo[0][c] > hi.x() || n.hi[0][c] < lo.x() || n.lo[1][c] > hi.y() || n.hi[1][c] < lo.y() ||
                n.lo[2][c] > hi.z() || n.hi[2][c] < lo.z())
                continue;
            if (n.count[c] == 0) {
                stack[top++] = n.first[c];
                continue;
            }
            for (std::uint32_t i = n.first[c]; i < n.first[c] + n.count[c]; ++i)
                if (test(triangles_[i].index)) return triangles_[i].index;
        }
    }
    return -1;
}

}  // namespace engine::physics::detail
