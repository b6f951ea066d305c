#pragma once

#include <any>
#include <array>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Task.h"

namespace engine {

class Component;
class Routine;
class RoutineHandle;
class RoutineScheduler;
class World;

// ---- Waits. Each is a plain description, so one wait object can be awaited again and again. ----

// Resumes in the routine pass of the next frame.
struct NextFrame {};

// Resumes in the routine pass `count` frames later (at least one).
struct WaitFrames {
    explicit WaitFrames(int n) : count(n) {}
    int count;
};

// Resumes in the routine pass of the first frame whose scaled time is at least start + seconds
// (0 or less: the next frame). Stands still while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};

// As WaitForSeconds, on the real clock: the time scale does not matter.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};

// Tested at once when the wait begins (a predicate that already holds does not pause the
// routine), then once per frame in the routine pass.
// GCC 12 destroys the captures of a lambda temporary inside a co_await operand twice, so no
// lambda is written there (scripts/check-co-await fails the test run on one). Name the wait first:
//   const WaitUntil ready([p] { return p->done; });
//   co_await ready;
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// Resumes in the routine pass of the next physics step.
struct WaitForFixedUpdate {};

// Resumes in the end-of-frame routine pass of this frame (of the next one when already in it).
struct WaitForEndOfFrame {};

namespace detail {

struct RoutineRecord;

enum class RoutineWaitKind : std::uint8_t { None, Frames, ScaledTime, RealTime, Poll, Fixed, EndOfFrame, Routine };

struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    int frames = 1;
    double seconds = 0.0;
    bool (*poll)(const void*) = nullptr;  // true once the wait is over
    const void* pollContext = nullptr;
    RoutineRecord* other = nullptr;
};

// Scheduler entry points used by the awaiters (Routine.cpp).
bool RoutineStopRequested(const RoutineRecord* record);
bool RoutineWaitReady(RoutineRecord* record, const RoutineWait& wait);
void RoutineBeginWait(RoutineRecord* record, const RoutineWait& wait);
RoutineRecord* RoutineRecordOf(const std::weak_ptr<RoutineRecord>& record);

struct WaitAwaiter {
    RoutineRecord* record;
    RoutineWait wait;

    bool await_ready() {
        // Only a poll or another routine's end can be over before the wait begins: the frame and
        // step waits of the movement loops ask no further.
        return (wait.kind == RoutineWaitKind::Poll || wait.kind == RoutineWaitKind::Routine) &&
               !RoutineStopRequested(record) && RoutineWaitReady(record, wait);
    }
    void await_suspend(std::coroutine_handle<>) { RoutineBeginWait(record, wait); }
    void await_resume() const noexcept {}
};

struct RoutinePromise;

struct ChildRoutineAwaiter;

struct RoutinePromise {
    RoutineRecord* record = nullptr;
    std::coroutine_handle<RoutinePromise> parent;  // the routine that awaits this one directly
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame) const;
    WaitAwaiter await_transform(const WaitFrames& wait) const;
    WaitAwaiter await_transform(const WaitForSeconds& wait) const;
    WaitAwaiter await_transform(const WaitForSecondsRealtime& wait) const;
    WaitAwaiter await_transform(const WaitUntil& wait) const;
    WaitAwaiter await_transform(const WaitWhile& wait) const;
    WaitAwaiter await_transform(WaitForFixedUpdate) const {
        WaitAwaiter awaiter{record, {}};
        awaiter.wait.kind = RoutineWaitKind::Fixed;
        return awaiter;
    }
    WaitAwaiter await_transform(WaitForEndOfFrame) const;
    WaitAwaiter await_transform(const AsyncOperation& operation) const;
    WaitAwaiter await_transform(const RoutineHandle& other) const;
    ChildRoutineAwaiter await_transform(Routine&& child) const;
    template <class T>
    WaitAwaiter await_transform(const Task<T>& task) const {
        RoutineWait wait;
        wait.kind = RoutineWaitKind::Poll;
        wait.pollContext = &task;
        wait.poll = [](const void* context) { return static_cast<const Task<T>*>(context)->IsCompleted(); };
        return WaitAwaiter{record, wait};
    }
};

}  // namespace detail

// A routine: a coroutine hosted by a component, written as a function returning Routine that
// co_awaits the waits above, a Task, an AsyncOperation, a RoutineHandle (another routine to its
// end) or another Routine (run inline, as part of this one, to its end; its error, if any, is
// rethrown here). Nothing runs until it is started with Component::StartRoutine.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Holds a coroutine that has not been handed to a host yet.
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    friend struct detail::RoutinePromise;
    friend struct detail::ChildRoutineAwaiter;
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<detail::RoutinePromise> h) : handle_(h) {}
    std::coroutine_handle<detail::RoutinePromise> release() { return std::exchange(handle_, {}); }

    std::coroutine_handle<detail::RoutinePromise> handle_;
};

