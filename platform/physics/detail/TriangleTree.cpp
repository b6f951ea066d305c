#include "platform/physics/detail/TriangleTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::physics::detail {

namespace {

constexpr std::uint32_t kLeafSize = 2;
constexpr int kBins = 12;

struct Box {
    btVector3 lo{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 hi{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
    // The same picks as btVector3's setMin and setMax, written so that they compile without branches
    // (a build makes a few dozen of these a triangle): std::min(a, b) is b < a ? b : a, which is
    // _mm_min_ps(b, a) lane for lane. The fourth lane is never read.
    void Add(const btVector3& l, const btVector3& h) {
#if defined(__SSE2__)
        _mm_storeu_ps(lo.m_floats, _mm_min_ps(_mm_loadu_ps(l.m_floats), _mm_loadu_ps(lo.m_floats)));
        _mm_storeu_ps(hi.m_floats, _mm_max_ps(_mm_loadu_ps(h.m_floats), _mm_loadu_ps(hi.m_floats)));
#else
        lo.setValue(std::min(lo.x(), l.x()), std::min(lo.y(), l.y()), std::min(lo.z(), l.z()));
        hi.setValue(std::max(hi.x(), h.x()), std::max(hi.y(), h.y()), std::max(hi.z(), h.z()));
#endif
    }
    void Add(const btVector3& p) { Add(p, p); }
    float Area() const {
        if (lo.x() > hi.x()) return 0.0f;
        const btVector3 d = hi - lo;
        return d.x() * d.y() + d.y() * d.z() + d.z() * d.x();
    }
};

// The reciprocal of a ray's extent along an axis, kept finite for the slab test.
inline float Reciprocal(float d) { return std::fabs(d) > 1e-30f ? 1.0f / d : std::copysign(1e30f, d); }

#if defined(__SSE2__)
// One axis of four children's slab test. The operands stand in the order that picks the values the
// scalar form's std::min(a, b) (b < a ? b : a) and std::max(a, b) (a < b ? b : a) pick.
inline void Slab(const float* lo, const float* hi, __m128 o, __m128 inv, __m128& enter, __m128& leave) {
    const __m128 a = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(lo), o), inv);
    const __m128 b = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(hi), o), inv);
    enter = _mm_max_ps(_mm_min_ps(b, a), enter);
    leave = _mm_min_ps(_mm_max_ps(b, a), leave);
}
#endif

}  // namespace

struct TriangleTree::Builder {
    // The binary tree first, then gathered four children a node.
    struct Binary {
        Box box;
        std::uint32_t next = 0;  // inner: the second child (the first follows); leaf: first triangle
        std::uint32_t count = 0;  // triangles of a leaf; 0 for an inner node
    };
    // A side of a split: the box of its triangles and the box of their centres.
    struct Side {
        Box box;
        Box centres;
        void Add(const Side& other) {
            box.Add(other.box.lo, other.box.hi);
            centres.Add(other.centres.lo, other.centres.hi);
        }
    };
    std::vector<btVector3> lo, hi, centre;
    std::vector<std::uint32_t> order;
    std::vector<std::uint8_t> bin;  // a triangle's bin in the split being chosen
    std::vector<Binary> binary;

    // The boxes of the triangles order[begin, end).
    Side SideOf(std::uint32_t begin, std::uint32_t end) const {
        Side side;
        for (std::uint32_t i = begin; i < end; ++i) {
            side.box.Add(lo[order[i]], hi[order[i]]);
            side.centres.Add(centre[order[i]]);
        }
        return side;
    }

    // Builds the subtree of order[begin, end), whose boxes are `side`, at the back of `binary`.
    void Build(std::uint32_t begin, std::uint32_t end, const Side& side, int depth) {
        const auto index = static_cast<std::uint32_t>(binary.size());
        binary.emplace_back();
        binary[index].box = side.box;
        const std::uint32_t count = end - begin;
        Side left, right;
        const std::uint32_t mid =
            count > kLeafSize && depth < kMaxDepth ? SplitPoint(begin, end, side.centres, left, right) : begin;
        if (mid == begin || mid == end) {
            binary[index].next = begin;
            binary[index].count = count;
            return;
        }
        Build(begin, mid, left, depth + 1);
        binary[index].next = static_cast<std::uint32_t>(binary.size());
        Build(mid, end, right, depth + 1);
    }

