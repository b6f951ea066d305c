/*
 * Advances a sweep position from 0 to 1 over `duration`, counts completed sweeps, and then stops
 * or waits `loopDelay` before repeating.
 */
#include "platform/ui/ShineEffect.h"

#include "platform/runtime/Time.h"

namespace engine::ui {

void ShineEffect::Play(bool fromStart) {
    if (fromStart) {
        location_ = 0.0f;
        delayLeft_ = 0.0f;
    }
    playing_ = true;
}

void ShineEffect::Reset() {
    playing_ = false;
    location_ = 0.0f;
    delayLeft_ = 0.0f;
}

void ShineEffect::OnEnable() {
    if (playOnEnable) Play(true);
}

void ShineEffect::Update() {
    if (!playing_) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time left over from the delay goes into the sweep: 0.1 left and a frame of 0.25 gives
        // 0.15.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    // A duration of zero or less completes in one update.
    location_ += duration > 0.0f ? dt / duration : 1.0f;
    if (location_ < 1.0f) return;
    ++sweeps_;
    location_ = 0.0f;
    if (loop)
        delayLeft_ = loopDelay;
    else
        playing_ = false;
}

}  // namespace engine::ui
