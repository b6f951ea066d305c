#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/runtime/Task.h"

namespace engine {

class World;

// Resumes suspended tasks of one world (a world service): in the main-thread-work phase of each
// frame, every wait that is due or whose token was cancelled resumes, in the order the waits
// began. Destroying the world destroys the tasks still waiting: they never resume.
class TaskScheduler {
public:
    explicit TaskScheduler(World& world);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void Add(detail::TaskWait& wait, std::coroutine_handle<> task);
    void RunDue();
    std::size_t PendingCount() const;

private:
    struct Pending {
        detail::TaskWait* wait;
        std::coroutine_handle<> task;
    };
    bool Due(detail::TaskWait& wait) const;

    World& world_;
    std::vector<Pending> pending_;
    std::function<void()> unhook_;
    bool running_ = false;
};

}  // namespace engine
