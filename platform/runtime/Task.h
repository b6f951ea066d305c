#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/CancellationToken.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct TaskStateBase {
    enum class Status { Running, Succeeded, Faulted, Canceled };
    Status status = Status::Running;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> continuations;  // tasks awaiting this one

    bool Done() const { return status != Status::Running; }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Resumes the awaiting tasks; an error nobody awaits is logged as a task error.
void FinishTask(TaskStateBase& state);
// Ends a task's frame and keeps the frames awaiting it from leaking when it never completes
// (world teardown). Called from the promise destructor.
void AbandonTask(TaskStateBase& state);
void RecordTaskException(TaskStateBase& state);

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    ~TaskPromiseBase() {
        if (!state->Done()) AbandonTask(*state);
    }

    // Tasks start at once, like the async methods they stand in for: the first segment runs
    // inside the call.
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskState<T>> keep = h.promise().state;
            h.destroy();
            FinishTask(*keep);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { RecordTaskException(*state); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
        this->state->status = TaskStateBase::Status::Succeeded;
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { state->status = TaskStateBase::Status::Succeeded; }
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return !state || state->Done(); }
    void await_suspend(std::coroutine_handle<> h) { state->continuations.push_back(h); }
    T await_resume() const {
        if (!state) {
            if constexpr (std::is_void_v<T>) return;
            else return T{};
        }
        if (state->status == TaskStateBase::Status::Faulted) std::rethrow_exception(state->error);
        if (state->status == TaskStateBase::Status::Canceled) throw OperationCanceledError();
        if constexpr (!std::is_void_v<T>) return *state->value;
    }
};

// Waits registered with the world's task scheduler; resumed in the main-thread-work phase.
struct TaskWait {
    enum class Kind { Delay, Yield, Condition };
    Kind kind = Kind::Yield;
    double dueRealtime = 0.0;
    long long minFrame = 0;
    std::function<bool()> condition;
    CancellationToken token;
    bool cancelled = false;
    std::exception_ptr error;  // a condition that threw
};

// Stamps the wait with the frame and clock and hands it to the world's task scheduler; false
// (the wait then ends as cancelled) when there is no world to run it.
bool RegisterTaskWait(TaskWait& wait, std::coroutine_handle<> h);

struct TaskWaitAwaiter {
    TaskWait wait;

    bool await_ready() {
        if (wait.token.IsCancellationRequested()) {
            wait.cancelled = true;
            return true;
        }
        return wait.kind == TaskWait::Kind::Condition && wait.condition();
    }
    bool await_suspend(std::coroutine_handle<> h) { return RegisterTaskWait(wait, h); }
    void await_resume() const {
        if (wait.error) std::rethrow_exception(wait.error);
        if (wait.cancelled) throw OperationCanceledError();
    }
};

}  // namespace detail

// An awaitable main-thread task (the game's async methods). Its body starts at once, inside the
// call; after each wait it resumes in the main-thread-work phase of a later frame. `co_return v`
// gives Task<T> its result; `co_await task` in another task waits for it, passes on its result,
// and rethrows its error. Dropping the Task object leaves the body running (fire and forget).
// A cancelled wait throws OperationCanceledError, which ends the task quietly as cancelled, and
// so does every task awaiting it. Any other error that leaves the body ends the task as faulted;
// it is logged at error level ("Task error: <message>") unless another task awaits it, in which
// case it passes on to that task.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;

    bool IsCompleted() const { return !state_ || state_->Done(); }
    bool IsCompletedSuccessfully() const {
        return state_ && state_->status == detail::TaskStateBase::Status::Succeeded;
    }
    bool IsFaulted() const { return state_ && state_->status == detail::TaskStateBase::Status::Faulted; }
    bool IsCanceled() const { return state_ && state_->status == detail::TaskStateBase::Status::Canceled; }

    // The result once the task succeeded; a default value before that or after a failure.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    U Result() const {
        return IsCompletedSuccessfully() ? *state_->value : U{};
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>{state_}; }

    // Waits for `milliseconds` of real time (unaffected by the time scale); 0 or less completes
    // at once.
    static Task<void> Delay(int milliseconds, CancellationToken token = {});
    // Resumes in the next frame.
    static Task<void> Yield(CancellationToken token = {});
    // Tested at once, then once per frame in the main-thread-work phase.
    static Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

private:
    template <class>
    friend struct detail::TaskPromise;
    template <class>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

// A task completed by code, not by a coroutine body: bridges callbacks to awaiting tasks.
// Copies share one task. When the last copy goes without completing it, the task is cancelled,
// so tasks awaiting it end quietly instead of staying suspended for good.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : owner_(std::make_shared<Owner>()), state_(owner_->state) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        if (state_->Done()) return false;
        state_->value.emplace(std::move(value));
        return Finish(detail::TaskStateBase::Status::Succeeded);
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        if (state_->Done()) return false;
        return Finish(detail::TaskStateBase::Status::Succeeded);
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->Done()) return false;
        state_->error = std::move(error);
        return Finish(detail::TaskStateBase::Status::Faulted);
    }
    bool TrySetCanceled() {
        if (state_->Done()) return false;
        return Finish(detail::TaskStateBase::Status::Canceled);
    }

private:
    struct Owner {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Owner() = default;
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() {
            if (!state->Done()) {
                state->status = detail::TaskStateBase::Status::Canceled;
                detail::FinishTask(*state);
            }
        }
    };

    bool Finish(detail::TaskStateBase::Status status) {
        const auto keep = state_;
        keep->status = status;
        detail::FinishTask(*keep);
        return true;
    }
    std::shared_ptr<Owner> owner_;
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

}  // namespace detail

template <class T>
Task<void> Task<T>::Delay(int milliseconds, CancellationToken token) {
    if (milliseconds <= 0 && !token.IsCancellationRequested()) co_return;
    detail::TaskWaitAwaiter awaiter{};
    awaiter.wait.kind = detail::TaskWait::Kind::Delay;
    awaiter.wait.dueRealtime = milliseconds / 1000.0;  // made absolute when the wait starts
    awaiter.wait.token = std::move(token);
    co_await awaiter;
}

template <class T>
Task<void> Task<T>::Yield(CancellationToken token) {
    detail::TaskWaitAwaiter awaiter{};
    awaiter.wait.kind = detail::TaskWait::Kind::Yield;
    awaiter.wait.token = std::move(token);
    co_await awaiter;
}

template <class T>
Task<void> Task<T>::WaitUntil(std::function<bool()> condition, CancellationToken token) {
    if (!condition) co_return;
    detail::TaskWaitAwaiter awaiter{};
    awaiter.wait.kind = detail::TaskWait::Kind::Condition;
    awaiter.wait.condition = std::move(condition);
    awaiter.wait.token = std::move(token);
    co_await awaiter;
}

// A task awaits a background operation (scene load or unload) with `co_await operation`: it goes
// on in the main-thread-work phase of the first frame that finds the operation done.
inline detail::TaskWaitAwaiter operator co_await(const AsyncOperation& operation) {
    detail::TaskWaitAwaiter awaiter{};
    awaiter.wait.kind = detail::TaskWait::Kind::Condition;
    awaiter.wait.condition = [operation] { return operation.isDone(); };
    return awaiter;
}

}  // namespace engine
