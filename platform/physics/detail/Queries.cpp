#include "platform/physics/detail/Queries.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/Geometry.h"
#include "platform/physics/detail/MeshOverlap.h"
#include "platform/physics/detail/PoseSync.h"
#include "platform/physics/detail/Shapes.h"
#include "platform/physics/detail/Simulation.h"

namespace engine::physics::detail {

namespace {

// Equally near hits of a mesh's ray tree go in the order of Bullet's walk of its own tree: by the
// whole order when a sweep has worked it out, else by the partitions that hold the two.
struct BulletWalkOrder final : TriangleTree::TieBreak {
    ColliderEntry& mesh;
    explicit BulletWalkOrder(ColliderEntry& e) : mesh(e) {}
    bool Before(int a, int b) override {
        if (!mesh.bulletOrderPending)
            return mesh.bulletOrder[static_cast<std::size_t>(a)] < mesh.bulletOrder[static_cast<std::size_t>(b)];
        if (!mesh.bulletPair)
            mesh.bulletPair =
                std::make_unique<TriangleTree::BulletPair>(*mesh.mesh, mesh.bulletOrderLo, mesh.bulletOrderHi);
        return mesh.bulletPair->Before(a, b);
    }
};

struct RayCandidates final : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct AabbCandidates final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

struct ClosestRay final : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    const btTransform* frame = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : frame->getBasis() * r.m_hitNormalLocal;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

struct MinDistance final : btCollisionWorld::ContactResultCallback {
    btScalar distance = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        distance = std::min(distance, cp.getDistance());
        return 0;
    }
};

bool HitOrder(const Queries::Hit& x, const Queries::Hit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.id < y.id;
}

std::uint32_t LayerOf(const ColliderEntry& e) { return e.layer >= 0 && e.layer < 32 ? 1u << e.layer : 0u; }

// The layers of a broadphase object's colliders.
std::uint32_t LayersOf(const btCollisionObject& o) {
    if (o.getUserIndex() == kColliderKind) return LayerOf(*static_cast<const ColliderEntry*>(o.getUserPointer()));
    if (o.getUserIndex() != kBodyKind) return ~0u;  // not the world's own: anything may lie there
    std::uint32_t bits = 0;
    for (const ColliderEntry* c : static_cast<const BodyEntry*>(o.getUserPointer())->solids) bits |= LayerOf(*c);
    return bits;
}

}  // namespace

void RestingRayTree::Refresh(const Simulation& sim) {
    if (built_ && epoch_ == sim.restingEpoch && leafCount_ == sim.broadphase.m_sets[1].m_leaves) return;
    Rebuild(sim);
}

void RestingRayTree::Rebuild(const Simulation& sim) {
    const btDbvt& set = sim.broadphase.m_sets[1];
    built_ = true;
    epoch_ = sim.restingEpoch;
    leafCount_ = set.m_leaves;
    finite_ = true;
    layers_ = otherLayers_ = 0;
    leaves_.clear();
    nodes_.clear();
    walk_.clear();
    if (set.m_root) walk_.push_back(set.m_root);
    while (!walk_.empty()) {
        const btDbvtNode* n = walk_.back();
        walk_.pop_back();
        if (n->isinternal()) {
            walk_.push_back(n->childs[0]);
            walk_.push_back(n->childs[1]);
            continue;
        }
        const btVector3& lo = n->volume.Mins();
        const btVector3& hi = n->volume.Maxs();
        for (int k = 0; k < 3; ++k) finite_ = finite_ && std::isfinite(lo[k]) && std::isfinite(hi[k]);
        const auto* o =
            static_cast<const btCollisionObject*>(static_cast<const btBroadphaseProxy*>(n->data)->m_clientObject);
        layers_ |= LayersOf(*o);
        if (o->getUserIndex() != kColliderKind) otherLayers_ |= LayersOf(*o);
        leaves_.push_back(Leaf{lo, hi, (lo + hi) * btScalar(0.5), o});
    }
    if (!leaves_.empty()) Build(0, static_cast<std::uint32_t>(leaves_.size()));
    BuildCells();
}

