#pragma once

#include "platform/runtime/World.h"

namespace Trevant::Common::Utils {

// Raises the engine's background-loading priority for the life of the scope; disposing it (or
// leaving the scope) sets the normal priority back.
class BackgroundLoadingPriorityScope {
public:
    explicit BackgroundLoadingPriorityScope(engine::ThreadPriority priority);
    ~BackgroundLoadingPriorityScope() { Dispose(); }
    BackgroundLoadingPriorityScope(const BackgroundLoadingPriorityScope&) = delete;
    BackgroundLoadingPriorityScope& operator=(const BackgroundLoadingPriorityScope&) = delete;

    void Dispose();

private:
    const engine::ThreadPriority defaultPriority = engine::ThreadPriority::Normal;
    bool _disposed = false;
};

}  // namespace Trevant::Common::Utils
