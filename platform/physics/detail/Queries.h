#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/CastMemo.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/Entries.h"

namespace engine::physics::detail {

class PoseSync;
struct Simulation;

// The broadphase's resting tree's leaves again, four boxes a node, for rays that can hit nothing
// else: it finds the very leaves Bullet's walk of that tree finds, by the same box test lane for
// lane, with a quarter of the tests. Bullet's tree holds exact unions of its children, so its walk
// reports just the leaves whose own box passes; so does this one, in another order.
class RestingRayTree {
public:
    // Rebuilds from the resting tree when its leaves may have changed (see Simulation::restingEpoch).
    void Refresh(const Simulation& sim);
    // Appends the objects of the leaves whose box, grown by `radius`, the ray passes as
    // btRayAabb2 tests it. False, with nothing appended, when that test's rounding could order a
    // box and its parent differently (a non-finite value): the caller walks Bullet's tree then.
    bool Collect(const btVector3& from, const btVector3& invDir, const unsigned signs[3], btScalar lambdaMax,
                 btScalar radius, std::vector<const btCollisionObject*>& out) const;
    // Whether short rays may take their slice's boxes (see cells_).
    bool sliced() const { return !cells_.empty(); }
    // Whether a query of `mask` may hit a collider of the leaves: none lies on its layers otherwise.
    bool MayMatch(int mask) const { return (layers_ & static_cast<std::uint32_t>(mask)) != 0; }
    // Whether every leaf on a layer of `mask` is a collider's own object (of no body's solids, nor
    // an object not the world's): the step moves none of those, the pose push alone does.
    bool OnlyColliders(int mask) const { return (otherLayers_ & static_cast<std::uint32_t>(mask)) == 0; }

private:
    struct alignas(16) Node {
        float bounds[2][3][4];  // [lower, upper][axis][child]
        std::int32_t child[4];  // a node, or ~leaf for a leaf
        std::uint32_t count;    // children in use
    };
    struct Leaf {
        btVector3 lo, hi, centre;
        const btCollisionObject* object;
    };
    void Rebuild(const Simulation& sim);
    std::int32_t Build(std::uint32_t begin, std::uint32_t end);
    void BuildCells();
    // The nodes to walk: the cell's when the ray lies within one whose nodes are few, else the root.
    void Start(const btVector3& from, const btVector3& invDir, btScalar lambdaMax, btScalar radius,
               std::uint32_t& first, std::uint32_t& end) const;
    template <bool Grown>
    void Walk(const btVector3& from, const btVector3& invDir, const unsigned signs[3], btScalar lambdaMax,
              btScalar radius, std::uint32_t first, std::uint32_t end,
              std::vector<const btCollisionObject*>& out) const;

    bool built_ = false;
    std::uint64_t epoch_ = 0;
    int leafCount_ = 0;
    bool finite_ = true;  // every leaf box
    // Layers of the leaves' solid and trigger colliders (all of them for an object not the world's).
    // Outside the step objects only leave the resting tree, and a collider whose layer changes is
    // placed anew, which takes it out: the layers change only with the leaves.
    std::uint32_t layers_ = 0;
    std::uint32_t otherLayers_ = 0;  // of the leaves that are not a collider's own object
    std::vector<Node> nodes_;
    std::vector<Leaf> leaves_;
    // Slices of equal length along the leaves' longest axis, each with nodes (after the tree's)
    // whose children are the leaves reaching within half a slice of it: a short ray within one
    // slice's reach tests those few boxes and no tree above them. Empty when the leaves are few or
    // too long to slice.
    struct Cell {
        double lo, hi;  // the ray's extent must lie within (none does when the cell holds too many)
        std::uint32_t first, end;  // its nodes
    };
    int cellAxis_ = 0;
    double cellBase_ = 0, cellScale_ = 1, cellMagnitude_ = 0;
    std::vector<Cell> cells_;
    std::vector<std::uint32_t> cellLeaves_;  // scratch
    std::vector<const btDbvtNode*> walk_;  // scratch
};

// Ray casts, sphere casts and overlap tests against the placed colliders. Every query pushes moved
// transforms first.
class Queries {
public:
    struct Hit {
        double distance;
        int id;
        Vector3 point;
        Vector3 normal;
        ColliderEntry* entry;
    };

    Queries(Simulation& sim, PoseSync& sync);

    // Whether the broadphase's resting tree, as it is now, holds a collider on a layer of `mask`.
    bool RestingMayMatch(int mask) {
        resting_.Refresh(sim_);
        return resting_.MayMatch(mask);
    }

    // Fills hits() with the hit of every eligible collider along the cast (a ray when not
    // `sphere`), nearest first, ties by creation order. False when there is none.
    // With a `memo`, a cast it kept is answered from it while it holds, and a cast that finds
    // nothing is kept in it.
    bool Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, int mask, bool triggers,
              bool sphere, CastMemo* memo = nullptr);
    // Fill hits() with the eligible colliders touching or inside the volume, in creation order.
    void OverlapSphere(const Vector3& center, float radius, int mask, bool triggers);
    void OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int mask,
                    bool triggers);

    const std::vector<Hit>& hits() const { return hits_; }
    static RaycastHit ToHit(const Hit& h);
    static void FillHit(const Hit& h, RaycastHit& out);

private:
    bool Eligible(const ColliderEntry& e, int mask, bool triggers) const;
    template <class F>
    void ForEachCollider(const btCollisionObject* o, F&& f);
    template <class Test>
    void Overlap(const btVector3& mn, const btVector3& mx, int mask, bool triggers, Test&& test);
    bool ClipToWorld(const glm::dvec3& origin, const glm::dvec3& dir, double inflate, double& maxDistance);
    // The broadphase objects whose bounds the cast passes, of what a query of `mask` could hit.
    void CollectAlongRay(const glm::dvec3& origin, const glm::dvec3& dir, double length, double inflate, int mask,
                         bool triggers);
    bool RayCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double maxDistance, Hit& out);
    bool SphereOverlapsCollider(ColliderEntry& e, const glm::dvec3& center, double radius);
    bool SphereOverlapsCollider(ColliderEntry& e, const btTransform& frame, const glm::dvec3& center, double radius);
    bool ShapesOverlap(btCollisionShape& probe, const btTransform& probeFrame, ColliderEntry& e,
                       const btTransform& frame);
    bool SweepCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double radius,
                       double maxDistance, Hit& out);

    template <bool Memo>
    bool Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, int mask, bool triggers,
              bool sphere, CastMemo* memo);
    // Whether `memo`, which holds a cast, holds this very one, its line clipped to `clipped`, and
    // nothing it could hit can have changed since; and keeping a cast that found nothing.
    bool Kept(const CastMemo& memo, const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
              int mask, bool triggers, bool sphere, double clipped);
    void Keep(CastMemo& memo, const Vector3& origin, const Vector3& direction, float radius, float maxDistance, int mask,
              bool triggers, bool sphere, double clipped);
    // Whether the world may keep a cast on `mask`'s answer at all (see CastMemo).
    bool Keepable(int mask, bool triggers);

    Simulation& sim_;
    PoseSync& sync_;
    std::uint64_t serial_;  // this world among all, for memos kept from another
    // Scratch.
    std::vector<const btCollisionObject*> candidates_;
    btAlignedObjectArray<const btDbvtNode*> rayStack_;
    std::vector<int> triangles_;
    RestingRayTree resting_;
    std::vector<Hit> hits_;
};

}  // namespace engine::physics::detail