void RestingRayTree::BuildCells() {
    cells_.clear();
    const auto count = static_cast<std::uint32_t>(leaves_.size());
    if (count < 8 || count > 1024) return;  // a short tree, or slicing would take long
    btVector3 lo = leaves_[0].lo, hi = leaves_[0].hi;
    for (const Leaf& l : leaves_) {
        lo.setMin(l.lo);
        hi.setMax(l.hi);
    }
    const int a = cellAxis_ = (hi - lo).maxAxis();
    const double extent = static_cast<double>(hi[a]) - static_cast<double>(lo[a]);
    if (!(extent > 0)) return;
    const std::uint32_t cells = count;
    const double size = extent / cells;
    cellBase_ = lo[a];
    cellScale_ = 1.0 / size;
    cellMagnitude_ = std::max(std::fabs(static_cast<double>(lo[a])), std::fabs(static_cast<double>(hi[a])));
    const auto treeNodes = nodes_.size();
    std::size_t listed = 0;
    for (std::uint32_t c = 0; c < cells; ++c) {
        // A cell reaches half its length past either end; the first and last on without end, as
        // no leaf lies beyond them anyway.
        Cell cell{c == 0 ? -HUGE_VAL : cellBase_ + (c - 0.5) * size,
                  c + 1 == cells ? HUGE_VAL : cellBase_ + (c + 1.5) * size, static_cast<std::uint32_t>(nodes_.size()), 0};
        cellLeaves_.clear();
        for (std::uint32_t i = 0; i < count; ++i)
            if (static_cast<double>(leaves_[i].hi[a]) >= cell.lo && static_cast<double>(leaves_[i].lo[a]) <= cell.hi)
                cellLeaves_.push_back(i);
        listed += cellLeaves_.size();
        if (listed > 12 * std::size_t{count}) {  // on average more than three nodes a cell: the tree does better
            nodes_.resize(treeNodes);
            cells_.clear();
            return;
        }
        for (std::size_t j = 0; j < cellLeaves_.size(); j += 4) {
            Node node{};
            node.count = static_cast<std::uint32_t>(std::min<std::size_t>(cellLeaves_.size() - j, 4));
            for (std::uint32_t k = 0; k < node.count; ++k) {
                const Leaf& l = leaves_[cellLeaves_[j + k]];
                for (int axis = 0; axis < 3; ++axis) {
                    node.bounds[0][axis][k] = l.lo[axis];
                    node.bounds[1][axis][k] = l.hi[axis];
                }
                node.child[k] = ~static_cast<std::int32_t>(cellLeaves_[j + k]);
            }
            nodes_.push_back(node);
        }
        cell.end = static_cast<std::uint32_t>(nodes_.size());
        if (cell.end - cell.first > 3) cell.lo = HUGE_VAL;  // the tree may test fewer boxes
        cells_.push_back(cell);
    }
}

inline void RestingRayTree::Start(const btVector3& from, const btVector3& invDir, btScalar lambdaMax, btScalar radius,
                                  std::uint32_t& first, std::uint32_t& end) const {
    first = 0;
    end = 1;
    if (cells_.empty()) return;
    // The ray's extent along the axis, grown by the radius and by far more than the box test's
    // rounding can move a box's entry or exit (a few float steps of the values it works with): a
    // leaf whose box passes that test reaches into this extent, so into a cell that holds it.
    const int a = cellAxis_;
    const double f = from[a];
    const double e = f + static_cast<double>(lambdaMax) / static_cast<double>(invDir[a]);
    const double r = std::fabs(static_cast<double>(radius));
    const double slack = 1e-4 * (cellMagnitude_ + std::fabs(f) + std::fabs(static_cast<double>(lambdaMax)) + r) + 1e-6;
    const double lo = std::min(f, e) - r - slack;
    const double hi = std::max(f, e) + r + slack;
    // The cell it starts in, near enough: whether the extent lies within its reach is checked.
    const double at = (lo - cellBase_) * cellScale_;
    const auto last = static_cast<std::uint32_t>(cells_.size() - 1);
    const Cell& cell = cells_[at > 0 ? (at < last ? static_cast<std::uint32_t>(at) : last) : 0];
    if (!(lo >= cell.lo && hi <= cell.hi)) return;
    first = cell.first;
    end = cell.end;
}

