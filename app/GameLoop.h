#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

// Plays the game headless as a player would, once start-up has handed over to "Game": from the
// main menu it presses play, lets the countdown run, plays the player's touches from the input
// script from each round's "GO!" on, follows the round to the round's screen and presses the way
// on that screen offers (which pays the race's coins), round after round, until the player is
// eliminated or the cup is won and the main menu is back. What happened to each racer is kept.
class GameLoop {
public:
    // The player's touches when no script is given.
    static constexpr const char* DefaultInputScript = "input/DefaultRace.json";
    // Ten simulated minutes at the game's frame rate: a round that takes longer is stuck.
    static constexpr int kMaxFrames = 60 * 60 * 10;
    // A player who finished but whose round never closed within this many seconds has flown off
    // the course; the race is then aborted.
    static constexpr float FinishGraceSeconds = 20.0f;

    struct Racer {
        int place = 0;  // 1-based, as the round's frozen order (or the ranking at a fall) has it
        std::string name;
        bool isPlayer = false;
        bool finished = false;  // reached the end of the course before the order was frozen
        float seconds = 0.0f;   // from "GO!" to the end of the course
        float distance = 0.0f;  // course distance when the order was frozen
        int percent = 0;        // of the course, for those that did not finish
        bool fell = false;      // fell off the course at least once
        bool revived = false;   // and was put back on it
        bool qualified = false;
    };
    struct Result {
        bool menuShown = false;   // the round was started from the main menu
        bool started = false;     // "GO!" was given
        bool completed = false;   // the round closed (its screen's way on taken), or the player fell or aborted
        bool nextRound = false;   // the way on led to the cup's next round
        bool backAtMenu = false;  // or back to the main menu
        std::string endedBy;      // "finish", "fall" or "abort"
        std::string cup;          // the cup's display name
        std::string rouletteWorld;  // the world the cup roulette landed on before the round, if it spun
        int round = 0;            // 1-based round of the cup
        int target = 0;           // racers that qualify
        bool playerQualified = false;
        int frames = 0;
        std::vector<Racer> racers;
        // What the round's screen showed (outcome, place, XP, coins by source); empty without it.
        std::string roundScreen;
        // The card pack the way on opened, as a line; empty when none.
        std::string cardPack;
        // How a jurassic race's event ended for the player, as a line; empty when it goes on.
        std::string jurassicReward;
        // The racers' paths (course distance and position, frame by frame) and the results.
        std::uint64_t fingerprint = 0;
    };
    struct CupResult {
        std::vector<Result> rounds;
        bool backAtMenu = false;  // the last round led back to the main menu
        bool won = false;         // every round was passed
        int frames = 0;
        std::uint64_t fingerprint = 0;  // of every round in order
    };

    // Whether the main menu is up with its course laid out behind it, and no race started.
    static bool MenuUp();

    // One round: started from the main menu when it is up, else the round the last way on
    // prepared. `inputScript` is the JSON text of the player's touches (see
    // engine::input::InputSystem), counted from "GO!"; empty for none.
    static Result PlayRound(engine::World& world, const std::string& inputScript, int maxFrames = kMaxFrames);
    // Whether the main menu offers the jurassic race event: its button, or its open card on the
    // events page.
    static bool JurassicEventUp();
    // One jurassic race from the main menu, as a player takes it: the event's button (or its card
    // on the events page), the event screen's play, the race, the level end's continue, then the
    // event's finish when it came (the reward claimed as it stands, or a loss left) and back to
    // the main menu. Nothing is played (no `menuShown`) when the menu does not offer the event.
    static Result PlayJurassicRace(engine::World& world, const std::string& inputScript, int maxFrames = kMaxFrames);
    // Rounds from the main menu until a way on leads back to it (or a round does not complete).
    static CupResult PlayCup(engine::World& world, const std::string& inputScript, int maxFrames = kMaxFrames);
    // One line per racer in the round's order: place, name, what decided the place, and
    // qualified or eliminated.
    static std::vector<std::string> ResultLines(const Result& result);
    // The active missions and the medal track, on one line ("" when missions are not loaded).
    static std::string MissionsLine();
    // The chest slots, one entry each ("" when chests are off or not loaded).
    static std::string ChestsLine();
    // On the main menu, as a player would: taps the first chest ready for its timer, starts the
    // timer in its popup, taps it again, takes a rewarded video off the timer until the chest
    // opens, and leaves its pack by continue. What happened as a line; "" when no chest was ready.
    static std::string OpenReadyChest(engine::World& world, int maxFrames = 60 * 60);
    // The player's league, XP and steps waiting to be shown; empty without the ladder.
    static std::string LeaguesLine();
    // The weekend event's standing: its id, the player's points and place, the opponents' points
    // and the stars of the last race ("" while the event is off).
    static std::string WeeklyEventLine();
    // The collect-to-win event's standing once it has started; empty before.
    static std::string CollectToWinLine();
};
