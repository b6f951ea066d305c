#pragma once

#include <exception>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct Liveness;
struct CancellationState {
    bool cancelled = false;
};
}  // namespace detail

// Thrown out of a wait whose token was cancelled. A task that lets it escape ends quietly, as
// cancelled: nothing is logged.
class OperationCanceledError : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

// Read side of a cancellation source. A default token is never cancelled. A token made for an
// object reads cancelled once that object has been destroyed.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    static CancellationToken ForObject(const Object& object);

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return state_ != nullptr || object_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
    std::shared_ptr<const detail::Liveness> object_;
};

// Create, cancel, ask. Copies share the same cancellation. Main thread only.
class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

    void Cancel() { state_->cancelled = true; }
    bool IsCancellationRequested() const { return state_->cancelled; }
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