// A node over leaves_[begin, end) (at least one) at the back of nodes_: four parts of about equal
// size, halves of halves split at the median along the longest extent of their centres.
std::int32_t RestingRayTree::Build(std::uint32_t begin, std::uint32_t end) {
    auto halve = [this](std::uint32_t b, std::uint32_t e) {
        btVector3 lo = leaves_[b].centre, hi = lo;
        for (std::uint32_t i = b + 1; i < e; ++i) {
            lo.setMin(leaves_[i].centre);
            hi.setMax(leaves_[i].centre);
        }
        const int axis = (hi - lo).maxAxis();
        const std::uint32_t mid = b + (e - b) / 2;
        std::nth_element(leaves_.begin() + b, leaves_.begin() + mid, leaves_.begin() + e,
                         [axis](const Leaf& x, const Leaf& y) { return x.centre[axis] < y.centre[axis]; });
        return mid;
    };
    std::uint32_t cut[5] = {begin, begin + 1, begin + 2, begin + 3, end};
    std::uint32_t parts = std::min(end - begin, 4u);
    if (end - begin > 4) {
        cut[2] = halve(begin, end);
        cut[1] = halve(begin, cut[2]);
        cut[3] = halve(cut[2], end);
    }
    cut[parts] = end;
    const auto index = static_cast<std::int32_t>(nodes_.size());
    nodes_.emplace_back();
    Node node{};
    node.count = parts;
    for (std::uint32_t c = 0; c < parts; ++c) {
        btVector3 lo = leaves_[cut[c]].lo, hi = leaves_[cut[c]].hi;
        for (std::uint32_t i = cut[c] + 1; i < cut[c + 1]; ++i) {
            lo.setMin(leaves_[i].lo);
            hi.setMax(leaves_[i].hi);
        }
        for (int k = 0; k < 3; ++k) {
            node.bounds[0][k][c] = lo[k];
            node.bounds[1][k][c] = hi[k];
        }
        node.child[c] = cut[c + 1] - cut[c] == 1 ? ~static_cast<std::int32_t>(cut[c]) : Build(cut[c], cut[c + 1]);
    }
    nodes_[static_cast<std::size_t>(index)] = node;
    return index;
}

bool RestingRayTree::Collect(const btVector3& from, const btVector3& invDir, const unsigned signs[3],
                             btScalar lambdaMax, btScalar radius, std::vector<const btCollisionObject*>& out) const {
    // Finite values round monotonically, so a box passes whenever a box inside it does. A value
    // times zero is zero when finite and NaN otherwise, so one sum checks them all.
    const btScalar zero = (from[0] * 0 + from[1] * 0 + from[2] * 0) + (invDir[0] * 0 + invDir[1] * 0 + invDir[2] * 0) +
                          radius * 0;
    if (!finite_ || zero != 0 || std::isnan(lambdaMax)) return false;
    if (nodes_.empty()) return true;
    // A ray's boxes are not grown: a zero taken off a corner changes at most the sign of a zero,
    // which no comparison of the walk sees.
    std::uint32_t first, end;
    Start(from, invDir, lambdaMax, radius, first, end);
    if (radius == 0)
        Walk<false>(from, invDir, signs, lambdaMax, radius, first, end, out);
    else
        Walk<true>(from, invDir, signs, lambdaMax, radius, first, end, out);
    return true;
}

