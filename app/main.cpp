#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "app/PlatformSetup.h"
#include "app/ProgressBar.h"

#include "core/currency/CurrencyManager.h"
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

int Coins() {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(CurrencyType::Coins) : 0;
}

const char* EndedBy(const std::string& endedBy) {
    if (endedBy == "finish") return "the player's finish";
    if (endedBy == "fall") return "the player's fall";
    if (endedBy == "abort") return "an abort";
    return "nothing: it did not end";
}

}  // namespace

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

    engine::Random::InitState(line->seed);
    engine::World world;
    // The log is held from the set-up on, as the save store and the kit open there and what they
    // report must reach the player. While the bar is drawn held lines are written on lines of their
    // own, above the bar.
    std::size_t written = 0;
    std::string bar;
    GameStartup::Result result;
    {
        engine::LogCapture held;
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
        if (!PlatformSetup::Configure(*line, world, error)) {
            flushHeld();
            std::fprintf(stderr, "splashdown: %s\n", error.c_str());
            return 2;
        }
        std::printf("splashdown: a slide-racing game, run headless on a simulated clock (seed %d, data from '%s')\n",
                    line->seed, engine::storage::SaveFolders::AppDataPath().string().c_str());
        flushHeld();
        const GameStartup::Result startup = GameStartup::Run(world, [&](float progress) {
            flushHeld();
            bar = ProgressBar::Render(progress);
            std::printf("\rloading %s", bar.c_str());
            std::fflush(stdout);
        });
        flushHeld();
        if (!bar.empty()) std::printf("\n");
        result = startup;
    }
    engine::Log::SetConsoleOutput(true);
    const GameStartup::Result& startup = result;
    if (!startup.gameLoaded || !startup.gameActive) {
        std::fprintf(stderr, "splashdown: the game did not finish loading within %d frames\n", startup.frames);
        if (!PlatformSetup::Shutdown(world, error)) std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 1;
    }
    std::printf("splashdown: scene 'Game' is active and OnGameLoaded was raised after %d frames (%.2f s)\n",
                startup.frames, engine::Time::time());
    std::string script;
    if (!PlatformSetup::ReadInputScript(*line, world, script, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        std::string shutdownError;
        if (!PlatformSetup::Shutdown(world, shutdownError)) std::fprintf(stderr, "splashdown: %s\n", shutdownError.c_str());
        return 2;
    }
    const int coinsBefore = Coins();
    std::printf("splashdown: playing one cup from the main menu, round after round, the player's touches from %s\n",
                line->input.empty() ? "the default input script" : ("'" + line->input + "'").c_str());
    std::fflush(stdout);

    const GameLoop::CupResult cup = GameLoop::PlayCup(world, script);
    bool ok = !cup.rounds.empty();
    for (const GameLoop::Result& round : cup.rounds) {
        if (!round.rouletteWorld.empty())
            std::printf("splashdown: the cup roulette spun and landed on the world '%s'\n", round.rouletteWorld.c_str());
        if (!round.racers.empty()) {
            std::printf("splashdown: %s, round %d (%zu racers, %d qualify), ended by %s:\n",
                        round.cup.empty() ? "the race" : round.cup.c_str(), round.round, round.racers.size(),
                        round.target, EndedBy(round.endedBy));
            for (const std::string& l : GameLoop::ResultLines(round)) std::printf("  %s\n", l.c_str());
        }
        if (!round.menuShown && &round == &cup.rounds.front()) {
            ok = false;
            std::fprintf(stderr, "splashdown: the game loop stopped after %d frames: the main menu never came up\n",
                         round.frames);
        } else if (!round.started || !round.completed || (!round.nextRound && !round.backAtMenu)) {
            ok = false;
            std::fprintf(stderr, "splashdown: the game loop stopped after %d frames of round %d: %s\n", round.frames,
                         round.round,
                         !round.started     ? "the race never started"
                         : !round.completed ? "the round never ended"
                                            : "neither the next round nor the main menu came after the round");
        } else if (round.nextRound) {
            std::printf("splashdown: the player qualified; on to round %d\n", round.round + 1);
        } else {
            if (!round.cardPack.empty()) std::printf("splashdown: the cup's card pack: %s\n", round.cardPack.c_str());
            std::printf("splashdown: %s; back on the main menu\n",
                        round.playerQualified ? "the player won the cup" : "the player was eliminated");
        }
    }
    if (ok)
        std::printf("splashdown: the cup took %zu rounds (%d frames from the menu to the menu); the wallet holds %d coins "
                    "(%d before the cup)\n",
                    cup.rounds.size(), cup.frames, Coins(), coinsBefore);
    if (const std::string missions = GameLoop::MissionsLine(); ok && !missions.empty())
        std::printf("splashdown: missions: %s\n", missions.c_str());
    if (const std::string chests = GameLoop::ChestsLine(); ok && !chests.empty())
        std::printf("splashdown: chest slots: %s\n", chests.c_str());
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
        if (!race.started || !race.completed || !race.backAtMenu) {
            ok = false;
            std::fprintf(stderr, "splashdown: the jurassic race stopped after %d frames: %s\n", race.frames,
                         !race.started ? "the race never started" : !race.completed ? "the race never ended"
                                                                                    : "the main menu never came back");
        } else {
            if (!race.cardPack.empty()) std::printf("splashdown: the jurassic reward's card pack: %s\n", race.cardPack.c_str());
            std::printf("splashdown: jurassic race ended by %s; the event: %s; back on the main menu\n",
                        EndedBy(race.endedBy), race.jurassicReward.empty() ? "no finish yet" : race.jurassicReward.c_str());
        }
    }
    engine::HeadlessDriver(world).RunFrames(line->frames);

    std::printf("splashdown: ran %d frames in all (start-up, the race and %d frames on the main menu), the last in "
                "scene '%s' (%.2f s simulated, seed %d), %zu objects alive\n",
                engine::Time::frameCount(), line->frames, world.activeScene().name().c_str(), engine::Time::time(),
                line->seed, world.objectCount());
    std::printf("splashdown: state hash %016llx (a fingerprint of the world and of the cup played: the racers' paths "
                "and results; the same seed and input give the same hash)\n",
                static_cast<unsigned long long>(world.ComputeStateHash() ^ (cup.fingerprint * 0x9e3779b97f4a7c15ull)));
    if (!PlatformSetup::Shutdown(world, error)) {
        std::fprintf(stderr, "splashdown: %s\n", error.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}
