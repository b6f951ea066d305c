#pragma once

#include <cstddef>
#include <functional>
#include <mutex>

namespace engine {

// Guards data shared with worker threads.
using Mutex = std::mutex;
using MutexLock = std::lock_guard<Mutex>;

// Any thread queues an action; the main thread runs them in queue order once per frame, in the
// main-thread-work phase. Actions queued while the queue drains run at the next drain. An action
// that throws is logged and the next one runs.
class MainThreadDispatcher {
public:
    static void Enqueue(std::function<void()> action);
    // Runs every action queued before the call; returns how many ran. Main thread only.
    static std::size_t Drain();
    static std::size_t Pending();
    // Drops queued actions without running them (tests, shutdown).
    static void Clear();
};

}  // namespace engine
