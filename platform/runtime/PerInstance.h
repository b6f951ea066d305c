#pragma once

namespace engine {

// A member that belongs to one component instance only, such as a routine handle or a
// subscription: a copy of the component (a duplicated object) starts with a default value, and
// assigning one component to another leaves the target's value as it is.
template <class T>
struct PerInstance {
    T value{};

    PerInstance() = default;
    PerInstance(const PerInstance&) {}
    PerInstance& operator=(const PerInstance&) { return *this; }
};

}  // namespace engine
