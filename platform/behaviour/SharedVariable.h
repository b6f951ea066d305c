#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/ComponentCast.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <string>
#include <variant>

namespace engine::behaviour {

// A named value shared by the tasks of one tree: a plain value, or a handle to a component or a
// game object (which reads as empty once its target is destroyed).
class SharedVariable {
public:
    using Value = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Ref<Component>,
                               Ref<GameObject>>;

    SharedVariable() = default;
    SharedVariable(std::string name, Value value) : name_(std::move(name)), value_(std::move(value)) {}

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    void SetValue(Value value) { value_ = std::move(value); }

    // The held value as T, or `fallback` when it holds another kind.
    template <class T>
    T Get(T fallback = T{}) const {
        if (const T* p = std::get_if<T>(&value_)) return *p;
        return fallback;
    }
    // The held component viewed as T; null when it holds none, a dead one, or one of another type.
    template <class T = Component>
    T* GetComponent() const {
        const auto* ref = std::get_if<Ref<Component>>(&value_);
        Component* component = ref ? ref->get() : nullptr;
        return component ? ComponentAs<T>(*component) : nullptr;
    }
    GameObject* GetGameObject() const {
        const auto* ref = std::get_if<Ref<GameObject>>(&value_);
        return ref ? ref->get() : nullptr;
    }
    bool HoldsComponent() const { return std::holds_alternative<Ref<Component>>(value_); }

private:
    std::string name_;
    Value value_;
};

}  // namespace engine::behaviour
