#pragma once

#include <functional>

namespace engine {
class World;
}

// Runs the game's start-up headless: loads "Preload" and steps frames until the start-up loader
// has handed over to "Game", reporting the loading progress as it changes.
class GameStartup {
public:
    // One simulated minute: a start-up that takes longer is stuck.
    static constexpr int kMaxFrames = 60 * 60;

    struct Result {
        bool gameLoaded = false;    // OnGameLoaded was raised
        bool gameActive = false;    // and "Game" was the active scene then
        int frames = 0;
    };

    // `onProgress` hears every new whole percentage of the progress shown.
    static Result Run(engine::World& world, const std::function<void(float progress)>& onProgress,
                      int maxFrames = kMaxFrames);
};
