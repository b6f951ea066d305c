#include "platform/runtime/TaskScheduler.h"

#include <utility>

#include "platform/runtime/World.h"

namespace engine {

TaskScheduler::TaskScheduler(World& world) : world_(world) {
    const PhaseHandle handle = world.AddPhaseCallback(FramePhase::MainThreadWork, [this] { RunDue(); });
    unhook_ = [this, handle] { world_.RemovePhaseCallback(handle); };
}

TaskScheduler::~TaskScheduler() {
    unhook_();
    // Destroying a waiting frame also ends the tasks that await it (see AbandonTask).
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (const Pending& p : pending) {
        if (p.task) p.task.destroy();
    }
}

void TaskScheduler::Add(detail::TaskWait& wait, std::coroutine_handle<> task) { pending_.push_back({&wait, task}); }

std::size_t TaskScheduler::PendingCount() const {
    std::size_t count = 0;
    for (const Pending& p : pending_) count += p.task ? 1 : 0;
    return count;
}

bool TaskScheduler::Due(detail::TaskWait& wait) const {
    if (Time::frameCount() < wait.minFrame) return false;
    switch (wait.kind) {
        case detail::TaskWait::Kind::Delay: return Time::realtimeSinceStartupAsDouble() >= wait.dueRealtime;
        case detail::TaskWait::Kind::Yield: return true;
        case detail::TaskWait::Kind::Condition:
            try {
                return wait.condition();
            } catch (...) {
                wait.error = std::current_exception();  // rethrown inside the task
                return true;
            }
    }
    return false;
}

void TaskScheduler::RunDue() {
    if (running_) return;
    running_ = true;
    // Waits that begin during this pass are stamped for a later frame; the count at the start
    // is enough.
    const std::size_t count = pending_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!pending_[i].task) continue;
        detail::TaskWait& wait = *pending_[i].wait;
        if (wait.token.IsCancellationRequested()) {
            wait.cancelled = true;
        } else if (!Due(wait)) {
            continue;
        }
        const std::coroutine_handle<> task = std::exchange(pending_[i].task, {});
        task.resume();  // the task catches its own errors
    }
    std::erase_if(pending_, [](const Pending& p) { return !p.task; });
    running_ = false;
}

}  // namespace engine
