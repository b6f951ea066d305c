/*
 * Sets the background-loading priority on construction and puts Normal back once, skipping either
 * step when no World is current.
 */
#include "core/utils/BackgroundLoadingPriorityScope.h"

#include "platform/runtime/SceneManager.h"

namespace Trevant::Common::Utils {

BackgroundLoadingPriorityScope::BackgroundLoadingPriorityScope(engine::ThreadPriority priority) {
    if (engine::World::Current()) engine::SceneManager::SetBackgroundLoadingPriority(priority);
}

void BackgroundLoadingPriorityScope::Dispose() {
    // An explicit Dispose is followed by the destructor's, which must do nothing.
    if (_disposed) return;
    _disposed = true;
    if (engine::World::Current()) engine::SceneManager::SetBackgroundLoadingPriority(defaultPriority);
}

}  // namespace Trevant::Common::Utils
