#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/ComponentCast.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/TypeKey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Created with GameObject::Create and owned by the world: the scene holds the roots, the parents
// their children.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new, active object at the local origin; without a parent, a root of the active scene (or
    // of the scene being built).
    static GameObject& Create(std::string_view name = "New Game Object", Transform* parent = nullptr);
    static GameObject& Create(std::string_view name, GameObject& parent);

    const std::string& name() const override { return name_; }
    void SetName(std::string_view name) override { name_ = std::string(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = std::string(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    // Adds a component of type T and returns it. On an active object Awake (and OnEnable) run
    // inside this call; on an inactive one they wait for the first activation.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // Components in the order added (the Transform first).
    std::size_t componentCount() const { return components_.size(); }
    Component& componentAt(std::size_t index) const { return *components_[index]; }
    // Changes whenever a component joins or leaves the object, to a value no object had before:
    // a stamp seen again means the same object with the same components.
    std::uint64_t componentsStamp() const { return componentsStamp_; }

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> bool HasComponent() const { return GetComponent<T>() != nullptr; }
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    // Self first, then descendants depth-first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Self first, then the nearest ancestor outward.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // This object and its descendants, depth-first (pre-order); inactive ones only when asked.
    void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const;
    // The same walk without a list; stops when the visitor returns false. Returns false if stopped.
    bool VisitSubtree(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const;
    GameObject* parentObject() const;

    // Active objects only. A name with "/" is a path that starts from a root ("a/b").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string_view name);
    void AttachComponent(std::unique_ptr<Component> component);

    // The per-frame hooks T overrides: a hook T inherits from Component unchanged is named as
    // Component's own member (one it overrides, at any level, is not, or cannot be named here).
    template <class T>
    static constexpr std::uint8_t FrameHooksOf() {
        using Hook = void (Component::*)();
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) hooks |= Component::kUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
            hooks |= Component::kFixedUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
            hooks |= Component::kLateUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnEndOfFrame), Hook>; })
            hooks |= Component::kEndOfFrame;
        return hooks;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingSync_ = false;   // created or extended inside a construction scope
    bool batchMark_ = false;     // scratch flag for world passes
    int sceneHandle_ = 0;        // roots only
    std::size_t worldIndex_ = 0; // slot in the world's object list
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsStamp_ = 0;
    void StampComponents();
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    std::unique_ptr<T> component;
    {
        detail::OwnerScope scope(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *component;
    Component& base = result;
    base.gameObject_ = this;
    base.transform_ = transform_;
    base.typeKey_ = TypeKey::Of<T>();
    base.cloner_ = detail::ClonerFor<T>();
    base.frameHooks_ = FrameHooksOf<T>();
    AttachComponent(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_base_of_v<Component, T>) {
        // Exact class first: no cast through the type system needed.
        const TypeKey key = TypeKey::Of<T>();
        for (const auto& c : components_) {
            if (c->typeKey_ == key) return static_cast<T*>(c.get());
            if (T* p = ComponentAs<T>(*c)) return p;
        }
        return nullptr;
    } else {
        for (const auto& c : components_)
            if (T* p = ComponentAs<T>(*c)) return p;
        return nullptr;
    }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (T* p = ComponentAs<T>(*c)) out.push_back(p);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(
        [&found](GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    VisitSubtree(
        [&out](GameObject& go) {
            go.GetComponents(out);
            return true;
        },
        includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->parentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* p = go->GetComponent<T>()) return p;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* go = this; go; go = go->parentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        go->GetComponents(out);
    }
    return out;
}

// Component forwarding.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> bool Component::TryGetComponent(T*& out) const { return gameObject_->TryGetComponent(out); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_->GetComponentsInParent<T>(includeInactive);
}

namespace detail {
// Visits every component in search order; stops when the visitor returns false.
void VisitComponents(const std::function<bool(Component&)>& visitor, bool includeInactive);
Component* FindCopyOf(const Component& original, GameObject& copyRoot, const GameObject& originalRoot);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::VisitComponents(
        [&found](Component& c) {
            found = ComponentAs<T>(c);
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitComponents(
        [&out](Component& c) {
            if (T* p = ComponentAs<T>(c)) out.push_back(p);
            return true;
        },
        includeInactive);
    return out;
}

template <class T>
T* Object::Instantiate(const Template& original, Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T>
T* Object::Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    GameObject* copy = Instantiate(original, position, rotation, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(T& original, Transform* parent) {
    GameObject* copy = Instantiate(original.gameObject(), parent);
    if (!copy) return nullptr;
    return dynamic_cast<T*>(detail::FindCopyOf(original, *copy, original.gameObject()));
}

}  // namespace engine

#include "platform/runtime/Transform.h"
