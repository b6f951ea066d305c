/*
 * Steps the world frame by frame through World::StepFrame until a frame budget, a met condition or
 * a quit of the world ends the loop.
 */
#include "platform/runtime/HeadlessDriver.h"

#include "platform/runtime/World.h"

#include <cmath>

namespace engine {

void HeadlessDriver::RunFrames(int frames) {
    for (int i = 0; i < frames && !world_.hasQuit(); ++i) world_.StepFrame();
}

int HeadlessDriver::RunSeconds(double seconds) {
    const double frame = world_.frameTime();
    if (seconds <= 0.0 || frame <= 0.0) return 0;
    // A small tolerance keeps 1.0 s at 1/60 s per frame from becoming 61 frames.
    const int frames = static_cast<int>(std::ceil(seconds / frame - 1e-6));
    RunFrames(frames);
    return frames;
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !world_.hasQuit(); ++i) {
        if (condition()) return true;
        world_.StepFrame();
    }
    // Tested once more, so a condition met by the last frame, or by the one that quit, still
    // counts.
    return condition();
}

}  // namespace engine
