/*
 * Runs the game headless from the command line, either as a scripted session or as one cup
 * followed by some frames on the main menu. Both ways seed the random generator, create a world,
 * start the game through Launch, play, print a state hash and shut the platform down. A session
 * can ask for a restart, which repeats those steps with a new world while the script and
 * fingerprint carry on. The exit code is 0 on success, 2 when arguments, set-up or scripts can't
 * be used, and 1 when loading, play or shutdown fails.
 */
#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "app/PlatformSetup.h"
#include "app/ProgressBar.h"
#include "app/Session.h"

#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "debug/DebugConsoleSettings.h"
#include "debug/DebugConsoles.h"
#include "platform/runtime/HeadlessDriver.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/storage/SaveFolders.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Gives 0 when no currency manager exists, so the reports can call it without a check.
int Coins() {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(CurrencyType::Coins) : 0;
}

// Sets the platform up and starts the game up to "Game"; 0 once it is active, else the exit code.
int Launch(const CommandLine& line, engine::World& world, Session::Script* session) {
    std::string error;
    // The log is held from the set-up on, as the save store and the kit open there and what they
    // report must reach the player. While the bar is drawn held lines are written on lines of their
    // own, above the bar.
    std::size_t written = 0;
    // Empty until the first progress report; flushHeld takes a non-empty bar to mean that one is
    // on the screen.
    std::string bar;
    // Declared outside the block because the log capture ends with the block, while the result is
    // still needed after it.
    GameStartup::Result result;
    {
        engine::LogCapture held;
        // Prints the lines captured since the last call, with `written` as the count already
        // shown. A drawn bar is first overwritten with blanks and afterwards drawn again. The
        // width adds 8 for the word "loading" and its space: a bar of 20 characters blanks 28
        // columns.
        auto flushHeld = [&held, &written, &bar] {
            if (written == held.Lines().size()) return;
            if (!bar.empty()) std::printf("\r%*s\r", static_cast<int>(bar.size() + 8), "");
            for (; written < held.Lines().size(); ++written) {
                const engine::LogLine& l = held.Lines()[written];
                std::printf("[%s] %s\n", std::string(engine::LogLevelName(l.level)).c_str(), l.text.c_str());
            }
            if (!bar.empty()) std::printf("loading %s", bar.c_str());
            std::fflush(stdout);
        };
        if (!PlatformSetup::Configure(line, world, error)) {
            // Held lines go out before the error, otherwise an early return would drop the log
            // that explains it.
            flushHeld();
            std::fprintf(stderr, "splashdown: %s\n", error.c_str());
            return 2;
        }
        // The script is read only while it has no steps. After a restart the session still holds
        // the steps from the first launch, so they are not read again.
        if (session && session->steps.empty() && !PlatformSetup::ReadSessionScript(line, *session, error)) {
            flushHeld();
            std::fprintf(stderr, "splashdown: %s\n", error.c_str());
            return 2;
        }
        if (session) Session::PrepareLaunch(world, *session, line.stopAtFrame);
        std::printf("splashdown: a slide-racing game, run headless on a simulated clock (seed %d, data from '%s')\n",
                    line.seed, engine::storage::SaveFolders::AppDataPath().string().c_str());
        flushHeld();
        const GameStartup::Result startup = GameStartup::Run(world, [&](float progress) {
            // Must come before the new text is assigned: flushHeld blanks the line by the length
            // of the bar that is on the screen now.
            flushHeld();
            bar = ProgressBar::Render(progress);
            std::printf("\rloading %s", bar.c_str());
            std::fflush(stdout);
        });
        flushHeld();
        // Ends the bar's line, which has been rewritten in place without a newline.
        if (!bar.empty()) std::printf("\n");
        result = startup;
    }
    // A session's output is the same from run to run: the log's lines carry the wall clock.
    engine::Log::SetConsoleOutput(session == nullptr);
    const GameStartup::Result& startup = result;
    // Both flags are required. The platform is already set up at this point, so it is shut down
    // before the return, and a shutdown error is printed without changing the code 1.
    if (!startup.gameLoaded || !startup.gameActive) {
        std::fprintf(stderr, "splashdown: the game did not finish loading within %d frames\n", startup.frames);
        if (!PlatformSetup::Shutdown(world, error)) std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 1;
    }
    std::printf("splashdown: scene 'Game' is active and OnGameLoaded was raised after %d frames (%.2f s)\n",
                startup.frames, engine::Time::time());
    if (DebugConsoleSettings::Enabled()) {
        // Each page is built as a tester opening it would build it.
        auto& pages = KelmorTarvo::Kit().Console();
        std::string titles;
        for (engine::console::DebugPage* page : pages.Pages()) {
            pages.Show(*page);
            // The first title gets only a quote and later ones a comma too, so pages A and B give
            // 'A', 'B'.
            titles += (titles.empty() ? "'" : ", '") + page->GetTitle() + "'";
        }
        // Closes the console again, as the loop leaves the last page showing.
        pages.Hide();
        std::string categories;
        if (DebugConsoles* consoles = DebugConsoles::Find(); consoles && consoles->Options())
            for (const std::string& category : consoles->Options()->Categories())
                categories += (categories.empty() ? "'" : ", '") + category + "'";
        std::printf("splashdown: the debug console is on: pages %s; options %s\n", titles.c_str(), categories.c_str());
    }
    return 0;
}


}  // namespace

