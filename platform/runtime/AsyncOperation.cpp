/*
 * Stores completion callbacks until the operation is done.
 */
#include "platform/runtime/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) {
    // An empty operation never completes, so its callback is dropped.
    if (!state_ || !callback) return;
    if (state_->done) {
        callback(*this);
        return;
    }
    state_->completed.push_back(std::move(callback));
}

}  // namespace engine
