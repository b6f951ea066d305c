#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/runtime/Object.h"

namespace engine {

namespace detail {

class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
    virtual bool Holds(std::uint64_t id) const = 0;
};

// Owner liveness for handlers added with Add(owner, method). An owner that is (or, for a
// polymorphic interface, turns out to be) an engine Object is dead once that object has been
// destroyed; any other owner is never considered dead.
template <class T>
struct HandlerOwnerLiveness {
    explicit HandlerOwnerLiveness(const T* owner) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<const Object*>(owner);
        } else if constexpr (std::is_polymorphic_v<T>) {
            object = dynamic_cast<const Object*>(owner);
        }
        if (object) life = object->Liveness();
    }
    bool Alive() const { return !life || life->alive; }
    std::shared_ptr<const Liveness> life;
};

// The address of the whole object behind `object`: an object reached through two of its bases
// has two base addresses but one most-derived address.
template <class T>
const void* MostDerivedAddress(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(object);
    } else {
        return static_cast<const void*>(object);
    }
}

}  // namespace detail

// Removes its event entry when reset or destroyed. Safe when the event has gone first.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto state = state_.lock()) state->Unsubscribe(id_);
        state_.reset();
        id_ = 0;
    }

    // True while the entry is still in its event.
    bool Active() const {
        auto state = state_.lock();
        return state && state->Holds(id_);
    }
    explicit operator bool() const { return Active(); }

private:
    template <class...>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::EventStateBase> state_;
    std::uint64_t id_ = 0;
};

