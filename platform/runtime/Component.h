#pragma once

#include <cstdint>

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeKey.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class StateHasher;
class Routine;
class RoutineHandle;

namespace detail {
// The object a component is being constructed for, so a component's constructor can already reach
// its object.
extern thread_local constinit GameObject* t_constructingOwner;
struct OwnerScope {
    explicit OwnerScope(GameObject* owner) : previous(t_constructingOwner) { t_constructingOwner = owner; }
    ~OwnerScope() { t_constructingOwner = previous; }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;
    GameObject* previous;
};
}  // namespace detail

// A component on a game object. Game components derive from it and override the hooks they need;
// the world calls them (see World.h for the order). Components are created with
// GameObject::AddComponent<T>() and owned by their object.
//
// Duplicating a live object copies each component with its copy constructor, or with its own
// CloneComponent() override. An object holding a component that cannot be copied (its class is
// not copyable, or declares `static constexpr bool Duplicable = false;`) is not duplicated: the
// duplicate is refused with an error, so a copy never silently lacks a component.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // Kept beside the object: an object's Transform is its first component, for its whole life.
    Transform& transform() const { return *transform_; }
    const std::string& name() const override;
    void SetName(std::string_view name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Setting the current value does nothing; otherwise enable/disable hooks follow at once.
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Short class name, used in messages.
    virtual std::string_view TypeName() const { return typeKey_.ShortName(); }
    TypeKey typeKey() const { return typeKey_; }

    // Lookups on this component's object (defined in GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Routines hosted by this component (defined with the routine scheduler).
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Adds this component's own state to the world state hash (default: nothing).
    virtual void HashState(StateHasher& hasher) const;
    // A new, unattached copy of this component for duplication; null when it cannot be copied.
    virtual std::unique_ptr<Component> CloneComponent() const;

protected:
    Component();
    Component(const Component& other);

    // Lifecycle hooks; see World.h for when each runs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Per-frame hooks, as bits of frameHooks_.
    enum FrameHook : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kEndOfFrame = 8, kAllFrameHooks = 15 };

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // gameObject_'s
    TypeKey typeKey_;
    Cloner cloner_ = nullptr;
    // The per-frame hooks the component's class overrides; the world's passes skip the others.
    std::uint8_t frameHooks_ = kAllFrameHooks;
    bool enabled_ = true;
    bool hooked_ = true;        // false for Transform: no lifecycle hooks
    bool awoken_ = false;       // Awake ran
    bool enabledState_ = false; // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyHookRan_ = false;
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneAs(const Component& source) {
    if constexpr (requires { requires !T::Duplicable; }) {
        return nullptr;
    } else if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        return nullptr;
    }
}

// True when T (or a base below Component) overrides CloneComponent; an override out of reach
// counts as one.
template <class T>
constexpr bool ClonesItself() {
    if constexpr (requires { &T::CloneComponent; }) {
        return !std::is_same_v<decltype(&T::CloneComponent), std::unique_ptr<Component> (Component::*)() const>;
    } else {
        return true;
    }
}

// The copier a component of type T keeps; null when its objects cannot be duplicated.
template <class T>
auto ClonerFor() -> std::unique_ptr<Component> (*)(const Component&) {
    if constexpr (ClonesItself<T>()) {
        return &CloneAs<T>;  // never called: the override copies
    } else if constexpr (requires { requires !T::Duplicable; }) {
        return nullptr;
    } else if constexpr (std::is_copy_constructible_v<T>) {
        return &CloneAs<T>;
    } else {
        return nullptr;
    }
}
}  // namespace detail

}  // namespace engine

#include "platform/runtime/GameObject.h"
