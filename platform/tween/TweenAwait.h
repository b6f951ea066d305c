#pragma once

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Task.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

// Waits for routines: `co_await tween::WaitForCompletion(t);` goes on once the tween has
// completed or was killed (a dead handle goes on at once). Tested in the routine pass, so a tween
// that completes in a frame's tween pass lets the routine go on in the next frame.
inline WaitUntil WaitForCompletion(const Tween& tween) {
    return WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); });
}
// Goes on once the tween is killed (auto-killed at its end included).
inline WaitUntil WaitForKill(const Tween& tween) {
    return WaitUntil([tween] { return !tween.IsActive(); });
}

// The same for tasks.
inline Task<void> CompletionTask(const Tween& tween, CancellationToken token = {}) {
    return Task<>::WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); }, token);
}
inline Task<void> KillTask(const Tween& tween, CancellationToken token = {}) {
    return Task<>::WaitUntil([tween] { return !tween.IsActive(); }, token);
}

}  // namespace engine::tween