template <bool Grown>
void RestingRayTree::Walk(const btVector3& from, const btVector3& invDir, const unsigned signs[3], btScalar lambdaMax,
                          btScalar radius, std::uint32_t first, std::uint32_t end,
                          std::vector<const btCollisionObject*>& out) const {
#if defined(__SSE2__)
    // As the broadphase's walk: each box's lower corner less the probe's upper one (r), its upper
    // corner less the probe's lower one (-r); per axis the near one first, as the ray's sign picks.
    const __m128 less[2] = {_mm_set1_ps(radius), _mm_set1_ps(-radius)};
    const unsigned near0 = signs[0], near1 = signs[1], near2 = signs[2];
    const __m128 o0 = _mm_set1_ps(from[0]), o1 = _mm_set1_ps(from[1]), o2 = _mm_set1_ps(from[2]);
    const __m128 inv0 = _mm_set1_ps(invDir[0]), inv1 = _mm_set1_ps(invDir[1]), inv2 = _mm_set1_ps(invDir[2]);
    auto corner = [&less](const Node& n, unsigned side, int k) {
        const __m128 c = _mm_load_ps(n.bounds[side][k]);
        if constexpr (Grown) return _mm_sub_ps(c, less[side]);
        return c;
    };
    auto slab = [&corner](const Node& n, int k, unsigned nearSide, __m128 o, __m128 inv, __m128& t0, __m128& t1) {
        t0 = _mm_mul_ps(_mm_sub_ps(corner(n, nearSide, k), o), inv);
        t1 = _mm_mul_ps(_mm_sub_ps(corner(n, 1 - nearSide, k), o), inv);
    };
    const __m128 lambdaHi = _mm_set1_ps(lambdaMax);
    const __m128 lambdaLo = _mm_setzero_ps();
#else
    const btVector3 probeMin(-radius, -radius, -radius), probeMax(radius, radius, radius);
#endif
    std::array<std::int32_t, 3 * 32 + 4> stack;  // NOLINT: filled as walked; the tree is balanced
    int top = 0;
    while (end > first) stack[top++] = static_cast<std::int32_t>(--end);  // at most a cell's three
    while (top > 0) {
        const Node& n = nodes_[static_cast<std::size_t>(stack[--top])];
        unsigned met = 0;
#if defined(__SSE2__)
        // btRayAabb2 on four boxes at once, step for step: x against y, that overlap against z,
        // then the segment.
        __m128 t0[3], t1[3];
        slab(n, 0, near0, o0, inv0, t0[0], t1[0]);
        slab(n, 1, near1, o1, inv1, t0[1], t1[1]);
        slab(n, 2, near2, o2, inv2, t0[2], t1[2]);
        __m128 miss = _mm_or_ps(_mm_cmpgt_ps(t0[0], t1[1]), _mm_cmpgt_ps(t0[1], t1[0]));
        __m128 enter = _mm_max_ps(t0[1], t0[0]);  // t0[1] > t0[0] ? t0[1] : t0[0]
        __m128 leave = _mm_min_ps(t1[1], t1[0]);  // t1[1] < t1[0] ? t1[1] : t1[0]
        miss = _mm_or_ps(miss, _mm_or_ps(_mm_cmpgt_ps(enter, t1[2]), _mm_cmpgt_ps(t0[2], leave)));
        enter = _mm_max_ps(t0[2], enter);
        leave = _mm_min_ps(t1[2], leave);
        const __m128 within = _mm_and_ps(_mm_cmplt_ps(enter, lambdaHi), _mm_cmpgt_ps(leave, lambdaLo));
        met = static_cast<unsigned>(_mm_movemask_ps(_mm_andnot_ps(miss, within)));
#else
        for (std::uint32_t c = 0; c < n.count; ++c) {
            const btVector3 bounds[2] = {
                btVector3(n.bounds[0][0][c], n.bounds[0][1][c], n.bounds[0][2][c]) - probeMax,
                btVector3(n.bounds[1][0][c], n.bounds[1][1][c], n.bounds[1][2][c]) - probeMin};
            btScalar t = 1;
            if (btRayAabb2(from, invDir, signs, bounds, t, 0, lambdaMax)) met |= 1u << c;
        }
#endif
        for (met &= (1u << n.count) - 1; met != 0; met &= met - 1) {
            const std::int32_t child = n.child[std::countr_zero(met)];
            if (child < 0)
                out.push_back(leaves_[static_cast<std::size_t>(~child)].object);
            else
                stack[top++] = child;
        }
    }
}

inline bool Queries::Eligible(const ColliderEntry& e, int mask, bool triggers) const {
    if (!sim_.Placed(e)) return false;
    if (e.trigger && !triggers) return false;
    return e.layer >= 0 && e.layer < 32 && ((mask >> e.layer) & 1);
}

// Colliders of one broadphase object.
template <class F>
void Queries::ForEachCollider(const btCollisionObject* o, F&& f) {
    if (o->getUserIndex() == kColliderKind) {
        f(*static_cast<ColliderEntry*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyKind) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        for (ColliderEntry* s : b->solids) f(*s);
    }
}

