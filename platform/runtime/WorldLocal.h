#pragma once

#include <concepts>
#include <optional>
#include <utility>

namespace engine {

class World;

namespace detail {

// Every live WorldLocal, linked through themselves: registering allocates nothing and works from
// static initialisation on.
class WorldLocalBase {
public:
    WorldLocalBase(const WorldLocalBase&) = delete;
    WorldLocalBase& operator=(const WorldLocalBase&) = delete;

protected:
    WorldLocalBase();
    ~WorldLocalBase();

private:
    friend class engine::World;
    // Puts every WorldLocal back to its initial value; run by the world when it is destroyed.
    static void ResetAll();
    virtual void Reset() = 0;

    WorldLocalBase* prev_ = nullptr;
    WorldLocalBase* next_ = nullptr;
};

}  // namespace detail

// A value that lives as long as the world: it starts at its initial value and returns to it when
// the world is destroyed, so the next world starts clean. For state that must be reachable
// without an object (static flags, global events) yet must not leak from one world into the next.
// Readable and writable outside a world too; the next world's destruction resets it as well.
// Main thread only. Access is direct: no lookup, no allocation.
//
//   static inline engine::WorldLocal<bool> IsInitialized{false};
//   if (!IsInitialized) IsInitialized = true;
//   static inline engine::WorldLocal<engine::Event<>> OnRaceStart;
//   OnRaceStart->Raise();
template <class T>
class WorldLocal final : detail::WorldLocalBase {
public:
    WorldLocal()
        requires std::default_initializable<T>
        : value_(std::in_place) {}
    explicit WorldLocal(T initial)
        requires std::copy_constructible<T>
        : initial_(std::move(initial)), value_(*initial_) {}

    T& get() { return *value_; }
    const T& get() const { return *value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    operator T&() { return *value_; }  // NOLINT: reads as the value it holds
    operator const T&() const { return *value_; }  // NOLINT

    template <class U>
        requires requires(T& target, U&& value) { target = std::forward<U>(value); }
    WorldLocal& operator=(U&& value) {
        *value_ = std::forward<U>(value);
        return *this;
    }

private:
    void Reset() override {
        if constexpr (std::copy_constructible<T>) {
            if (initial_) {
                value_.emplace(*initial_);
                return;
            }
        }
        if constexpr (std::default_initializable<T>) value_.emplace();
    }

    std::optional<T> initial_;  // empty: the default-constructed value
    std::optional<T> value_;
};

}  // namespace engine
