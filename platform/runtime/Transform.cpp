#include "platform/runtime/Transform.h"

#include "platform/runtime/StateHasher.h"
#include "platform/runtime/World.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
// Every part finite and none a negative zero. Composed with the identity rotation or its inverse
// (and a zero offset, a unit scale) such a value comes back bit for bit: the identity's zero terms
// add only signed zeros, which leave a nonzero part as it is and a positive zero positive. Wider
// than Bits::NonzeroFinite: a racer on a straight course has zero parts in its pose. Pose reads ask
// it all the time: the parts are tested at once where there are lanes.
#if defined(__SSE2__)
[[gnu::always_inline]] inline __m128i VectorLanes(const Vector3& v) {
    // The fourth lane a positive zero: finite, not negative, and equal to itself.
    const __m128i xy = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&v.x));
    return _mm_unpacklo_epi64(xy, _mm_cvtsi32_si128(std::bit_cast<int>(v.z)));
}
[[gnu::always_inline]] inline __m128i QuaternionLanes(const Quaternion& q) {
    static_assert(sizeof(Quaternion) == 4 * sizeof(float));
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&q));
}
[[gnu::always_inline]] inline __m128i NotFiniteLanes(__m128i bits) {
    const __m128i exponent = _mm_set1_epi32(0x7f800000);
    return _mm_cmpeq_epi32(_mm_and_si128(bits, exponent), exponent);
}
[[gnu::always_inline]] inline bool FiniteNoNegativeZeroLanes(__m128i bits) {
    const __m128i negativeZero = _mm_cmpeq_epi32(bits, _mm_set1_epi32(static_cast<int>(0x80000000u)));
    return _mm_movemask_epi8(_mm_or_si128(negativeZero, NotFiniteLanes(bits))) == 0;
}
[[gnu::always_inline]] inline bool FiniteNoNegativeZero(const Vector3& v) {
    return FiniteNoNegativeZeroLanes(VectorLanes(v));
}
[[gnu::always_inline]] inline bool FiniteNoNegativeZero(const Quaternion& q) {
    return FiniteNoNegativeZeroLanes(QuaternionLanes(q));
}
// A finite point through a level of identity pose comes out as the composition gives it, where a
// negative zero part turns positive (the zero offset is added last) and every other part is kept.
[[gnu::always_inline]] inline bool FiniteVector(const Vector3& v) {
    return _mm_movemask_epi8(NotFiniteLanes(VectorLanes(v))) == 0;
}
[[gnu::always_inline]] inline bool Finite(const Quaternion& q) {
    return _mm_movemask_epi8(NotFiniteLanes(QuaternionLanes(q))) == 0;
}
// position == p && rotation == q, every part compared at once (as ==: zeros of either sign are
// equal, a NaN equals nothing).
[[gnu::always_inline]] inline bool EqualPose(const Vector3& position, const Quaternion& rotation, const Vector3& p,
                                             const Quaternion& q) {
    const __m128 positions =
        _mm_cmpeq_ps(_mm_castsi128_ps(VectorLanes(position)), _mm_castsi128_ps(VectorLanes(p)));
    const __m128 rotations =
        _mm_cmpeq_ps(_mm_castsi128_ps(QuaternionLanes(rotation)), _mm_castsi128_ps(QuaternionLanes(q)));
    return _mm_movemask_ps(_mm_and_ps(positions, rotations)) == 0xf;
}
#else
bool FiniteNoNegativeZero(float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    return bits != 0x80000000u && (bits & 0x7f800000u) != 0x7f800000u;
}
bool FiniteNoNegativeZero(const Vector3& v) {
    return FiniteNoNegativeZero(v.x) && FiniteNoNegativeZero(v.y) && FiniteNoNegativeZero(v.z);
}
bool FiniteNoNegativeZero(const Quaternion& q) {
    return FiniteNoNegativeZero(q.x) && FiniteNoNegativeZero(q.y) && FiniteNoNegativeZero(q.z) &&
           FiniteNoNegativeZero(q.w);
}
bool FiniteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool EqualPose(const Vector3& position, const Quaternion& rotation, const Vector3& p, const Quaternion& q) {
    return position == p && rotation == q;
}
#endif

// `t` and every ancestor have exactly the identity local pose, tested level by level.
bool IdentityPosesUpWalked(const Transform* t) {
    for (; t; t = t->parent())
        if (!t->hasIdentityLocalPose()) return false;
    return true;
}
// `t` and every ancestor have exactly the identity local rotation: `t`'s world rotation is then
// the identity itself (each level normalises identity times identity, which is the identity).
bool IdentityRotationsUp(const Transform* t) {
    for (; t; t = t->parent())
        if (!Bits::Same(t->localRotation(), Quat::identity)) return false;
    return true;
}
}  // namespace