// Clips a query line to the bounds of everything in the world, so that unlimited casts stay
// precise. Returns false when the line misses them.
bool Queries::ClipToWorld(const glm::dvec3& origin, const glm::dvec3& dir, double inflate, double& maxDistance) {
    // The broadphase's own bounds, the union of its two trees' roots, read here in place of its
    // out-of-line call: a per-axis minimum and maximum is the same whichever way it is taken.
    const btDbvtNode* moving = sim_.broadphase.m_sets[0].m_root;
    const btDbvtNode* resting = sim_.broadphase.m_sets[1].m_root;
    btVector3 mn(0, 0, 0), mx(0, 0, 0);
    if (moving || resting) {
        const btDbvtVolume& first = moving ? moving->volume : resting->volume;
        mn = first.Mins();
        mx = first.Maxs();
        if (moving && resting) {
            mn.setMin(resting->volume.Mins());
            mx.setMax(resting->volume.Maxs());
        }
    }
    const glm::dvec3 lo = Dv(mn) - glm::dvec3(inflate + 1.0);
    const glm::dvec3 hi = Dv(mx) + glm::dvec3(inflate + 1.0);
    double t0 = 0.0;
    double t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-15) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - origin[i]) / dir[i];
        double b = (hi[i] - origin[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    maxDistance = t1;
    return true;
}

void Queries::CollectAlongRay(const glm::dvec3& origin, const glm::dvec3& dir, double length, double inflate,
                              int mask, bool triggers) {
    candidates_.clear();
    RayCandidates cb;
    cb.out = &candidates_;
    const btVector3 from = ToBt(Fv(origin));
    const btVector3 to = ToBt(Fv(origin + dir * length));
    btVector3 rayDir = to - from;
    const btScalar len = rayDir.length();
    if (len > 0) rayDir /= len;
    cb.m_rayDirectionInverse[0] = rayDir[0] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[0];
    cb.m_rayDirectionInverse[1] = rayDir[1] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[1];
    cb.m_rayDirectionInverse[2] = rayDir[2] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / rayDir[2];
    cb.m_signs[0] = cb.m_rayDirectionInverse[0] < 0.0;
    cb.m_signs[1] = cb.m_rayDirectionInverse[1] < 0.0;
    cb.m_signs[2] = cb.m_rayDirectionInverse[2] < 0.0;
    cb.m_lambda_max = rayDir.dot(to - from);
    const btScalar r = static_cast<btScalar>(inflate);
    const btVector3 lo(-r, -r, -r), hi(r, r, r);
    // One of the broadphase's trees as its ray test walks it.
    const auto walk = [&](const btDbvt& set) {
        struct Leaves final : btDbvt::ICollide {
            RayCandidates& cb;
            explicit Leaves(RayCandidates& c) : cb(c) {}
            void Process(const btDbvtNode* leaf) override {
                cb.process(static_cast<const btBroadphaseProxy*>(leaf->data));
            }
        } leaves(cb);
        set.rayTestInternal(set.m_root, from, to, cb.m_rayDirectionInverse, cb.m_signs, cb.m_lambda_max, lo, hi,
                            rayStack_, leaves);
    };
    // That test walks the moving tree, then the resting one. The moving tree only when it may hold
    // something the query can hit (not the racers' triggers, say); the order of the candidates
    // does not matter, their hits are sorted.
    if (sim_.MovingMayMatch(mask, triggers)) walk(sim_.broadphase.m_sets[0]);
    // The resting tree's leaves by our tree of them, or as Bullet walks it; neither when no leaf
    // lies on the query's layers (the bots' probes for racers pass the course's pieces).
    resting_.Refresh(sim_);
    if (resting_.MayMatch(mask) &&
        !resting_.Collect(from, cb.m_rayDirectionInverse, cb.m_signs, cb.m_lambda_max, r, candidates_))
        walk(sim_.broadphase.m_sets[1]);
}

bool Queries::RayCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double maxDistance,
                          Hit& out) {
    const btTransform frame = sim_.ShapeWorld(e);
    const glm::dvec3 center = Dv(frame.getOrigin());
    Geometry::RayHit h;
    bool hit = false;
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere:
            hit = Geometry::RaySphere(origin, dir, center, e.radius, maxDistance, h);
            break;
        case Collider::Shape::Box:
            hit = Geometry::RayBox(origin, dir, center, Dq(frame.getRotation()), Dv(e.halfExtents), maxDistance, h);
            break;
        case Collider::Shape::Capsule: {
            glm::dvec3 axis(0.0);
            axis[e.axis] = e.halfSegment;
            const glm::dvec3 wa = Dq(frame.getRotation()) * axis;
            hit = Geometry::RayCapsule(origin, dir, center - wa, center + wa, e.radius, maxDistance, h);
            break;
        }
        case Collider::Shape::Mesh: {
            if (e.convexMesh) {
                btGjkEpaSolver2::sResults res;
                const btScalar d = btGjkEpaSolver2::SignedDistance(
                    ToBt(Fv(origin)), 0, static_cast<btConvexShape*>(e.shape.get()), frame, res);
                if (d < 0) return false;  // starts inside the hull
            }
            const btVector3 from = ToBt(Fv(origin));
            const btVector3 to = ToBt(Fv(origin + dir * maxDistance));
            btScalar fraction = 1;
            btVector3 normal(0, 0, 0);
            if (e.rayTree) {
                // As Bullet's ray test of one object: the segment in the mesh's frame.
                const btTransform toMesh = frame.inverse();
                BulletWalkOrder ties(e);
                if (!e.rayTree->Raycast(toMesh * from, toMesh * to, fraction, normal, ties)) return false;
                normal = frame.getBasis() * normal;
            } else {
                ClosestRay cb;
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to),
                                                const_cast<btCollisionObject*>(sim_.OwnerObject(e)), e.shape.get(),
                                                frame, cb);
                if (!cb.hasHit()) return false;
                fraction = cb.m_closestHitFraction;
                normal = cb.normal;
            }
            h.distance = static_cast<double>(fraction) * maxDistance;
            glm::dvec3 n = Dv(normal);
            const double len = glm::length(n);
            h.normal = len > 0.0 ? n / len : -dir;
            hit = true;
            break;
        }
    }
    if (!hit) return false;
    out.distance = h.distance;
    out.id = e.id;
    out.point = Fv(origin + dir * h.distance);
    out.normal = Fv(h.normal);
    out.entry = &e;
    return true;
}

