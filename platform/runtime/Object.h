#pragma once

#include "platform/runtime/Math.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Template;
class Transform;
class World;
template <class T> class Ref;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is removed.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in the scene: game objects and components. Objects are owned by
// the world; game code keeps Ref<T> to them and never frees them by hand.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const = 0;
    virtual void SetName(std::string_view name) = 0;
    // Unique per run, rising in creation order.
    int GetInstanceID() const { return instanceId_; }
    // False once the object has been removed (end-of-frame destruction, scene unload, teardown).
    bool IsAlive() const { return !dead_; }
    // True from a Destroy request until removal.
    bool IsDestroyRequested() const { return destroyAt_ != kNoDestroy || dead_; }
    std::shared_ptr<const detail::Liveness> Liveness() const;

    // Destruction takes effect at the end of the frame, or at the end of the frame in which `delay`
    // seconds of scaled time have run out. A null object, or one already gone, is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    static void Destroy(Object& object, float delay = 0.0f) { Destroy(&object, delay); }
    template <class T>
    static void Destroy(const Ref<T>& ref, float delay = 0.0f) {
        if (T* p = ref.get()) Destroy(p, delay);
    }
    // Moves the object's root into the kept-objects scene, which no scene load unloads.
    static void DontDestroyOnLoad(Object& object);

    // Builds a template. Without a parent the copy is a root of the active scene; with a pose, the
    // pose is the copy's world position and rotation. Hooks of active components run in the call.
    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Duplicates a live object and its subtree: component state is copied, and Refs that pointed
    // into the copied tree point to the copies.
    static GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    // Typed forms: the component of type T on the copy's root (from a template) or the copy of the
    // given component (from a live one).
    template <class T>
    static T* Instantiate(const Template& original, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(T& original, Transform* parent = nullptr);

    // Scene queries in search order (scenes in load order, kept-objects scene last; roots in
    // creation order, each tree depth-first; components in the order added). Derived types and
    // interfaces count. Defined in GameObject.h.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();
    // A copy is a new object: new id, new liveness, nothing of the original's life state.
    Object(const Object& other);

private:
    friend class World;
    static constexpr double kNoDestroy = std::numeric_limits<double>::infinity();

    int instanceId_;
    bool dead_ = false;
    bool dying_ = false;  // removal hooks are running
    double destroyAt_ = kNoDestroy;
    mutable std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