    // The four-wide node of the binary subtree at `b`, at the back of `nodes`: its children, with
    // the largest inner ones opened until there are four (a lone leaf at the root: just it).
    std::uint32_t Gather(std::uint32_t b, std::vector<Node>& nodes) const {
        std::uint32_t children[4] = {b, 0, 0, 0};
        int count = 1;
        if (binary[b].count == 0) {
            children[0] = b + 1;
            children[count++] = binary[b].next;
        }
        while (count < 4) {
            int open = -1;
            for (int c = 0; c < count; ++c)
                if (binary[children[c]].count == 0 &&
                    (open < 0 || binary[children[c]].box.Area() > binary[children[open]].box.Area()))
                    open = c;
            if (open < 0) break;
            const std::uint32_t inner = children[open];
            children[open] = inner + 1;
            children[count++] = binary[inner].next;
        }
        const auto index = static_cast<std::uint32_t>(nodes.size());
        nodes.emplace_back();
        for (int c = 0; c < 4; ++c) {
            const bool real = c < count;
            for (int k = 0; k < 3; ++k) {
                // Far out of reach for a missing child: a ray of any finite length stops short of it.
                nodes[index].lo[k][c] = real ? binary[children[c]].box.lo[k] : std::numeric_limits<float>::max();
                nodes[index].hi[k][c] = real ? binary[children[c]].box.hi[k] : std::numeric_limits<float>::max();
            }
            nodes[index].first[c] = real ? binary[children[c]].next : 0;
            nodes[index].count[c] = real ? binary[children[c]].count : 0;
        }
        for (int c = 0; c < count; ++c) {
            if (binary[children[c]].count > 0) continue;
            const std::uint32_t child = Gather(children[c], nodes);
            nodes[index].first[c] = child;
        }
        return index;
    }

    // Partitions order[begin, end) at the cheapest of the binned planes across the longest extent
    // of the triangles' centres (`centres` holds them) and returns the split, with the two sides'
    // boxes (the split's bins hold them: min and max come out the same in any order); `begin` when
    // the centres all coincide.
    std::uint32_t SplitPoint(std::uint32_t begin, std::uint32_t end, const Box& centres, Side& leftSide,
                             Side& rightSide) {
        const btVector3 extent = centres.hi - centres.lo;
        const int axis = extent.maxAxis();
        const btScalar width = extent[axis];
        if (!(width > 0)) return begin;  // every centre in one place
        const btScalar scale = btScalar(kBins) / width;
        const btScalar from = centres.lo[axis];
        std::array<Side, kBins> bins;
        std::array<std::uint32_t, kBins> counts{};
        for (std::uint32_t i = begin; i < end; ++i) {
            const std::uint32_t t = order[i];
            const btScalar at = (centre[t][axis] - from) * scale;
            const int b = at > 0 ? std::min(kBins - 1, static_cast<int>(std::min(at, btScalar(kBins)))) : 0;
            bin[t] = static_cast<std::uint8_t>(b);
            bins[b].box.Add(lo[t], hi[t]);
            bins[b].centres.Add(centre[t]);
            ++counts[b];
        }
        // Cost of each plane: area times triangles on both sides. The planes between two bins
        // that hold triangles cut alike, so only the first of them, past the lower bin, is tried.
        std::array<int, kBins> held;
        int heldCount = 0;
        for (int b = 0; b < kBins; ++b)
            if (counts[b] > 0) held[heldCount++] = b;
        std::array<float, kBins> rightCost;
        Box right;
        std::uint32_t rightCount = 0;
        for (int h = heldCount - 1; h > 0; --h) {
            right.Add(bins[held[h]].box.lo, bins[held[h]].box.hi);
            rightCount += counts[held[h]];
            rightCost[h] = right.Area() * static_cast<float>(rightCount);
        }
        Side left;
        std::uint32_t leftCount = 0;
        float bestCost = std::numeric_limits<float>::max();
        int bestPlane = 0;
        for (int h = 1; h < heldCount; ++h) {
            left.Add(bins[held[h - 1]]);
            leftCount += counts[held[h - 1]];
            const float cost = left.box.Area() * static_cast<float>(leftCount) + rightCost[h];
            if (cost < bestCost) {
                bestCost = cost;
                bestPlane = held[h - 1] + 1;
                leftSide = left;
            }
        }
        if (bestPlane == 0) {  // every centre in one bin: halve by position
            const std::uint32_t mid = begin + (end - begin) / 2;
            std::nth_element(order.begin() + begin, order.begin() + mid, order.begin() + end,
                             [&](std::uint32_t a, std::uint32_t b) { return centre[a][axis] < centre[b][axis]; });
            leftSide = SideOf(begin, mid);
            rightSide = SideOf(mid, end);
            return mid;
        }
        rightSide = Side();
        for (int h = 0; h < heldCount; ++h)
            if (held[h] >= bestPlane) rightSide.Add(bins[held[h]]);
        const auto split = std::partition(order.begin() + begin, order.begin() + end,
                                          [&](std::uint32_t t) { return bin[t] < bestPlane; });
        return static_cast<std::uint32_t>(split - order.begin());
    }
};

