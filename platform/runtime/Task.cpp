/*
 * Holds the parts of the task machinery that don't depend on the result type: finishing,
 * abandoning, recording an error and starting a wait.
 */
#include "platform/runtime/Task.h"

#include <string>
#include <utility>

#include "platform/runtime/Log.h"
#include "platform/runtime/TaskScheduler.h"
#include "platform/runtime/World.h"

namespace engine::detail {

void FinishTask(TaskStateBase& state) {
    // Moved to a local first, so the loop doesn't depend on the state's list while resumed code
    // runs.
    std::vector<std::coroutine_handle<>> continuations = std::move(state.continuations);
    state.continuations.clear();
    if (state.status == TaskStateBase::Status::Faulted && continuations.empty()) {
        Log::Error("Task error: " + ExceptionMessage(state.error));
    }
    for (std::coroutine_handle<> continuation : continuations) continuation.resume();
}

void AbandonTask(TaskStateBase& state) {
    state.status = TaskStateBase::Status::Canceled;
    std::vector<std::coroutine_handle<>> continuations = std::move(state.continuations);
    state.continuations.clear();
    // Destroying an awaiting frame runs its promise destructor, which abandons that task in turn,
    // so a whole chain of waiting tasks is released.
    for (std::coroutine_handle<> continuation : continuations) continuation.destroy();
}

void RecordTaskException(TaskStateBase& state) {
    try {
        // Rethrows the exception being handled to sort it by type, so this must be called from
        // within a handler, as unhandled_exception() is.
        throw;
    } catch (const OperationCanceledError&) {
        state.status = TaskStateBase::Status::Canceled;
    } catch (...) {
        state.status = TaskStateBase::Status::Faulted;
        state.error = std::current_exception();
    }
}

bool RegisterTaskWait(TaskWait& wait, std::coroutine_handle<> h) {
    World* world = World::Current();
    if (!world) {
        Log::Warning("A task waited with no world running; it ends as cancelled");
        wait.cancelled = true;
        // False resumes the coroutine at once, and await_resume then throws
        // OperationCanceledError.
        return false;
    }
    // A wait begun in frame 10 can resume in frame 11 at the earliest.
    wait.minFrame = static_cast<long long>(Time::frameCount()) + 1;
    // Turns the relative delay into a deadline: 0.25 s begun at 12.0 is due at 12.25.
    if (wait.kind == TaskWait::Kind::Delay) wait.dueRealtime += Time::realtimeSinceStartupAsDouble();
    world->Service<TaskScheduler>().Add(wait, h);
    return true;
}

}  // namespace engine::detail
