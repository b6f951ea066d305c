#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

class Transform;

// Told when the world pose of the transform it watches may have changed (a local position,
// rotation or scale of it or of an ancestor, or the parent of either) or its object's layer did.
// A cache of many objects' poses keeps one per object and re-reads only those it was told of.
// OnWatchedChanged must not add or remove watches.
class TransformWatch {
public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    // The watched transform; null when not watching (or once it is destroyed).
    Transform* watched() const { return watched_; }

protected:
    ~TransformWatch() = default;  // the owner removes it from its transform first
    virtual void OnWatchedChanged() = 0;

private:
    friend class Transform;
    Transform* watched_ = nullptr;
    TransformWatch* next_ = nullptr;
};

// Position, rotation and scale of an object, and its place in the hierarchy. Left-handed, Y up,
// Z forward; Euler angles in degrees, applied Z, then X, then Y, read back in [0, 360).
class Transform final : public Component {
public:
    ~Transform() override;

    // Local state.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { StoreLocalPosition(p); }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { StoreLocalRotation(Quat::Normalize(q)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (s == localScale_) return;
        NoteLocalChange();
        localScale_ = s;
        if (watchedBelow_) NotifyWatches(true);
    }
    // The local pose is exactly the identity, positive zeros only: composing a pose with it
    // changes no bit where Bits::NonzeroFinite holds, so pose maths may skip it.
    bool hasIdentityLocalPose() const {
        return Bits::Same(localPosition_, Vec::zero) && Bits::Same(localRotation_, Quat::identity) &&
               Bits::Same(localScale_, Vec::one);
    }
    // This transform and every ancestor have the identity local pose (as hasIdentityLocalPose),
    // as read up the chain and kept until a transform on a chain read so changes or a parent
    // changes: the racers' parts sit under holders that never move, and every pose read would test
    // them level by level. True only where it holds; a chain that comes back to the identity reads
    // false until the next renewal, so a false answer asks for the level-by-level test.
    bool hasIdentityPosesUpKept() const {
        if (identityStamp_ != s_identityEpoch) ReadIdentityUp();
        return identityUp_;
    }
    Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { StoreLocalRotation(Quat::Euler(e)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetLocalPosition(p);
        SetLocalRotation(q);
    }

    // World state.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // Product of the scales up the hierarchy (rotation skew ignored).
    Vector3 lossyScale() const;

    // Axes.
    Vector3 forward() const { return rotation() * Vec::forward; }
    Vector3 up() const { return rotation() * Vec::up; }
    Vector3 right() const { return rotation() * Vec::right; }
    void SetForward(const Vector3& v) { SetRotation(Quat::LookRotation(v)); }
    void SetUp(const Vector3& v) { SetRotation(Quat::FromToRotation(Vec::up, v)); }
    void SetRight(const Vector3& v) { SetRotation(Quat::FromToRotation(Vec::right, v)); }

    // Conversions.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Motion.
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float degrees, Space relativeTo);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Nothing happens when the target is at this position.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vec::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec::up) { LookAt(target.position(), worldUp); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default; otherwise the local values stay. Null detaches to a root
    // of the object's scene. Parenting under oneself or a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(Transform& parent, bool worldPositionStays = true) { SetParent(&parent, worldPositionStays); }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // A direct child by name, or a path of names ("a/b"); inactive children count.
    Transform* Find(std::string_view path) const;
    // True for itself and every descendant of `parent`.
    bool IsChildOf(const Transform& parent) const;
    // Descendants depth-first (pre-order), not including this transform.
    std::vector<Transform*> GetDescendants(bool includeInactive = false) const;
    void GetDescendants(std::vector<Transform*>& out, bool includeInactive = false) const;

    // Grows whenever any transform's local position, rotation or scale or its parent changes (in
    // every world), so caches of world poses can tell at once that nothing moved.
    static std::uint64_t changeCount() { return s_changeCount; }

    // Starts or stops telling `watch` of changes to this transform (see TransformWatch). A watch
    // watches one transform at a time; a transform may have many.
    void AddWatch(TransformWatch& watch);
    void RemoveWatch(TransformWatch& watch);

    std::string_view TypeName() const override { return "Transform"; }
    void HashState(StateHasher& hasher) const override;

private:
    friend class GameObject;
    friend class World;
    Transform();
    void StoreLocalPosition(const Vector3& p) {
        if (p == localPosition_) return;
        NoteLocalChange();
        localPosition_ = p;
        if (watchedBelow_) NotifyWatches(true);
    }
    void StoreLocalRotation(const Quaternion& q) {
        if (q == localRotation_) return;
        NoteLocalChange();
        localRotation_ = q;
        if (watchedBelow_) NotifyWatches(true);
    }
    // Before a local value changes. A chain reading found identity may pass through this
    // transform: every reading is then forgotten (a chain is read up to its root, so a reading
    // below this transform holds only while this transform's own does).
    void NoteLocalChange() {
        ++s_changeCount;
        if (identityUp_ && identityStamp_ == s_identityEpoch) ++s_identityEpoch;
    }
    // The parent of a transform changed: every chain reading is forgotten.
    static void NoteParentChange() {
        ++s_changeCount;
        ++s_identityEpoch;
    }
    void ReadIdentityUp() const;
    // A point in the parent's space in this transform's, given the inverse of the local rotation.
    Vector3 FromParentSpace(const Vector3& inParent, const Quaternion& undoLocalRotation) const;
    // Tells the watches of this transform, and with `subtree` those below it.
    void NotifyWatches(bool subtree);
    // The watches at or below this transform move with it to another parent.
    void LinkWatchesUp(bool link);

    // The runtime runs on one thread.
    inline static std::uint64_t s_changeCount = 0;
    // Renews the chain readings; never 0, the stamp of a transform not read yet.
    inline static std::uint64_t s_identityEpoch = 1;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = Quat::identity;
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    TransformWatch* watches_ = nullptr;
    // Watches on this transform and its descendants: changes walk down only where there are some.
    std::uint32_t watchedBelow_ = 0;
    // hasIdentityPosesUpKept's reading, good while identityStamp_ is s_identityEpoch.
    mutable bool identityUp_ = false;
    mutable std::uint64_t identityStamp_ = 0;
};

}  // namespace engine
