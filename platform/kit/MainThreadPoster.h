#pragma once

#include <functional>
#include <memory>

namespace engine::kit {

// Queues actions on the runtime's main-thread dispatcher on behalf of an owner. Actions still
// queued when the poster is destroyed do nothing, so they never reach a dead owner. Posting is
// thread-safe while the poster lives.
class MainThreadPoster {
public:
    MainThreadPoster() : token_(std::make_shared<char>(0)) {}
    MainThreadPoster(const MainThreadPoster&) = delete;
    MainThreadPoster& operator=(const MainThreadPoster&) = delete;

    void Post(std::function<void()> action) const;

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine::kit
