/*
 * Combines two causes of cancellation: a source's shared flag and an object's liveness.
 */
#include "platform/runtime/CancellationToken.h"

#include "platform/runtime/Object.h"

namespace engine {

CancellationToken CancellationToken::ForObject(const Object& object) {
    CancellationToken token;
    // Keeps the liveness record, not the object, for later checks.
    token.object_ = object.Liveness();
    return token;
}

bool CancellationToken::IsCancellationRequested() const {
    if (state_ && state_->cancelled) return true;
    return object_ && !object_->alive;
}

}  // namespace engine