// The session script played from the save: a restart step closes the game, as its player would,
// and launches it again in a new world.
int PlaySession(const CommandLine& line) {
    // The script and the fingerprint live outside the loop so that they survive a restart; the
    // world is created anew on each pass.
    Session::Script session;
    std::uint64_t fingerprint = 0;
    for (;;) {
        // Reseeding on each pass, before the world is created, starts every launch of the session
        // from the same random state.
        engine::Random::InitState(line.seed);
        engine::World world;
        if (const int code = Launch(line, world, &session); code != 0) return code;
        std::string script, error;
        if (!PlatformSetup::ReadInputScript(line, world, script, error)) {
            std::fprintf(stderr, "splashdown: %s\n", error.c_str());
            std::string shutdownError;
            if (!PlatformSetup::Shutdown(world, shutdownError)) std::fprintf(stderr, "splashdown: %s\n", shutdownError.c_str());
            return 2;
        }
        std::fflush(stdout);
        const Session::Outcome outcome = Session::Play(world, session, script, stdout, fingerprint);
        // The platform is shut down while the old world still exists. `continue` then destroys
        // that world before the next pass creates its own, so two worlds never overlap here.
        if (outcome == Session::Outcome::Restart) {
            if (!PlatformSetup::Shutdown(world, error)) {
                std::fprintf(stderr, "splashdown: %s\n", error.c_str());
                return 1;
            }
            continue;
        }
        if (outcome == Session::Outcome::Done) {
            std::printf("splashdown: the session is played; the player has:\n");
            for (const std::string& l : Session::Summary()) std::printf("  %s\n", l.c_str());
        }
        // The hash is taken before Shutdown, from the world as play left it. The multiplication
        // wraps at 64 bits, and as the factor is odd, different fingerprints give different terms;
        // a fingerprint of 0 leaves the world's hash unchanged.
        std::printf("splashdown: state hash %016llx (the world and every cup of the session)\n",
                    static_cast<unsigned long long>(world.ComputeStateHash() ^ (fingerprint * 0x9e3779b97f4a7c15ull)));
        if (!PlatformSetup::Shutdown(world, error)) {
            std::fprintf(stderr, "splashdown: %s\n", error.c_str());
            return 1;
        }
        // An outcome other than Restart or Done still prints its hash and shuts down, but exits
        // with 1.
        return outcome == Session::Outcome::Done ? 0 : 1;
    }
}

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        // A bad command line prints the usage to stderr and exits with 2, while a request for help
        // prints it to stdout and exits with 0.
        std::fprintf(stderr, "splashdown: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    // A session takes over the whole run; the code below plays a single cup.
    if (!line->session.empty()) return PlaySession(*line);

    engine::Random::InitState(line->seed);
    engine::World world;
    // With a null session, Launch skips the session script and its preparation, and leaves the
    // log's console output on.
    if (const int code = Launch(*line, world, nullptr); code != 0) return code;
    std::string script;
    if (!PlatformSetup::ReadInputScript(*line, world, script, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        std::string shutdownError;
        if (!PlatformSetup::Shutdown(world, shutdownError)) std::fprintf(stderr, "splashdown: %s\n", shutdownError.c_str());
        return 2;
    }
    // Sampled after start-up, so coins the player already has when the game is loaded count as
    // held before the cup.
    const int coinsBefore = Coins();
    std::printf("splashdown: playing one cup from the main menu, round after round, the player's touches from %s\n",
                line->input.empty() ? "the default input script" : ("'" + line->input + "'").c_str());
    std::fflush(stdout);

    const GameLoop::CupResult cup = GameLoop::PlayCup(world, script);
    // `ok` gates the reports below and decides the exit code; a failed jurassic race can still
    // turn it false.
    bool ok = Session::PrintCup(cup, stdout);
    if (ok)
        std::printf("splashdown: the cup took %zu rounds (%d frames from the menu to the menu); the wallet holds %d coins "
                    "(%d before the cup)\n",
                    cup.rounds.size(), cup.frames, Coins(), coinsBefore);
    // The text is built even when the cup failed, as the initializer runs before the condition;
    // only the printing depends on `ok`. The league and event lines below work the same way.
    if (const std::string missions = GameLoop::MissionsLine(); ok && !missions.empty())
        std::printf("splashdown: missions: %s\n", missions.c_str());
    if (const std::string chests = GameLoop::ChestsLine(); ok && !chests.empty())
        std::printf("splashdown: chest slots: %s\n", chests.c_str());
    // Unlike the report lines this call acts on the world, so it is made only after a good cup. It
    // also comes after the wallet line, whose coin count therefore leaves out anything the chest
    // gives.
    if (const std::string opened = ok ? GameLoop::OpenReadyChest(world) : std::string(); !opened.empty())
        std::printf("splashdown: on the main menu %s\n", opened.c_str());
    if (const std::string leagues = GameLoop::LeaguesLine(); ok && !leagues.empty())
        std::printf("splashdown: leagues: %s\n", leagues.c_str());
    if (const std::string weekly = GameLoop::WeeklyEventLine(); ok && !weekly.empty())
        std::printf("splashdown: weekly event %s\n", weekly.c_str());
    if (const std::string collect = GameLoop::CollectToWinLine(); ok && !collect.empty())
        std::printf("splashdown: collect-to-win event %s\n", collect.c_str());
    // An open jurassic race event (its record on and its window open) is played once from the menu.
    if (ok && GameLoop::JurassicEventUp()) {
        std::printf("splashdown: the jurassic race event is open: one jurassic race from its main-menu button\n");
        const GameLoop::Result race = GameLoop::PlayJurassicRace(world, script);
        for (const std::string& l : GameLoop::ResultLines(race)) std::printf("  %s\n", l.c_str());
        // The message names the first stage that was missed: a race that started but did not
        // complete reads "never ended". The failure only clears `ok`, so the closing frames, the
        // hash and the shutdown still follow.
        if (!race.started || !race.completed || !race.backAtMenu) {
            ok = false;
            std::fprintf(stderr, "splashdown: the jurassic race stopped after %d frames: %s\n", race.frames,
                         !race.started ? "the race never started" : !race.completed ? "the race never ended"
                                                                                    : "the main menu never came back");
        } else {
            if (!race.cardPack.empty()) std::printf("splashdown: the jurassic reward's card pack: %s\n", race.cardPack.c_str());
            std::printf("splashdown: jurassic race ended by %s; the event: %s; back on the main menu\n",
                        Session::EndedBy(race.endedBy), race.jurassicReward.empty() ? "no finish yet" : race.jurassicReward.c_str());
        }
    }
    // Runs whether or not play succeeded, and before the hash, which therefore covers the world as
    // these frames leave it.
    engine::HeadlessDriver(world).RunFrames(line->frames);

    std::printf("splashdown: ran %d frames in all (start-up, the race and %d frames on the main menu), the last in "
                "scene '%s' (%.2f s simulated, seed %d), %zu objects alive\n",
                engine::Time::frameCount(), line->frames, world.activeScene().name().c_str(), engine::Time::time(),
                line->seed, world.objectCount());
    std::printf("splashdown: state hash %016llx (a fingerprint of the world and of the cup played: the racers' paths "
                "and results; the same seed and input give the same hash)\n",
                static_cast<unsigned long long>(world.ComputeStateHash() ^ (cup.fingerprint * 0x9e3779b97f4a7c15ull)));
    // A failed shutdown gives 1 even after a good cup.
    if (!PlatformSetup::Shutdown(world, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}
