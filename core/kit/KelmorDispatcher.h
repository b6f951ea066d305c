#pragma once

#include <functional>
#include <utility>

#include "platform/kit/PublisherKit.h"

// The publisher kit's main-thread dispatcher.
class KelmorDispatcher {
public:
    KelmorDispatcher() = delete;

    // Runs the action on the main thread; callable from any thread.
    static void Execute(std::function<void()> action) { engine::kit::PublisherKit::Execute(std::move(action)); }
};