bool Queries::SphereOverlapsCollider(ColliderEntry& e, const glm::dvec3& center, double radius) {
    return SphereOverlapsCollider(e, sim_.ShapeWorld(e), center, radius);
}

// The turn only where the shape has one: a sphere needs no quaternion of its frame's basis.
bool Queries::SphereOverlapsCollider(ColliderEntry& e, const btTransform& frame, const glm::dvec3& center,
                                     double radius) {
    const glm::dvec3 c = Dv(frame.getOrigin());
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere: {
            const double r = radius + e.radius;
            return glm::dot(center - c, center - c) < r * r;
        }
        case Collider::Shape::Box: {
            const glm::dvec3 p = Geometry::ClosestOnBox(center, c, Dq(frame.getRotation()), Dv(e.halfExtents));
            return glm::dot(center - p, center - p) < radius * radius || p == center;  // centre inside
        }
        case Collider::Shape::Capsule: {
            glm::dvec3 axis(0.0);
            axis[e.axis] = e.halfSegment;
            const glm::dvec3 wa = Dq(frame.getRotation()) * axis;
            const glm::dvec3 p = Geometry::ClosestOnSegment(center, c - wa, c + wa);
            const double r = radius + e.radius;
            return glm::dot(center - p, center - p) < r * r;
        }
        case Collider::Shape::Mesh: {
            btSphereShape sphere(static_cast<btScalar>(radius));
            const btTransform at(btQuaternion::getIdentity(), ToBt(Fv(center)));
            // An unscaled mesh answers from the collider's tree, as Bullet's pair test would.
            if (e.rayTree)
                return SphereOverlapsMesh(sphere, at, e, frame, sim_.dispatcher);
            return ShapesOverlap(sphere, at, e, frame);
        }
    }
    return false;
}

bool Queries::ShapesOverlap(btCollisionShape& probe, const btTransform& probeFrame, ColliderEntry& e,
                            const btTransform& frame) {
    btCollisionObject a;
    a.setCollisionShape(&probe);
    a.setWorldTransform(probeFrame);
    Shapes::BulletTree(e);
    btCollisionObject b;
    b.setCollisionShape(e.shape.get());
    b.setWorldTransform(frame);
    MinDistance cb;
    sim_.dynamics.contactPairTest(&a, &b, cb);
    return cb.distance < 0;
}

