#include "app/CommandLine.h"
#include "app/GameStartup.h"
#include "app/PlatformSetup.h"
#include "app/ProgressBar.h"

#include "platform/runtime/HeadlessDriver.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "splashdown: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }

    engine::Log::SetConsoleOutput(true);
    engine::Random::InitState(line->seed);
    engine::World world;
    if (!PlatformSetup::Configure(*line, world, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 2;
    }

    const GameStartup::Result startup = GameStartup::Run(world, [](float progress) {
        std::printf("\rloading %s", ProgressBar::Render(progress).c_str());
        std::fflush(stdout);
    });
    std::printf("\n");
    if (!startup.gameLoaded || !startup.gameActive) {
        std::fprintf(stderr, "splashdown: the game did not finish loading within %d frames\n", startup.frames);
        if (!PlatformSetup::Shutdown(world, error)) std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 1;
    }
    std::printf("splashdown: scene 'Game' is active and OnGameLoaded was raised after %d frames (%.2f s)\n",
                startup.frames, engine::Time::time());
    if (!PlatformSetup::PlayInputScript(*line, world, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        std::string shutdownError;
        if (!PlatformSetup::Shutdown(world, shutdownError)) std::fprintf(stderr, "splashdown: %s\n", shutdownError.c_str());
        return 2;
    }
    engine::HeadlessDriver(world).RunFrames(line->frames);

    std::printf("splashdown: scene '%s' ran %d frames (%.2f s simulated, seed %d), %zu objects, state %016llx\n",
                world.activeScene().name().c_str(), engine::Time::frameCount(), engine::Time::time(),
                line->seed, world.objectCount(), static_cast<unsigned long long>(world.ComputeStateHash()));
    if (!PlatformSetup::Shutdown(world, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