// Multicast callback list. Handlers run in the order added. Add/Remove identify a handler by its
// (object, method) pair: the object by its whole-object address, whichever base it is named
// through, and the method as the member pointer named. The same pair may be added several times
// and Remove takes out the last matching entry. A raise runs over the list as it was when the
// raise began: handlers added or removed meanwhile take effect from the next raise. Two
// exceptions keep dead code from running: a handler whose engine object was destroyed is skipped
// and dropped, and a Subscription that is reset or destroyed stops its entry at once (its lambda
// may capture state that is going away).
// Nothing is caught: a throwing handler ends the raise and the error reaches the raiser.
// A copy of an event starts with no handlers; handlers belong to the instance they were added to.
// Main thread only.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        if (state_) state_->orphaned = true;
    }

    template <class T, class M>
    void Add(T* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>, "Add takes an object and a member function");
        static_assert(std::is_invocable_v<M, T*, std::add_lvalue_reference_t<Args>...>,
                      "the method cannot take this event's arguments");
        if (!object || !method) return;
        State& state = EnsureState();
        auto node = std::make_unique<MethodNode<T, M>>(object, method);
        node->id = ++state.lastId;
        state.nodes.push_back(std::move(node));
    }

    template <class T, class M>
    void Remove(T* object, M method) {
        static_assert(std::is_member_function_pointer_v<M>, "Remove takes an object and a member function");
        if (!state_ || !object) return;
        auto& nodes = state_->nodes;
        for (std::size_t i = nodes.size(); i-- > 0;) {
            if (nodes[i]->Matches(detail::MostDerivedAddress(object), typeid(M), &method)) {
                state_->Take(i, false);
                return;
            }
        }
    }

    // Adds a lambda or free function; the returned Subscription owns the entry.
    template <class F>
    [[nodiscard]] Subscription Subscribe(F&& fn) {
        static_assert(std::is_invocable_v<std::decay_t<F>&, std::add_lvalue_reference_t<Args>...>,
                      "the callable cannot take this event's arguments");
        State& state = EnsureState();
        auto node = std::make_unique<FnNode<std::decay_t<F>>>(std::forward<F>(fn));
        const std::uint64_t id = ++state.lastId;
        node->id = id;
        state.nodes.push_back(std::move(node));
        return Subscription(std::weak_ptr<detail::EventStateBase>(state_), id);
    }

    void Clear() {
        if (!state_) return;
        while (!state_->nodes.empty()) state_->Take(state_->nodes.size() - 1, false);
    }

    void Raise(Args... args) {
        if (!state_ || state_->nodes.empty()) return;
        const std::shared_ptr<State> keep = state_;  // a handler may destroy the event itself
        State& state = *keep;
        if (state.nodes.size() == 1) {
            // One handler is its own snapshot: a node taken out during the raise stays in the
            // graveyard until the raise ends.
            Node* node = state.nodes.front().get();
            RaiseScope scope(state);
            Run(state, node, args...);
            return;
        }
        // The outermost raise reuses the event's buffer; a nested raise of the same event copies.
        std::vector<Node*> nested;
        std::vector<Node*>& snapshot = state.depth == 0 ? state.snapshot : nested;
        snapshot.clear();
        for (const auto& node : state.nodes) snapshot.push_back(node.get());
        RaiseScope scope(state);
        for (Node* node : snapshot) {
            if (!Run(state, node, args...)) return;
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    std::size_t Count() const { return state_ ? state_->nodes.size() : 0; }
    bool empty() const { return Count() == 0; }

private:
    struct Node {
        virtual ~Node() = default;
        virtual void Call(std::add_lvalue_reference_t<Args>... args) = 0;
        virtual bool Alive() const { return true; }
        virtual bool Matches(const void*, const std::type_info&, const void*) const { return false; }
        std::uint64_t id = 0;
        bool killed = false;  // never runs again, not even in a raise already under way
    };

    template <class T, class M>
    struct MethodNode final : Node {
        MethodNode(T* o, M m) : object(o), method(m), key(detail::MostDerivedAddress(o)), liveness(o) {}
        void Call(std::add_lvalue_reference_t<Args>... args) override { std::invoke(method, object, args...); }
        bool Alive() const override { return liveness.Alive(); }
        bool Matches(const void* o, const std::type_info& type, const void* m) const override {
            return o == key && type == typeid(M) &&
                   *static_cast<const M*>(m) == method;
        }
        T* object;
        M method;
        const void* key;  // the object's identity, taken while it is whole
        detail::HandlerOwnerLiveness<T> liveness;
    };

    template <class F>
    struct FnNode final : Node {
        template <class G>
        explicit FnNode(G&& g) : fn(std::forward<G>(g)) {}
        void Call(std::add_lvalue_reference_t<Args>... args) override { std::invoke(fn, args...); }
        F fn;
    };

    struct State final : detail::EventStateBase {
        std::vector<std::unique_ptr<Node>> nodes;
        std::vector<std::unique_ptr<Node>> graveyard;  // taken out during a raise; freed after it
        std::vector<Node*> snapshot;
        std::uint64_t lastId = 0;
        int depth = 0;
        bool orphaned = false;

        // Takes entry i out of the list. A raise under way still runs it unless it is killed.
        void Take(std::size_t i, bool kill) {
            nodes[i]->killed = nodes[i]->killed || kill;
            if (depth > 0) graveyard.push_back(std::move(nodes[i]));
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i));
        }
        void Drop(Node* node) {
            node->killed = true;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (nodes[i].get() == node) {
                    Take(i, true);
                    return;
                }
            }
        }
        void Unsubscribe(std::uint64_t id) override {
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (nodes[i]->id == id) {
                    Take(i, true);
                    return;
                }
            }
            for (auto& node : graveyard) {
                if (node->id == id) node->killed = true;
            }
        }
        bool Holds(std::uint64_t id) const override {
            for (const auto& node : nodes) {
                if (node->id == id) return true;
            }
            return false;
        }
    };

    // Runs one handler of a raise; false once the event is gone.
    static bool Run(State& state, Node* node, std::add_lvalue_reference_t<Args>... args) {
        if (state.orphaned) return false;
        if (node->killed) return true;
        if (!node->Alive()) {
            state.Drop(node);
            return true;
        }
        node->Call(args...);
        return true;
    }

    struct RaiseScope {
        explicit RaiseScope(State& s) : state(s) { ++state.depth; }
        ~RaiseScope() {
            if (--state.depth == 0) {
                state.snapshot.clear();
                state.graveyard.clear();
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        State& state;
    };

    State& EnsureState() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