namespace {

// Four float lanes added, subtracted and multiplied lane for lane, one instruction each where SSE2
// is there; each of the first three lanes rounds as btVector3's own operators do.
#if defined(__SSE2__)
using Lanes = __m128;
inline Lanes LanesOf(const btVector3& v) { return _mm_load_ps(v.m_floats); }
inline Lanes Splat(btScalar s) { return _mm_set1_ps(s); }
inline Lanes Plus(Lanes a, Lanes b) { return _mm_add_ps(a, b); }
inline Lanes Minus(Lanes a, Lanes b) { return _mm_sub_ps(a, b); }
inline Lanes Times(Lanes a, Lanes b) { return _mm_mul_ps(a, b); }
inline btVector3 VectorOf(Lanes l) {
    btVector3 v;
    _mm_store_ps(v.m_floats, l);
    return v;
}
#else
using Lanes = btVector3;
inline Lanes LanesOf(const btVector3& v) { return v; }
inline Lanes Splat(btScalar s) { return btVector3(s, s, s); }
inline Lanes Plus(const Lanes& a, const Lanes& b) { return a + b; }
inline Lanes Minus(const Lanes& a, const Lanes& b) { return a - b; }
inline Lanes Times(const Lanes& a, const Lanes& b) { return a * b; }
inline btVector3 VectorOf(const Lanes& l) { return l; }
#endif

// Bullet's quantizer, its box and scale read to quantize the three axes at once.
struct Quantizer : btQuantizedBvh {
    // A leaf's quantized box, `box` (a triangle's) widened where thinner than Bullet's least size,
    // and the centre of the box it stands for, as Bullet's build works them out.
    void Leaf(const Box& box, TriangleTree::QuantizedBox& out, btVector3& centre) const {
        const btScalar minSize = btScalar(0.002);
        const btScalar minHalf = btScalar(0.001);
#if defined(__SSE2__)
        // Lane for lane the roundings of quantize and unQuantize; a truncation to 16 bits is a mask.
        __m128 lo = _mm_loadu_ps(box.lo.m_floats);
        __m128 hi = _mm_loadu_ps(box.hi.m_floats);
        const __m128 thin = _mm_cmplt_ps(_mm_sub_ps(hi, lo), _mm_set1_ps(minSize));
        hi = _mm_or_ps(_mm_and_ps(thin, _mm_add_ps(hi, _mm_set1_ps(minHalf))), _mm_andnot_ps(thin, hi));
        lo = _mm_or_ps(_mm_and_ps(thin, _mm_sub_ps(lo, _mm_set1_ps(minHalf))), _mm_andnot_ps(thin, lo));
        const __m128 origin = _mm_loadu_ps(m_bvhAabbMin.m_floats);
        // The fourth lane divides by one, not by whatever the scale's holds.
        const __m128 scale = _mm_setr_ps(m_bvhQuantization.x(), m_bvhQuantization.y(), m_bvhQuantization.z(), 1);
        const __m128i qlo = _mm_and_si128(_mm_cvttps_epi32(_mm_mul_ps(_mm_sub_ps(lo, origin), scale)),
                                          _mm_set1_epi32(0xfffe));
        const __m128i qhi = _mm_or_si128(
            _mm_and_si128(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(hi, origin), scale), _mm_set1_ps(1))),
                          _mm_set1_epi32(0xffff)),
            _mm_set1_epi32(1));
        alignas(16) std::int32_t l[4], h[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(l), qlo);
        _mm_store_si128(reinterpret_cast<__m128i*>(h), qhi);
        for (int k = 0; k < 3; ++k) {
            out.lo[k] = static_cast<unsigned short>(l[k]);
            out.hi[k] = static_cast<unsigned short>(h[k]);
        }
        const __m128 upper = _mm_add_ps(_mm_div_ps(_mm_cvtepi32_ps(qhi), scale), origin);
        const __m128 lower = _mm_add_ps(_mm_div_ps(_mm_cvtepi32_ps(qlo), scale), origin);
        _mm_store_ps(centre.m_floats, _mm_mul_ps(_mm_add_ps(upper, lower), _mm_set1_ps(btScalar(0.5))));
