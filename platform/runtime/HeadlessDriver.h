#pragma once

#include <functional>

namespace engine {

class World;

// Runs a world on a simulated clock: each frame advances it by the world's frame time.
class HeadlessDriver {
public:
    explicit HeadlessDriver(World& world) : world_(world) {}

    void RunFrames(int frames);
    // Frames until at least `seconds` of unscaled frame time have passed; returns the frame count.
    int RunSeconds(double seconds);
    // Frames until the condition holds (tested before each frame) or `maxFrames` ran; true if it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

private:
    World& world_;
};

}  // namespace engine
