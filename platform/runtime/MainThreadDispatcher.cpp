/*
 * Collects actions in one mutex-guarded queue and runs them in batches. Drain swaps the queue with
 * an empty second vector under the lock, then runs the batch unlocked, so an action can enqueue
 * more without deadlock.
 */
#include "platform/runtime/MainThreadDispatcher.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace engine {
namespace {

struct DispatchQueue {
    Mutex mutex;
    std::vector<std::function<void()>> queued;
    std::vector<std::function<void()>> running;  // reused, so a drain allocates nothing
    bool draining = false;
};

DispatchQueue& Queue() {
    static DispatchQueue queue;
    return queue;
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    auto& q = Queue();
    MutexLock lock(q.mutex);
    q.queued.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::Drain() {
    auto& q = Queue();
    if (q.draining) return 0;  // an action draining again would reorder the queue
    {
        MutexLock lock(q.mutex);
        if (q.queued.empty()) return 0;
        // The queue takes over the empty vector with the capacity left from earlier drains.
        std::swap(q.queued, q.running);
    }
    q.draining = true;
    std::size_t count = 0;
    for (auto& action : q.running) {
        ++count;
        try {
            // Catching per action also makes sure the loop reaches the reset of `draining`;
            // otherwise later drains would return 0.
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main thread action error: ") + e.what());
        } catch (...) {
            Log::Error("Main thread action error: unknown error");
        }
    }
    q.running.clear();
    q.draining = false;
    return count;
}

std::size_t MainThreadDispatcher::Pending() {
    auto& q = Queue();
    MutexLock lock(q.mutex);
    return q.queued.size();
}

void MainThreadDispatcher::Clear() {
    auto& q = Queue();
    MutexLock lock(q.mutex);
    // A batch already swapped out by Drain is not affected.
    q.queued.clear();
}

}  // namespace engine