#else
        btVector3 lo = box.lo;
        btVector3 hi = box.hi;
        for (int k = 0; k < 3; ++k) {
            if (hi[k] - lo[k] < minSize) {
                hi[k] = hi[k] + minHalf;
                lo[k] = lo[k] - minHalf;
            }
        }
        quantize(out.lo, lo, 0);
        quantize(out.hi, hi, 1);
        centre = btScalar(0.5) * (unQuantize(out.hi) + unQuantize(out.lo));
#endif
    }
};

// Bullet's build of its quantized tree, reduced to the order of its leaves: each level splits its
// range at the mean of the leaves' centres on the axis where they vary most, the larger ones first,
// and at the middle when that leaves a side with less than a third. Operation for operation as
// Bullet's build, on centres worked out once instead of at every pass. A leaf's triangle rides in
// its centre's fourth lane, which no step reads, so that a swap moves one value; as a float it is
// exact, as Bullet's quantized leaves number their triangles in 21 bits.
//
// One level over c[start, end) (two leaves or more): partitions it and returns the split. `sum`,
// when given, is the sum of its centres in order, as the parent's partition added them up; `left`
// receives that of c[start, split) when the larger centres went there (`summed`), else the first
// side adds its own up. `moved(i)` hears of every leaf swapped into place i.
template <class Moved>
int BulletSplit(btVector3* c, int start, int end, const Lanes* sum, Lanes& left, bool& summed, Moved&& moved) {
    const int n = end - start;
    Lanes means = Splat(0);
    if (sum) {
        means = *sum;
    } else {
        for (int i = start; i < end; ++i) means = Plus(means, LanesOf(c[i]));
    }
    means = Times(means, Splat(btScalar(1.) / static_cast<btScalar>(n)));
    Lanes variance = Splat(0);
    for (int i = start; i < end; ++i) {
        const Lanes diff = Minus(LanesOf(c[i]), means);
        variance = Plus(variance, Times(diff, diff));
    }
    variance = Times(variance, Splat(btScalar(1.) / (static_cast<btScalar>(n) - 1)));
    const int axis = VectorOf(variance).maxAxis();
    const btScalar splitValue = VectorOf(means)[axis];
    // The larger centres keep their order as they move to the front, so their sum in the
    // child's order is added up on the way.
    Lanes larger = Splat(0);
    int split = start;
    for (int i = start; i < end; ++i) {
        if (c[i][axis] > splitValue) {
            larger = Plus(larger, LanesOf(c[i]));
            if (i != split) {
                std::swap(c[i], c[split]);
                moved(i);
                moved(split);
            }
            ++split;
        }
    }
    const int balanced = n / 3;
    summed = !(split <= start + balanced || split >= end - 1 - balanced);
    if (!summed) return start + (n >> 1);
    left = larger;
    return split;
}