bool Queries::SweepCollider(ColliderEntry& e, const glm::dvec3& origin, const glm::dvec3& dir, double radius,
                            double maxDistance, Hit& out) {
    out.id = e.id;
    out.entry = &e;
    const auto startsInside = [&] {
        out.distance = 0.0;
        out.point = Vector3(0.0f);
        out.normal = Fv(-dir);
        return true;
    };
    const btTransform frame = sim_.ShapeWorld(e);
    const auto swept = [&](const ClosestSweep& cb) {
        if (!cb.hasHit()) return false;
        glm::dvec3 n = Dv(cb.normal);
        const double len = glm::length(n);
        n = len > 0.0 ? n / len : -dir;
        if (glm::dot(n, dir) > 0.0) n = -n;  // facing the caster
        out.distance = static_cast<double>(cb.m_closestHitFraction) * maxDistance;
        out.normal = Fv(n);
        out.point = FromBt(cb.point);
        return true;
    };
    const btVector3 start = ToBt(Fv(origin));
    const btVector3 end = ToBt(Fv(origin + dir * maxDistance));
    ClosestSweep cb;
    cb.frame = &frame;
    const btCollisionObject* owner = sim_.OwnerObject(e);
    // An unscaled triangle mesh answers the start overlap and the sweep from one walk of the
    // collider's tree, as Bullet's pair test and sweep would.
    if (e.rayTree) {
        switch (CastSphereAtMesh(static_cast<btScalar>(radius), start, end, e, owner, frame, sim_.dispatcher, cb,
                                 triangles_)) {
            case SphereCast::Overlapping: return startsInside();
            case SphereCast::Swept: return swept(cb);
            case SphereCast::Unanswered: break;
        }
    }
    if (SphereOverlapsCollider(e, frame, origin, radius)) return startsInside();
    const glm::dvec3 c = Dv(frame.getOrigin());
    Geometry::RayHit h;
    switch (e.collider->shape()) {
        case Collider::Shape::Sphere:
            if (!Geometry::RaySphere(origin, dir, c, radius + e.radius, maxDistance, h)) return false;
            out.distance = h.distance;
            out.normal = Fv(h.normal);
            out.point = Fv(c + h.normal * static_cast<double>(e.radius));
            return true;
        case Collider::Shape::Capsule: {
            glm::dvec3 axis(0.0);
            axis[e.axis] = e.halfSegment;
            const glm::dvec3 wa = Dq(frame.getRotation()) * axis;
            if (!Geometry::RayCapsule(origin, dir, c - wa, c + wa, radius + e.radius, maxDistance, h)) return false;
            const glm::dvec3 at = origin + dir * h.distance;
            const glm::dvec3 onAxis = Geometry::ClosestOnSegment(at, c - wa, c + wa);
            out.distance = h.distance;
            out.normal = Fv(h.normal);
            out.point = Fv(onAxis + h.normal * static_cast<double>(e.radius));
            return true;
        }
        default: {
            // A box, a hull or a mesh the tree left unanswered: Bullet's sweep.
            Shapes::BulletTree(e);
            btSphereShape sphere(static_cast<btScalar>(radius));
            const btTransform from(btQuaternion::getIdentity(), start);
            const btTransform to(btQuaternion::getIdentity(), end);
            btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(owner),
                                                e.shape.get(), frame, cb, 0);
            return swept(cb);
        }
    }
}

Queries::Queries(Simulation& sim, PoseSync& sync) : sim_(sim), sync_(sync) {
    static std::atomic<std::uint64_t> worlds{0};
    serial_ = ++worlds;
}

// A cast's hits depend on its inputs, its clipped line, the objects the broadphase's walks find
// and the poses and shapes of their colliders. With no moving object on its layers, the walks find
// resting objects only; the resting tree's leaves are the same while its epoch and leaf count hold
// (outside the step objects only leave it); a collider's own object changes pose only by the push,
// whose bounds update counts it when it stays resting, and shape, layer or trigger only by leaving
// and joining again. Bodies' solids, which the step moves, are not kept for.
bool Queries::Keepable(int mask, bool triggers) {
    resting_.Refresh(sim_);
    return !sim_.MovingMayMatch(mask, triggers) && resting_.OnlyColliders(mask);
}

bool Queries::Kept(const CastMemo& m, const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                   int mask, bool triggers, bool sphere, double clipped) {
    return m.world_ == serial_ && Bits::Same(m.origin_, origin) && Bits::Same(m.direction_, direction) &&
           Bits::Same(m.radius_, radius) && Bits::Same(m.maxDistance_, maxDistance) && m.mask_ == mask &&
           m.triggers_ == triggers && m.sphere_ == sphere && Bits::Same(m.clipped_, clipped) &&
           Keepable(mask, triggers) && m.epoch_ == sim_.restingEpoch && m.leaves_ == sim_.broadphase.m_sets[1].m_leaves &&
           m.poses_ == sim_.restingPoses;
}

void Queries::Keep(CastMemo& m, const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                   int mask, bool triggers, bool sphere, double clipped) {
    m.kept_ = Keepable(mask, triggers);
    if (!m.kept_) return;
    m.origin_ = origin;
    m.direction_ = direction;
    m.radius_ = radius;
    m.maxDistance_ = maxDistance;
    m.mask_ = mask;
    m.triggers_ = triggers;
    m.sphere_ = sphere;
    m.clipped_ = clipped;
    m.world_ = serial_;
    m.epoch_ = sim_.restingEpoch;
    m.leaves_ = sim_.broadphase.m_sets[1].m_leaves;
    m.poses_ = sim_.restingPoses;
}

bool Queries::Cast(const Vector3& originF, const Vector3& directionF, float radius, float maxDistanceF, int mask,
                   bool triggers, bool sphere, CastMemo* memo) {
    return memo ? Cast<true>(originF, directionF, radius, maxDistanceF, mask, triggers, sphere, memo)
                : Cast<false>(originF, directionF, radius, maxDistanceF, mask, triggers, sphere, nullptr);
}