void Transform::ReadIdentityUp() const {
    identityUp_ = hasIdentityLocalPose() && (!parent_ || parent_->hasIdentityPosesUpKept());
    identityStamp_ = s_identityEpoch;
}

namespace {
// `t` and every ancestor have exactly the identity local pose: pose maths may skip the whole
// chain where FiniteNoNegativeZero holds. The racers' objects sit under unmoved holders.
bool IdentityPosesUp(const Transform* t) { return t->hasIdentityPosesUpKept() || IdentityPosesUpWalked(t); }
// As IdentityRotationsUp, from the kept reading where it says identity (inline: every rotation read asks).
[[gnu::always_inline]] inline bool IdentityRotationsUpKept(const Transform* t) {
    return t->hasIdentityPosesUpKept() || IdentityRotationsUp(t);
}
}  // namespace

Transform::Transform() = default;

Transform::~Transform() {
    // Watches still here read as watching nothing; their owners' later removal is a no-op.
    for (TransformWatch* w = watches_; w;) {
        TransformWatch* next = w->next_;
        w->watched_ = nullptr;
        w->next_ = nullptr;
        w = next;
    }
}

void Transform::AddWatch(TransformWatch& watch) {
    if (watch.watched_) watch.watched_->RemoveWatch(watch);
    watch.watched_ = this;
    watch.next_ = watches_;
    watches_ = &watch;
    for (Transform* t = this; t; t = t->parent_) ++t->watchedBelow_;
}

void Transform::RemoveWatch(TransformWatch& watch) {
    if (watch.watched_ != this) return;
    for (TransformWatch** link = &watches_; *link; link = &(*link)->next_) {
        if (*link != &watch) continue;
        *link = watch.next_;
        break;
    }
    watch.watched_ = nullptr;
    watch.next_ = nullptr;
    for (Transform* t = this; t; t = t->parent_) --t->watchedBelow_;
}

void Transform::NotifyWatches(bool subtree) {
    // What the children's subtrees hold of the count: the walk stops after the last watched child.
    std::uint32_t below = watchedBelow_;
    for (TransformWatch* w = watches_; w; w = w->next_) {
        w->OnWatchedChanged();
        --below;
    }
    if (!subtree) return;
    for (auto it = children_.begin(); below != 0 && it != children_.end(); ++it) {
        Transform* child = *it;
        if (!child->watchedBelow_) continue;
        below -= child->watchedBelow_;
        child->NotifyWatches(true);
    }
}

