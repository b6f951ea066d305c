#include "app/GameLoop.h"

#include <algorithm>
#include <cstdio>

#include "core/EventBus.h"
#include "course/LevelManager.h"
#include "modes/CupRouletteScreen.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "race/BotController.h"
#include "race/GameManager.h"
#include "race/PlayerProfile.h"
#include "race/RaceManager.h"
#include "racers/BotCharController.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerController.h"
#include "screens/MainMenuScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ReviveScreen.h"
#include "ui/UIManager.h"
#include "ui/loading/LoadingView.h"

namespace {

using Trevant::UISystem::UIManager;

bool ReviveOfferUp() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->CurrentScreen() && ui->CurrentScreen() == ui->GetScreen<ReviveScreen>();
}

bool ReachedEnd(const Controller::CharController& racer) {
    if (racer.IsPlayer()) {
        const PlayerController* player = PlayerController::Instance();
        return player && player->isFinishedLineReached;
    }
    const auto& bot = static_cast<const Controller::BotCharController&>(racer);
    const BotController* driver = bot.botController.get();
    return driver && driver->FinishedRace;
}

// How far along the course the racer is, in whole percent (at most 100).
int CoursePercent(const Controller::CharController& racer) {
    const LevelManager* level = LevelManager::Instance();
    const PathFollower* follower = racer.GetPathFollower();
    const float length = level ? level->GetTotalTubesLength() : 0.0f;
    if (!follower || !(length > 0.0f)) return 0;
    const float share = follower->FollowerDistancePassed / length;
    return static_cast<int>(std::min(share, 1.0f) * 100.0f);
}

// What each racer did, followed frame by frame.
struct Track {
    engine::Ref<Controller::CharController> racer;
    bool finished = false;
    float seconds = 0.0f;
};

// Play hands the race over to the cup roulette when its turn has come; the roulette, once stopped,
// opens the pre-run screen and prepares the race. Its spin comes with the roulette: until then play
// leaves the roulette screen up with nothing prepared, and the loop takes the roulette's end at once
// over the course behind the menu.
void StepPastUnspunRoulette() {
    UIManager* ui = UIManager::Instance();
    GameManager* game = GameManager::Instance();
    if (!ui || !game || game->GameInitialized) return;
    const Trevant::UISystem::UIScreen* current = ui->CurrentScreen();
    if (current && current->Type() != engine::TypeKey::Of<Trevant::Features::CupRoulette::CupRouletteScreen>()) return;
    engine::Log::Info("GameLoop: the cup roulette does not spin yet; the race is prepared as its end would.");
    ui->OpenScreen<PreRunScreen>();
    game->InitializeGameWithStartButton();
}

}  // namespace

bool GameLoop::MenuUp() {
    UIManager* ui = UIManager::Instance();
    const LevelManager* level = LevelManager::Instance();
    return ui && level && ui->CurrentScreen() && ui->CurrentScreen() == ui->GetScreen<MainMenuScreen>() &&
           level->IsLoaded() && !*GameManager::GameStarted;
}