struct BulletLeafOrder {
    std::vector<btVector3> leaf;
    std::vector<int> rank;
    int next = 0;

    // Orders [start, end), `sum` as BulletSplit takes it. A single leaf takes its place without a call.
    void Order(int start, int end, const Lanes* sum) {
        if (end - start == 1)
            rank[static_cast<std::size_t>(leaf[static_cast<std::size_t>(start)].w())] = next++;
        else
            Split(start, end, sum);
    }
    void Split(int start, int end, const Lanes* sum) {
        Lanes left = Splat(0);
        bool summed;
        const int split = BulletSplit(leaf.data(), start, end, sum, left, summed, [](int) {});
        Order(start, split, summed ? &left : nullptr);
        Order(split, end, nullptr);
    }
};

// Each triangle's leaf centre as Bullet's build works it out, its index in the fourth lane, and
// its leaf box when `boxes` is given.
void BulletLeafCentres(const CollisionMesh& mesh, const btVector3& aabbMin, const btVector3& aabbMax,
                       std::vector<btVector3>& leaves, std::vector<TriangleTree::QuantizedBox>* boxes) {
    const std::size_t count = mesh.triangleCount();
    leaves.resize(count);
    if (boxes) boxes->resize(count);
    if (count == 0) return;
    Quantizer quantized;
    quantized.setQuantizationValues(aabbMin, aabbMax);
    for (std::size_t t = 0; t < count; ++t) {
        Box box;
        for (int j = 0; j < 3; ++j) {
            const Vector3& v = mesh.vertices[mesh.indices[3 * t + static_cast<std::size_t>(j)]];
            box.Add(btVector3(v.x, v.y, v.z));
        }
        TriangleTree::QuantizedBox leafBox;
        btVector3& leaf = leaves[t];
        quantized.Leaf(box, leafBox, leaf);
        if (boxes) (*boxes)[t] = leafBox;
        leaf.setW(static_cast<btScalar>(t));
    }
}

}  // namespace

std::vector<int> TriangleTree::BulletOrder(const CollisionMesh& mesh, const btVector3& aabbMin,
                                           const btVector3& aabbMax, std::vector<QuantizedBox>* boxes) {
    BulletLeafOrder order;
    BulletLeafCentres(mesh, aabbMin, aabbMax, order.leaf, boxes);
    order.rank.resize(order.leaf.size());
    if (!order.leaf.empty()) order.Order(0, static_cast<int>(order.leaf.size()), nullptr);
    return std::move(order.rank);
}

TriangleTree::BulletPair::BulletPair(const CollisionMesh& mesh, const btVector3& aabbMin, const btVector3& aabbMax) {
    BulletLeafCentres(mesh, aabbMin, aabbMax, leaf_, nullptr);
    const auto count = static_cast<int>(leaf_.size());
    place_.resize(leaf_.size());
    for (int t = 0; t < count; ++t) place_[static_cast<std::size_t>(t)] = t;
    // Each split on a tie's path adds two parts: room for the paths of many ties.
    parts_.reserve(256);
    parts_.push_back(Part{btVector3(0, 0, 0), 0, count});
}

bool TriangleTree::BulletPair::Before(int a, int b) {
    if (a == b) return false;
    std::size_t p = 0;
    for (;;) {
        if (parts_[p].split < 0) {
            const Part part = parts_[p];
            const Lanes sum = LanesOf(part.sum);
            Lanes left = Splat(0);
            bool summed;
            const int split = BulletSplit(leaf_.data(), part.start, part.end, part.summed ? &sum : nullptr, left, summed,
                                          [this](int i) {
                                              place_[static_cast<std::size_t>(leaf_[static_cast<std::size_t>(i)].w())] = i;
                                          });
            parts_[p].split = split;
            parts_[p].halves = static_cast<int>(parts_.size());
            parts_.push_back(Part{VectorOf(left), part.start, split, -1, 0, summed});
            parts_.push_back(Part{btVector3(0, 0, 0), split, part.end});
        }
        const Part& part = parts_[p];
        const bool aFirst = place_[static_cast<std::size_t>(a)] < part.split;
        const bool bFirst = place_[static_cast<std::size_t>(b)] < part.split;
        if (aFirst != bFirst) return aFirst;
        p = static_cast<std::size_t>(part.halves + (aFirst ? 0 : 1));
    }
}

