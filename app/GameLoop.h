#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

// Plays the game headless as a player would, once start-up has handed over to "Game": waits for
// the main menu, presses play, lets the countdown run, plays the player's touches from the input
// script from "GO!" on, follows the race to its end and comes back to the main menu, keeping what
// happened to each racer.
class GameLoop {
public:
    // The player's touches when no script is given.
    static constexpr const char* DefaultInputScript = "input/DefaultRace.json";
    // Ten simulated minutes at the game's frame rate: a loop that takes longer is stuck.
    static constexpr int kMaxFrames = 60 * 60 * 10;
    // Seconds the results stay up after the pool before the way back to the main menu is taken
    // (the round screen that would offer it comes with the elimination rounds).
    static constexpr float ResultsSeconds = 2.0f;
    // A racer that neither reached the pool nor fell within this many seconds of the player's
    // finish is taken to have flown off the course; the race is then ended as aborted.
    static constexpr float FinishGraceSeconds = 20.0f;

    struct Racer {
        int place = 0;  // 1-based
        std::string name;
        bool isPlayer = false;
        bool finished = false;  // reached the end of the course
        float seconds = 0.0f;   // from "GO!" to the end of the course
        bool fell = false;      // the player's fall that ended its race
        int percent = 0;        // of the course, for those that did not finish
    };
    struct Result {
        bool menuShown = false;   // the main menu was up with a course behind it
        bool started = false;     // "GO!" was given
        bool completed = false;   // the race reached its end (the pool, a fall or an abort)
        bool backAtMenu = false;  // and the main menu was up again afterwards
        std::string endedBy;      // "pool", "fall" or "abort"
        int frames = 0;
        std::vector<Racer> racers;
    };

    // Whether the main menu is up with its course laid out behind it, and no race started.
    static bool MenuUp();

    // `inputScript` is the JSON text of the player's touches (see engine::input::InputSystem),
    // counted from "GO!"; empty for none.
    static Result PlayRace(engine::World& world, const std::string& inputScript, int maxFrames = kMaxFrames);
    // One line per racer in finishing order, then nothing else.
    static std::vector<std::string> ResultLines(const Result& result);
};
