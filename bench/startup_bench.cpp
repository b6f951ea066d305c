// Start-up as a player meets it: the executable's platform set-up, the game's start-up scenes
// until "Game" is active, then frames until the main menu is up with its course laid out behind
// it. Each run is a first start (a fresh world and an empty save folder).
//
// Prints, per run, the frames and the CPU time of the thread (the game runs on it) and the wall
// time up to the menu, then the median of each. An optional argument gives the number of runs
// (1 for a profiler).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "app/PlatformSetup.h"
#include "bench/ThreadClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"

namespace {

struct Run {
    int frames = 0;
    double cpuMs = 0.0;
    double wallMs = 0.0;
    bool menu = false;
};

Run StartToMenu(const std::filesystem::path& saves) {
    std::filesystem::remove_all(saves);
    CommandLine line;
    line.dataDir = SPLASHDOWN_SOURCE_DIR "/data";
    line.saveDir = saves.string();
    Run run;
    const double cpu = bench::ThreadMicros();
    const auto wall = std::chrono::steady_clock::now();
    engine::Random::InitState(line.seed);
    engine::World world;
    std::string error;
    if (!PlatformSetup::Configure(line, world, error)) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        std::exit(1);
    }
    {
        engine::LogCapture quiet;
        const GameStartup::Result startup = GameStartup::Run(world, nullptr);
        run.frames = startup.frames;
        while (startup.gameActive && !GameLoop::MenuUp() && run.frames < GameStartup::kMaxFrames) {
            world.StepFrame();
            ++run.frames;
        }
        run.menu = GameLoop::MenuUp();
    }
    run.cpuMs = (bench::ThreadMicros() - cpu) / 1000.0;
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    PlatformSetup::Shutdown(world, error);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "startup_bench_saves";
    std::vector<double> cpu, wall;
    for (int i = 0; i < runs; ++i) {
        const Run run = StartToMenu(saves);
        if (!run.menu) {
            std::fprintf(stderr, "startup_bench: the main menu did not come up within %d frames\n", run.frames);
            return 1;
        }
        std::printf("run %2d  %3d frames  %7.1f ms CPU  %7.1f ms wall\n", i + 1, run.frames, run.cpuMs, run.wallMs);
        cpu.push_back(run.cpuMs);
        wall.push_back(run.wallMs);
    }
    std::filesystem::remove_all(saves);
    std::printf("start-up to the main menu with its course: median %.1f ms CPU, %.1f ms wall (%d runs)\n", Median(cpu),
                Median(wall), runs);
    return 0;
}