TriangleTree::TriangleTree(const CollisionMesh& mesh) {
    const std::size_t count = mesh.triangleCount();
    if (count == 0) return;
    Builder b;
    b.lo.resize(count);
    b.hi.resize(count);
    b.centre.resize(count);
    b.order.resize(count);
    triangles_.resize(count);
    for (std::size_t t = 0; t < count; ++t) {
        Triangle& tri = triangles_[t];
        btScalar edge = 0;
        btScalar reach = 0;
        for (int j = 0; j < 3; ++j) {
            const Vector3& v = mesh.vertices[mesh.indices[3 * t + static_cast<std::size_t>(j)]];
            tri.v[j] = btVector3(v.x, v.y, v.z);
            reach = std::max({reach, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
        }
        for (int j = 0; j < 3; ++j) edge = std::max(edge, (tri.v[j] - tri.v[(j + 1) % 3]).length());
        // As Bullet's ray test works them out for every ray, operation for operation.
        const btVector3 v10 = tri.v[1] - tri.v[0];
        const btVector3 v20 = tri.v[2] - tri.v[0];
        tri.normal = v10.cross(v20);
        tri.plane = tri.v[0].dot(tri.normal);
        tri.tolerance = tri.normal.length2();
        tri.tolerance *= btScalar(-0.0001);
        tri.index = static_cast<int>(t);
        // Room for the ray test's edge tolerance and for rounding in the walk's box tests.
        const btScalar margin = btScalar(1e-3) * edge + btScalar(1e-5) * (1 + reach);
        const btVector3 m(margin, margin, margin);
        Box box;
        for (const btVector3& v : tri.v) box.Add(v);
        b.lo[t] = box.lo - m;
        b.hi[t] = box.hi + m;
        b.centre[t] = (box.lo + box.hi) * btScalar(0.5);
        b.order[t] = static_cast<std::uint32_t>(t);
    }
    b.bin.resize(count);
    b.binary.reserve(2 * count);
    b.Build(0, static_cast<std::uint32_t>(count), b.SideOf(0, static_cast<std::uint32_t>(count)), 0);
    std::vector<Triangle> sorted(count);
    for (std::size_t i = 0; i < count; ++i) sorted[i] = triangles_[b.order[i]];
    triangles_ = std::move(sorted);
    nodes_.reserve(count / 2 + 1);
    b.Gather(0, nodes_);
}

[[gnu::always_inline]] inline TriangleTree::Met TriangleTree::RayTriangle(const Triangle& tri, const btVector3& from,
                                                                         const btVector3& to, btScalar best,
                                                                         bool anyHit, btScalar& fraction,
                                                                         bool& behind) {
    // Bullet's steps and rounding exactly (btTriangleRaycastCallback::processTriangle, no flags):
    // both ends' signed distances to the plane, the crossing, then the three edges.
    btScalar distA = tri.normal.dot(from);
    distA -= tri.plane;
    btScalar distB = tri.normal.dot(to);
    distB -= tri.plane;
    if (distA * distB >= btScalar(0.0)) return Met::No;  // both on one side
    const btScalar distance = distA / (distA - distB);
    const Met met = distance < best ? Met::Nearer : anyHit && distance == best ? Met::AsNear : Met::No;
    if (met == Met::No) return Met::No;
    btVector3 point;
    point.setInterpolate3(from, to, distance);
    const btVector3 v0p = tri.v[0] - point;
    const btVector3 v1p = tri.v[1] - point;
    if (!(v0p.cross(v1p).dot(tri.normal) >= tri.tolerance)) return Met::No;
    const btVector3 v2p = tri.v[2] - point;
    if (!(v1p.cross(v2p).dot(tri.normal) >= tri.tolerance)) return Met::No;
    if (!(v2p.cross(v0p).dot(tri.normal) >= tri.tolerance)) return Met::No;
    behind = distA <= btScalar(0.0);
    fraction = distance;
    return met;
}

void TriangleTree::AlongBox(const btVector3& from, const btVector3& to, const btVector3& lower, const btVector3& upper,
                            std::vector<int>& out) const {
    if (nodes_.empty()) return;
    const btVector3 d = to - from;
    const float o[3] = {from.x(), from.y(), from.z()};
    const float inv[3] = {Reciprocal(d.x()), Reciprocal(d.y()), Reciprocal(d.z())};
#if defined(__SSE2__)
    // Each axis's operands broadcast once, for every node.
    struct Axis {
        __m128 lower, upper, o, inv;
    };
    Axis axes[3];
    for (int k = 0; k < 3; ++k)
        axes[k] = Axis{_mm_set1_ps(lower[k]), _mm_set1_ps(upper[k]), _mm_set1_ps(o[k]), _mm_set1_ps(inv[k])};
    const __m128 missing = _mm_set1_ps(std::numeric_limits<float>::max());
    const auto slab = [](const float* lo, const float* hi, const Axis& axis, __m128& enter, __m128& leave) {
        const __m128 a = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_load_ps(lo), axis.lower), axis.o), axis.inv);
        const __m128 b = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_load_ps(hi), axis.upper), axis.o), axis.inv);
        enter = _mm_max_ps(_mm_min_ps(b, a), enter);
        leave = _mm_min_ps(_mm_max_ps(b, a), leave);
    };