namespace detail {

struct ChildRoutineAwaiter {
    Routine child;
    RoutineRecord* record;

    bool await_ready() const noexcept { return !child && !RoutineStopRequested(record); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume() const {
        if (child && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
    }
};

}  // namespace detail

// A started routine. Tests true while it runs; a finished or stopped routine's handle reads as
// empty and equals an empty handle.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return detail::RoutineRecordOf(a.record_) == detail::RoutineRecordOf(b.record_);
    }

private:
    friend class RoutineScheduler;
    friend struct detail::RoutinePromise;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}
    std::weak_ptr<detail::RoutineRecord> record_;
};

// Runs the routines of one world: a world service (World::Service<RoutineScheduler>()) that
// resumes them in the frame's routine passes, in the order they started, and stops a host's
// routines when the host halts (disabled, destroyed, or its object deactivated).
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The first segment runs before this returns. `name` is what StopRoutine(name) matches;
    // `invoke` marks the delayed and repeating calls, which CancelInvoke matches instead.
    RoutineHandle Start(Component& host, Routine routine, std::string_view name = {}, bool invoke = false);
    // Stops the routine when `host` hosts it (any host when null).
    void Stop(const RoutineHandle& handle, const Component* host = nullptr);
    void StopNamed(const Component& host, std::string_view name, bool invoke = false);
    void StopAll(const Component& host, bool invoke = false);
    // Every routine and call of the host (what halting the host does).
    void StopHost(const Component& host);
    bool IsRunningNamed(const Component& host, std::string_view name, bool invoke = false) const;
    bool HasRoutines(const Component& host, bool invoke) const;
    std::size_t RunningCount() const;

    // Routines a host can start by name, with zero or one argument.
    void Register(Component& host, std::string name, std::function<Routine(const std::any&)> factory);
    RoutineHandle StartNamed(Component& host, std::string_view name, const std::any& argument);

    // Internal: the awaiters' view of the scheduler.
    bool WaitReady(detail::RoutineRecord& record, const detail::RoutineWait& wait);
    void BeginWait(detail::RoutineRecord& record, const detail::RoutineWait& wait);

private:
    enum class Pass { Frame, Fixed, EndOfFrame };
    void RunPass(Pass pass);
    bool Due(detail::RoutineRecord& record, Pass pass);
    void Resume(detail::RoutineRecord& record);
    void StopRecord(detail::RoutineRecord& record);
    void ClearWait(detail::RoutineRecord& record);
    template <class Match>
    void StopMatching(const Component& host, Match match);
    void End(detail::RoutineRecord& record, bool logError);
    void ReleaseWaiters(detail::RoutineRecord& record);
    void LogError(const detail::RoutineRecord& record, const std::exception_ptr& error) const;
    void Compact();

    struct NamedRoutine;

    World& world_;
    std::vector<std::shared_ptr<detail::RoutineRecord>> records_;  // in start order
    std::unordered_map<const Component*, int> perHost_;             // live records per host
    std::vector<NamedRoutine> named_;
    std::vector<std::function<void()>> unhook_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t fixedPasses_ = 0;
    std::uint64_t endOfFramePasses_ = 0;
    std::array<int, 3> waiting_{};  // waits each pass can end (frame, fixed, end of frame)
    int passDepth_ = 0;
    bool dirty_ = false;
};

// Registers a routine the host can start by name: with no argument, or with one argument that
// StartRoutine(host, name, value) passes on.
void RegisterRoutine(Component& host, std::string name, std::function<Routine()> factory);
template <class Arg>
void RegisterRoutine(Component& host, std::string name, std::function<Routine(Arg)> factory);
RoutineHandle StartRoutine(Component& host, std::string_view name, std::any argument);

void RegisterRoutineAny(Component& host, std::string name, std::function<Routine(const std::any&)> factory);

template <class Arg>
void RegisterRoutine(Component& host, std::string name, std::function<Routine(Arg)> factory) {
    RegisterRoutineAny(host, std::move(name),
                       [factory = std::move(factory)](const std::any& argument) -> Routine {
                           using Value = std::decay_t<Arg>;
                           if (const Value* value = std::any_cast<Value>(&argument)) return factory(*value);
                           return factory(Value{});
                       });
}

}  // namespace engine