GameLoop::Result GameLoop::PlayRace(engine::World& world, const std::string& inputScript, int maxFrames) {
    Result result;
    auto runUntil = [&](auto&& condition) {
        while (!condition() && result.frames < maxFrames) {
            world.StepFrame();
            ++result.frames;
        }
        return condition();
    };

    result.menuShown = runUntil(MenuUp);
    if (!result.menuShown) return result;

    // Play, as the main menu's button does; the pre-run countdown gives "GO!".
    if (MainMenuScreen* menu = UIManager::Instance()->GetScreen<MainMenuScreen>()) menu->Callback_OnPlayButtonClicked();
    StepPastUnspunRoulette();
    result.started = runUntil([] { return *GameManager::GameStarted; });
    if (!result.started) return result;
    const double go = engine::Time::time();
    if (!inputScript.empty()) {
        std::string error;
        if (!world.Service<engine::input::InputSystem>().LoadScript(inputScript, &error))
            engine::Log::Error("GameLoop: the input script is not valid: " + error);
    }

    RaceManager* race = RaceManager::Instance();
    GameManager* game = GameManager::Instance();
    std::vector<Track> tracks;
    if (race) {
        tracks.reserve(race->RacingCharacters().size());
        for (const RaceManager::Racer& racer : race->RacingCharacters()) tracks.push_back(Track{racer});
    }
    bool poolReached = false;
    engine::Subscription completed = EventBus::OnGameCompleted->Subscribe([&poolReached] { poolReached = true; });
    double playerFinishedAt = -1.0;
    bool fell = false;
    bool aborted = false;

    while (result.frames < maxFrames) {
        world.StepFrame();
        ++result.frames;
        const double now = engine::Time::time();
        for (Track& track : tracks) {
            const Controller::CharController* racer = track.racer.get();
            if (track.finished || !racer || !ReachedEnd(*racer)) continue;
            track.finished = true;
            track.seconds = static_cast<float>(now - go);
            if (racer->IsPlayer()) playerFinishedAt = now;
        }
        if (poolReached) break;
        // A fall that opened the revive offer ends the player's race: the headless player watches
        // no video.
        if (game && game->GameEndReason == ::GameEndReason::Failed && ReviveOfferUp()) {
            fell = true;
            break;
        }
        if (playerFinishedAt >= 0.0 && now - playerFinishedAt > FinishGraceSeconds && game) {
            engine::Log::Warning("GameLoop: the player never reached the pool after the finish; the race is aborted.");
            game->GameAborted();
            aborted = true;
            break;
        }
    }
    result.completed = poolReached || fell || aborted;
    result.endedBy = fell ? "fall" : (poolReached && !aborted ? "pool" : (aborted ? "abort" : ""));

    // The standings as the race left them: the finish order, then the others farthest first.
    if (race) {
        int place = 0;
        for (const RaceManager::Racer& ranked : race->RacingCharacters()) {
            const Controller::CharController* racer = ranked.get();
            if (!racer) continue;
            Racer line;
            line.place = ++place;
            line.isPlayer = racer->IsPlayer();
            const std::shared_ptr<PlayerProfile> profile = racer->GetProfile();
            line.name = profile && !profile->Name.empty() ? profile->Name : (line.isPlayer ? "Player" : "Bot");
            for (const Track& track : tracks)
                if (track.racer.get() == racer) {
                    line.finished = track.finished;
                    line.seconds = track.seconds;
                }
            line.fell = line.isPlayer && fell;
            line.percent = line.fell && game ? game->GameOverPercent : CoursePercent(*racer);
            result.racers.push_back(std::move(line));
        }
    }
    if (!result.completed) return result;

    if (!fell) {
        // The results stay up a moment, then the way back is taken as the round screen's button
        // would: the main menu under the loading cover.
        const double shown = engine::Time::time();
        runUntil([shown] { return engine::Time::time() - shown >= ResultsSeconds; });
        Trevant::Common::View::LoadingView::Show(
            [] {
                if (auto* conductor = GameManager::Instance()) conductor->OpenMenu();
            },
            [] {
                const LevelManager* level = LevelManager::Instance();
                return !level || level->IsLoaded();
            },
            true, true);
    }
    // After a fall the revive offer runs out and the race is left for the main menu by itself.
    result.backAtMenu = runUntil(MenuUp);
    return result;
}

std::vector<std::string> GameLoop::ResultLines(const Result& result) {
    std::vector<std::string> lines;
    char buffer[160];
    for (const Racer& r : result.racers) {
        const std::string name = r.name + (r.isPlayer ? " (you)" : "");
        std::string outcome;
        if (r.finished) {
            std::snprintf(buffer, sizeof buffer, "finished in %.2f s", static_cast<double>(r.seconds));
            outcome = buffer;
        } else if (r.fell) {
            outcome = "fell at " + std::to_string(r.percent) + "% of the course";
        } else {
            outcome = "did not finish (" + std::to_string(r.percent) + "% of the course)";
        }
        std::snprintf(buffer, sizeof buffer, "%2d. %-22s %s", r.place, name.c_str(), outcome.c_str());
        lines.emplace_back(buffer);
    }
    return lines;
}