#endif
    std::uint32_t stack[3 * kMaxDepth + 4];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        unsigned met = 0;
#if defined(__SSE2__)
        __m128 enter = _mm_setzero_ps();
        __m128 leave = _mm_set1_ps(1.0f);
        slab(n.lo[0], n.hi[0], axes[0], enter, leave);
        slab(n.lo[1], n.hi[1], axes[1], enter, leave);
        slab(n.lo[2], n.hi[2], axes[2], enter, leave);
        // A missing child's box lies at the largest float, beyond any real one.
        const __m128 real = _mm_cmpneq_ps(_mm_load_ps(n.lo[0]), missing);
        met = static_cast<unsigned>(_mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(enter, leave), real)));
#else
        for (int c = 0; c < 4; ++c) {
            if (n.lo[0][c] == std::numeric_limits<float>::max()) continue;
            float t0 = 0.0f, t1 = 1.0f;
            for (int k = 0; k < 3; ++k) {
                const float a = (n.lo[k][c] + lower[k] - o[k]) * inv[k];
                const float b = (n.hi[k][c] + upper[k] - o[k]) * inv[k];
                t0 = std::max(t0, std::min(a, b));
                t1 = std::min(t1, std::max(a, b));
            }
            if (t0 <= t1) met |= 1u << c;
        }
#endif
        for (; met != 0; met &= met - 1) {
            const int c = std::countr_zero(met);
            if (n.count[c] == 0) {
                stack[top++] = n.first[c];
                continue;
            }
            for (std::uint32_t i = n.first[c]; i < n.first[c] + n.count[c]; ++i) out.push_back(triangles_[i].index);
        }
    }
}

