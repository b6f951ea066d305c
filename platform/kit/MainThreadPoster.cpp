/*
 * Ties each queued action to a weak token that is checked when the action runs.
 */
#include "platform/kit/MainThreadPoster.h"

#include "platform/runtime/MainThreadDispatcher.h"

namespace engine::kit {

void MainThreadPoster::Post(std::function<void()> action) const {
    if (!action) return;
    // A strong copy would keep the token alive inside the queue and defeat the check.
    std::weak_ptr<char> alive = token_;
    MainThreadDispatcher::Enqueue([alive = std::move(alive), action = std::move(action)] {
        if (alive.lock()) action();
    });
}

}  // namespace engine::kit
