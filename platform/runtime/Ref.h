#pragma once

#include "platform/runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

namespace detail {

class RefBase;

// Set while a live object is being duplicated: Refs copied meanwhile are noted so they can be
// pointed at the copies once every copy exists.
struct RefCloneContext {
    virtual void Note(RefBase* ref) = 0;
    virtual void Forget(RefBase* ref) = 0;

protected:
    ~RefCloneContext() = default;
};
// Constant-initialised, so reading it needs no call to a thread-local init function.
extern thread_local constinit RefCloneContext* t_refCloneContext;

class RefBase {
public:
    // Points this ref at `copy` when it points at `original` (same complete type).
    void Retarget(const Object* original, Object* copy);
    Object* targetObject() const { return (life_ && life_->alive) ? object_ : nullptr; }

protected:
    RefBase() = default;
    RefBase(Object* object, void* typed) : object_(object), typed_(typed) {
        if (object_) life_ = object_->Liveness();
    }
    RefBase(const RefBase& o) : life_(o.life_), object_(o.object_), typed_(o.typed_) { NoteCopy(); }
    RefBase(RefBase&& o) noexcept : life_(std::move(o.life_)), object_(o.object_), typed_(o.typed_) {
        o.object_ = nullptr;
        o.typed_ = nullptr;
        NoteCopy();
    }
    RefBase& operator=(const RefBase& o) {
        life_ = o.life_;
        object_ = o.object_;
        typed_ = o.typed_;
        NoteCopy();
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        life_ = std::move(o.life_);
        object_ = o.object_;
        typed_ = o.typed_;
        o.object_ = nullptr;
        o.typed_ = nullptr;
        NoteCopy();
        return *this;
    }
    ~RefBase() {
        if (t_refCloneContext) t_refCloneContext->Forget(this);
    }

    void* typedIfAlive() const { return (life_ && life_->alive) ? typed_ : nullptr; }
    void Reset() {
        life_.reset();
        object_ = nullptr;
        typed_ = nullptr;
    }

private:
    void NoteCopy() {
        // The target first: an empty ref's copy or move reads no thread-local.
        if (object_ && t_refCloneContext) t_refCloneContext->Note(this);
    }

    std::shared_ptr<const Liveness> life_;
    Object* object_ = nullptr;
    void* typed_ = nullptr;
};

template <class T>
Object* AsObject(T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(p));
    else
        return const_cast<Object*>(dynamic_cast<const Object*>(p));
}

}  // namespace detail

// Weak handle to an object or component (or an interface one implements). Tests true while the
// target is alive; a dead ref reads as null and equals an empty one. Refs compare by identity.
template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : RefBase(detail::AsObject(p), const_cast<void*>(static_cast<const void*>(p))) {}  // NOLINT
    Ref(T& p) : Ref(&p) {}  // NOLINT
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return static_cast<T*>(typedIfAlive()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { Reset(); }

    // Cast to another type the target implements; empty when it does not.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace engine
