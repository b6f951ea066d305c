#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/GameLoop.h"

namespace engine {
class World;
}

// A play-through of the game from a session script, headless: the device clock starts at the
// script's time and moves with the simulated one, and the steps are played in order from the
// main menu. After each step the session's place (the next step and the clock) is stored beside
// the game's progress and saved, so a run stopped at any point and started again resumes with the
// step it was playing, from what the game had saved.
class Session {
public:
    static constexpr const char* DefaultScript = "session/FirstSession.json";
    // Keys of the session's place in the store.
    static constexpr const char* StepKey = "Session_NextStep";
    static constexpr const char* ClockKey = "Session_Clock";

    struct Step {
        std::string action;              // cup, chest, open, click, approve, frames, wait, restart
        std::string say;                 // what the step is, as printed
        std::vector<std::string> paths;  // click: buttons by path, as the UI test driver clicks them ("A|B": the first there)
        std::string screen;              // open: the UI scene's screen by name
        int frames = 0;                  // frames run after the step (frames: how many)
        double seconds = 0.0;            // wait, restart: device-clock time that passes
    };
    struct Script {
        std::string start;  // the device clock at the first launch, UTC ("2027-01-08T09:00:00Z")
        std::int64_t startTicks = 0;
        std::vector<std::pair<std::string, std::string>> records;  // remote records set at each launch
        std::vector<Step> steps;
    };

    // False, with `error`, for text that is not a session script.
    static bool Parse(const std::string& text, Script& script, std::string& error);

    // Before start-up: the script's records, the clock from the save (or the script's start) and
    // the clock moving with each frame. `stopAtFrame` (> 0) ends the process at once at that
    // frame of the run, as a kill would: nothing more is saved.
    static void PrepareLaunch(engine::World& world, const Script& script, int stopAtFrame);
    // The next step to play, as saved.
    static int SavedStep();

    enum class Outcome { Done, Restart, Failed };
    // Plays the steps from the saved one on, printing what each did to `out`. Restart: the
    // caller shuts the world down and launches again from the save.
    static Outcome Play(engine::World& world, const Script& script, const std::string& inputScript, std::FILE* out,
                        std::uint64_t& fingerprint);

    // What the player has: currencies, cards and levels, cup and league, missions, chests.
    static std::vector<std::string> Summary();
    // The rounds of a cup as the run prints them; false when a round did not end well.
    static bool PrintCup(const GameLoop::CupResult& cup, std::FILE* out);
    // What ended a round, as the lines say it.
    static const char* EndedBy(const std::string& endedBy);
};