bool TriangleTree::Raycast(const btVector3& from, const btVector3& to, btScalar& fraction, btVector3& normal,
                           TieBreak& ties) const {
    if (nodes_.empty()) return false;
    const btVector3 d = to - from;
    // Missing children are out of reach of finite rays only. A value times zero is zero when finite
    // and NaN otherwise, so one sum checks them all.
    const btScalar zero = (from.x() * 0 + from.y() * 0 + from.z() * 0) + (d.x() * 0 + d.y() * 0 + d.z() * 0);
    if (zero != 0) return false;
    const float o[3] = {from.x(), from.y(), from.z()};
    const float inv[3] = {Reciprocal(d.x()), Reciprocal(d.y()), Reciprocal(d.z())};
#if defined(__SSE2__)
    const __m128 wideO0 = _mm_set1_ps(o[0]), wideO1 = _mm_set1_ps(o[1]), wideO2 = _mm_set1_ps(o[2]);
    const __m128 wideInv0 = _mm_set1_ps(inv[0]), wideInv1 = _mm_set1_ps(inv[1]), wideInv2 = _mm_set1_ps(inv[2]);
#endif

    // The closest hit so far: its fraction, its triangle and the side the ray comes from.
    btScalar best = 1;
    const Triangle* hit = nullptr;
    bool behind = false;
#if defined(__SSE2__)
    __m128 wideBest = _mm_set1_ps(best);
#endif
    struct Pending {
        std::uint32_t first;
        std::uint32_t count;
        float t;  // where the ray enters its box
    };
    // A node leaves at most three of its children waiting; its nearest passes through the top.
    Pending stack[3 * kMaxDepth + 4];
    int top = 0;
    Pending at{0, 0, 0.0f};
    for (;;) {
        if (at.count > 0) {
            for (std::uint32_t i = at.first; i < at.first + at.count; ++i) {
                const Triangle& tri = triangles_[i];
                btScalar at;
                bool side;
                const Met met = RayTriangle(tri, from, to, best, hit != nullptr, at, side);
                if (met == Met::No) continue;
                // Bullet keeps the first of equally near hits its walk meets.
                if (met == Met::AsNear && !ties.Before(tri.index, hit->index)) continue;
                best = at;
                behind = side;
                hit = &tri;
#if defined(__SSE2__)
                wideBest = _mm_set1_ps(best);
#endif
            }
        } else {
            // Where the ray enters each child's box, if it does before the closest hit so far.
            const Node& n = nodes_[at.first];
            alignas(16) float t0[4];
            unsigned metMask = 0;
#if defined(__SSE2__)
            __m128 enter = _mm_setzero_ps();
            __m128 leave = wideBest;
            Slab(n.lo[0], n.hi[0], wideO0, wideInv0, enter, leave);
            Slab(n.lo[1], n.hi[1], wideO1, wideInv1, enter, leave);
            Slab(n.lo[2], n.hi[2], wideO2, wideInv2, enter, leave);
            _mm_store_ps(t0, enter);
            metMask = static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(enter, leave)));
#else
            float t1[4];
            for (int c = 0; c < 4; ++c) {
                t0[c] = 0.0f;
                t1[c] = best;
            }
            for (int k = 0; k < 3; ++k)
                for (int c = 0; c < 4; ++c) {
                    const float a = (n.lo[k][c] - o[k]) * inv[k];
                    const float b = (n.hi[k][c] - o[k]) * inv[k];
                    t0[c] = std::max(t0[c], std::min(a, b));
                    t1[c] = std::min(t1[c], std::max(a, b));
                }
            for (int c = 0; c < 4; ++c)
                if (t0[c] <= t1[c]) metMask |= 1u << c;
#endif
            // The children met, nearest first: the nearest next, the others waiting. They go
            // straight onto the stack farthest first; of equally near ones the earlier child is
            // taken first.
            if (metMask != 0) {
                if ((metMask & (metMask - 1)) == 0) {  // most often just one
                    const int c = std::countr_zero(metMask);
                    at = Pending{n.first[c], n.count[c], t0[c]};
                    continue;
                }
                Pending* met = stack + top;
                int count = 0;
                for (; metMask != 0; metMask &= metMask - 1) {
                    const int c = std::countr_zero(metMask);
                    int i = count++;
                    for (; i > 0 && met[i - 1].t <= t0[c]; --i) met[i] = met[i - 1];
                    met[i] = Pending{n.first[c], n.count[c], t0[c]};
                }
                top += count - 1;
                at = stack[top];
                continue;
            }
        }
        for (;;) {
            if (top == 0) {
                fraction = best;
                if (hit == nullptr) return false;
                btVector3 n = hit->normal;
                n.normalize();
                normal = behind ? -n : n;
                return true;
            }
            at = stack[--top];
            if (at.t <= best) break;
        }
    }
}

}  // namespace engine::physics::detail