// Fills `hits` with the hit of every eligible collider along the cast, sorted. Without a memo the
// cast is compiled apart, so that casts without one pay nothing for it.
template <bool Memo>
bool Queries::Cast(const Vector3& originF, const Vector3& directionF, float radius, float maxDistanceF, int mask,
                   bool triggers, bool sphere, CastMemo* memo) {
    hits_.clear();
    sync_.Sync();
    const glm::dvec3 origin = Dv(originF);
    glm::dvec3 dir = Dv(directionF);
    const double len = glm::length(dir);
    if (!(len > 0.0) || !std::isfinite(len) || !(maxDistanceF >= 0.0f)) return false;
    dir /= len;
    if (sphere && !(radius >= 0.0f)) return false;
    double maxDistance = static_cast<double>(maxDistanceF);
    if (!ClipToWorld(origin, dir, sphere ? radius : 0.0, maxDistance)) return false;
    maxDistance = std::max(maxDistance, 0.0);
    if constexpr (Memo) {
        if (memo->kept_ && Kept(*memo, originF, directionF, radius, maxDistanceF, mask, triggers, sphere, maxDistance))
            return false;
    }
    CollectAlongRay(origin, dir, std::max(maxDistance, 1e-4), sphere ? radius : 0.0, mask, triggers);
    for (const btCollisionObject* o : candidates_) {
        ForEachCollider(o, [&](ColliderEntry& e) {
            if (!Eligible(e, mask, triggers)) return;
            Hit h;
            const bool ok = sphere ? SweepCollider(e, origin, dir, radius, maxDistance, h)
                                   : RayCollider(e, origin, dir, maxDistance, h);
            if (ok && h.distance <= static_cast<double>(maxDistanceF)) hits_.push_back(h);
        });
    }
    if (hits_.size() > 1) std::sort(hits_.begin(), hits_.end(), HitOrder);  // most casts find one or none
    if constexpr (Memo) {
        if (hits_.empty())
            Keep(*memo, originF, directionF, radius, maxDistanceF, mask, triggers, sphere, maxDistance);
        else
            memo->kept_ = false;
    }
    return !hits_.empty();
}

void Queries::FillHit(const Hit& h, RaycastHit& out) {
    out.point = h.point;
    out.normal = h.normal;
    out.distance = static_cast<float>(h.distance);
    // A caller's hit kept from cast to cast often names the same collider: keep its handles then.
    Collider* collider = h.entry->collider;
    if (out.collider.get() != collider) out.collider = Ref<Collider>(collider);
    Rigidbody* body = h.entry->body ? h.entry->body->body : nullptr;
    if (out.rigidbody.get() != body) out.rigidbody = Ref<Rigidbody>(body);
}

RaycastHit Queries::ToHit(const Hit& h) {
    RaycastHit r;
    FillHit(h, r);
    return r;
}

template <class Test>
void Queries::Overlap(const btVector3& mn, const btVector3& mx, int mask, bool triggers, Test&& test) {
    hits_.clear();
    sync_.Sync();
    candidates_.clear();
    AabbCandidates cb;
    cb.out = &candidates_;
    sim_.broadphase.aabbTest(mn, mx, cb);
    for (const btCollisionObject* o : candidates_) {
        ForEachCollider(o, [&](ColliderEntry& e) {
            if (!Eligible(e, mask, triggers) || !test(e)) return;
            hits_.push_back(Hit{0.0, e.id, Vector3(0.0f), Vector3(0.0f), &e});
        });
    }
    std::sort(hits_.begin(), hits_.end(), HitOrder);
}

void Queries::OverlapSphere(const Vector3& center, float radius, int mask, bool triggers) {
    hits_.clear();
    if (!(radius >= 0.0f)) return;
    const btVector3 c = ToBt(center);
    const btVector3 r(radius, radius, radius);
    const glm::dvec3 dc = Dv(center);
    Overlap(c - r, c + r, mask, triggers, [&](ColliderEntry& e) { return SphereOverlapsCollider(e, dc, radius); });
}

void Queries::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int mask,
                         bool triggers) {
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-6f));
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.1f));
    const btTransform frame = ToBt(center, Quat::Normalize(orientation));
    btVector3 mn, mx;
    box.getAabb(frame, mn, mx);
    Overlap(mn, mx, mask, triggers, [&](ColliderEntry& e) { return ShapesOverlap(box, frame, e, sim_.ShapeWorld(e)); });
}

}  // namespace engine::physics::detail