void Transform::LinkWatchesUp(bool link) {
    if (!watchedBelow_) return;
    for (Transform* t = parent_; t; t = t->parent_) {
        if (link)
            t->watchedBelow_ += watchedBelow_;
        else
            t->watchedBelow_ -= watchedBelow_;
    }
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The first level of TransformPoint's walk, inline: most objects sit right under unmoved holders.
    if (parent_->hasIdentityPosesUpKept() && FiniteVector(localPosition_)) return localPosition_ + Vec::zero;
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(const Vector3& p) { StoreLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    // Under a chain of identities the rotation above is the identity itself: no call up for the
    // usual shallow chain.
    if (IdentityRotationsUpKept(parent_))
        return Quat::Normalize(FiniteNoNegativeZero(localRotation_) ? localRotation_ : Quat::identity * localRotation_);
    // A root's rotation is its local one.
    const Quaternion above = parent_->parent_ ? parent_->rotation() : parent_->localRotation_;
    if (Bits::Same(above, Quat::identity) && FiniteNoNegativeZero(localRotation_)) return Quat::Normalize(localRotation_);
    return Quat::Normalize(above * localRotation_);
}

void Transform::SetRotation(const Quaternion& q) {
    // Under a chain of identities there is nothing to undo (as in SetPositionAndRotation).
    const bool undo = parent_ && !(IdentityRotationsUpKept(parent_) && FiniteNoNegativeZero(q));
    StoreLocalRotation(Quat::Normalize(undo ? glm::inverse(parent_->rotation()) * q : q));
}

namespace {
// Transform::FromParentSpace of a level with this local position and scale.
Vector3 FromParentSpaceOf(const Vector3& inParent, const Quaternion& undoLocalRotation, const Vector3& localPosition,
                          const Vector3& localScale) {
    return SafeDivide(undoLocalRotation * (inParent - localPosition), localScale);
}
struct LocalPose {
    Vector3 position;
    Quaternion rotation;
};
// The local pose under a moved `parent` of the world pose (p, q), before the rotation is normalised.
// Out of line, so the usual pose set (under unmoved ancestors) keeps no registers for it.
[[gnu::noinline]] LocalPose UndoParent(const Transform& parent, const Vector3& p, const Quaternion& q) {
    if (parent.parent()) return {parent.InverseTransformPoint(p), glm::inverse(parent.rotation()) * q};
    // Under a root the point and the rotation undo the same rotation: invert it once.
    const Quaternion undo = glm::inverse(parent.localRotation());
    return {FromParentSpaceOf(p, undo, parent.localPosition(), parent.localScale()), undo * q};
}
}  // namespace

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // As SetPosition then SetRotation, with one word to the watches. Nothing to undo for a root or
    // under unmoved ancestors.
    const bool undo = parent_ && !(IdentityPosesUp(parent_) && FiniteNoNegativeZero(p) && FiniteNoNegativeZero(q));
    const LocalPose local = undo ? UndoParent(*parent_, p, q) : LocalPose{p, q};
    const Quaternion rotation = Quat::Normalize(local.rotation);
    if (EqualPose(local.position, rotation, localPosition_, localRotation_)) return;
    NoteLocalChange();
    localPosition_ = local.position;
    localRotation_ = rotation;
    if (watchedBelow_) NotifyWatches(true);
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Mat::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 point = p;
    for (const Transform* t = this; t; t = t->parent_) {
        // Through identities a finite point only loses the signs of its zeros, once.
        if (t->hasIdentityPosesUpKept() && FiniteVector(point)) return point + Vec::zero;
        if (t->hasIdentityLocalPose() && FiniteVector(point))
            point = point + Vec::zero;
        else if (Bits::Same(point, Vec::zero) && Bits::Same(t->localScale_, Vec::one) && Finite(t->localRotation_))
            // A point at the origin (a part placed on its parent): turned by a finite rotation,
            // its positive zeros gain terms that are zeros of either sign and stay positive zeros,
            // so only the offset is added.
            point = t->localPosition_ + Vec::zero;
        else
            point = t->localPosition_ + t->localRotation_ * (t->localScale_ * point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    if (hasIdentityLocalPose() && FiniteNoNegativeZero(inParent)) return inParent;
    return FromParentSpace(inParent, glm::inverse(localRotation_));
}

Vector3 Transform::FromParentSpace(const Vector3& inParent, const Quaternion& undoLocalRotation) const {
    return FromParentSpaceOf(inParent, undoLocalRotation, localPosition_, localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    const Vector3 inParent = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return SafeDivide(glm::inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quat::Euler(eulers);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion q = Quat::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quat::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    if (Vec::SqrMagnitude(direction) < 1e-12f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    World* world = World::Current();
    if (!world) return;
    // Before as well as after: hooks run inside may query poses.
    ++s_changeCount;
    world->Reparent(*this, parent, worldPositionStays);
    NoteParentChange();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

namespace {
std::vector<GameObject*>* SiblingList(Transform& t, std::vector<Transform*>*& transforms) {
    transforms = nullptr;
    if (t.parent()) {
        transforms = const_cast<std::vector<Transform*>*>(&t.parent()->children());
        return nullptr;
    }
    World* world = World::Current();
    if (!world) return nullptr;
    auto* scene = const_cast<World::SceneData*>(world->FindScene(t.gameObject().scene().handle()));
    return scene ? &scene->roots : nullptr;
}

template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), item);
}
}  // namespace

int Transform::GetSiblingIndex() const {
    auto& self = const_cast<Transform&>(*this);
    std::vector<Transform*>* transforms = nullptr;
    std::vector<GameObject*>* roots = SiblingList(self, transforms);
    if (transforms) {
        auto it = std::find(transforms->begin(), transforms->end(), this);
        return static_cast<int>(it - transforms->begin());
    }
    if (roots) {
        auto it = std::find(roots->begin(), roots->end(), &gameObject());
        return static_cast<int>(it - roots->begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* transforms = nullptr;
    std::vector<GameObject*>* roots = SiblingList(*this, transforms);
    if (transforms)
        MoveTo(*transforms, this, index);
    else if (roots)
        MoveTo(*roots, &gameObject(), index);
    if (World* world = World::Current()) world->OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::DetachChildren() {
    const std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &parent) return true;
    return false;
}

std::vector<Transform*> Transform::GetDescendants(bool includeInactive) const {
    std::vector<Transform*> out;
    GetDescendants(out, includeInactive);
    return out;
}

void Transform::GetDescendants(std::vector<Transform*>& out, bool includeInactive) const {
    for (Transform* child : children_) {
        if (!includeInactive && !child->gameObject().activeInHierarchy()) continue;
        out.push_back(child);
        child->GetDescendants(out, includeInactive);
    }
}

void Transform::HashState(StateHasher& hasher) const {
    hasher.Add(localPosition_);
    hasher.Add(localRotation_);
    hasher.Add(localScale_);
    hasher.AddInt(static_cast<std::int64_t>(children_.size()));
}

}  // namespace engine
