/*
 * Evens out the race from a routine that looks at RaceManager's ranking, acts on it and waits 0.2
 * s before the next look. While a bot is first, the gap sets a hardness, which
 * ControlCharactersSpeeds turns into player race speed while also adjusting the bots on the tube.
 * Once the player has led for over a second, the routine instead lands, repositions and speeds up
 * bots through their BotController. StartRace begins the routine with new local timers and
 * StopRace ends it.
 */
#include "race/RubberBandingManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/features/FeatureManager.h"
#include "course/ILevelGenerator.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "race/BotManager.h"
#include "race/RaceManager.h"
#include "race/RubberBandingSettings.h"
#include "race/RubberBandingUtils.h"

namespace {
using namespace RubberBandingUtils;

constexpr float kMaxLeaderDistance = 0.15f;

float SceneLength() {
    const LevelManager* level = LevelManager::Instance();
    const ILevelGenerator* generator = level ? level->LevelGenerator.get() : nullptr;
    return generator ? generator->SpawnedSceneLength() : 0.0f;
}

// A share of the course; 0 on a course without length.
float Share(float distance) {
    const float length = SceneLength();
    return length > 0.0f ? distance / length : 0.0f;
}

bool FairRubberbanding() { return static_cast<bool>(FeatureManager::Configuration().FairRubberbanding); }

const std::vector<RaceManager::Racer>* Ranking() {
    const RaceManager* race = RaceManager::Instance();
    return race ? &race->RacingCharacters() : nullptr;
}

bool RankingEmpty() {
    const auto* ranking = Ranking();
    return !ranking || ranking->empty();
}
}  // namespace

void RubberBandingManager::Apply(const RubberBandingSettings& settings) {
    maxRaceDifferenceSpeed = settings.maxRaceDifferenceSpeed;
}

void RubberBandingManager::StartRace() {
    // Ends a routine left from an earlier call, so two never band the same field.
    StopAllRoutines();
    _isRaceRunning = true;
    StartRoutine(RubberBandingRoutine());
}

void RubberBandingManager::StopRace() {
    StopAllRoutines();
    _isRaceRunning = false;
}

float RubberBandingManager::CalculatePlayerLeaderDistance() const {
    const auto* ranking = Ranking();
    if (!ranking || ranking->empty()) return 0.0f;
    // Both distances become course shares first: 500 against 440 on a course of 1000 gives 0.06.
    return std::abs(Share(Distance(ranking->front().get())) - Share(Distance(PlayerRacer())));
}

// The result refers to a member that the next call overwrites. With the player first and no null
// entries in the ranking, entry i - 1 belongs to ranking entry i.
const std::vector<float>& RubberBandingManager::CalculatePlayerBotsDistances() {
    _playerBotsDistances.clear();
    const auto* ranking = Ranking();
    if (!ranking) return _playerBotsDistances;
    const float playerDistance = Distance(PlayerRacer());
    for (const auto& racer : *ranking)
        if (racer && !racer->IsPlayer()) _playerBotsDistances.push_back(std::abs(Distance(racer.get()) - playerDistance));
    return _playerBotsDistances;
}

void RubberBandingManager::ControlCharactersSpeeds() {
    Controller::CharController* player = PlayerRacer();
    const BotManager* bots = BotManager::Instance();
    if (!player || !bots) return;
    // The further the player is behind, the lower the hardness and the higher this speed: hardness
    // 0.6 gives 0.4 of maxRaceDifferenceSpeed.
    player->SetRaceSpeed((1.0f - _playerLeaderDistanceHardness) * maxRaceDifferenceSpeed);
    const float playerSpeed = player->GetCurrentTotalSpeed();
    for (const auto& ref : bots->Bots()) {
        BotController* bot = ref.get();
        Controller::BotCharController* racer = bot ? bot->characterController.get() : nullptr;
        if (!IsOnTube(racer)) continue;
        // This is the bot's own course distance, not its gap to the player, so the two gentler
        // cases below apply only over the first 50.
        if (Distance(racer) > 50.0f)
            bot->SetRaceSpeed(-1.5f);
        else if (playerSpeed < 10.0f)
            bot->SetRaceSpeed(1.0f);
        else
            racer->CopySpeed(*player);
    }
}

engine::Routine RubberBandingManager::RubberBandingRoutine() {
    const float start = engine::Time::time();
    float timePlayerWasNotLeader = start;
    float checkLandBotAheadTime = start;
    float prevLandBotAheadTime = start;
    for (;;) {
        // Nothing to band until the race has ranked its racers.
        while (RankingEmpty()) co_await engine::NextFrame{};
        const auto& ranking = *Ranking();
        const Controller::CharController* first = ranking.front().get();
        if (first && !first->IsPlayer()) {
            // A gap of 0.06 gives 1 - 0.06 / 0.15 = 0.6; from 0.15 on, the cap holds the result at
            // 0.
            _playerLeaderDistanceHardness =
                1.0f - std::min(CalculatePlayerLeaderDistance(), kMaxLeaderDistance) / kMaxLeaderDistance;
            ControlCharactersSpeeds();
            // Refreshed while a bot leads, so the branch below waits until the player has been
            // ahead for more than 1 s.
            timePlayerWasNotLeader = engine::Time::time();
        } else if (engine::Time::time() - timePlayerWasNotLeader > 1.0f) {
            const float deltaDistance = 12.0f;
            if (engine::Time::time() - checkLandBotAheadTime > 10.0f) {
                const bool early = Share(Distance(PlayerRacer())) < 0.7f || CurrentLevelMode() == LevelMode::Endless;
                // Range excludes its integer maximum, so this is an even chance of 0 or 1. The
                // size test guards ranking[3], the racer in fourth place.
                if (engine::Random::Range(0, 2) == 0 && early && ranking.size() >= 4) {
                    if (BotController* bot = BotOf(ranking[3].get())) {
                        bot->LandAheadPlayer(0.0f);
                        engine::Log::Info("RubberBandingManager: Land ahead player");
                        prevLandBotAheadTime = engine::Time::time();
                    }
                }
                // Restarted whether or not a bot was landed, so a failed roll also waits over 10 s
                // for the next try.
                checkLandBotAheadTime = engine::Time::time();
            }
            if (FairRubberbanding()) co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 3.0f));

            Controller::CharController* player = PlayerRacer();
            const float playerDistance = Distance(player);
            const float playerRaceSpeed = player ? player->raceSpeed : 0.0f;
            const std::vector<float>& distances = CalculatePlayerBotsDistances();
            int moved = 0;
            for (std::size_t i = 1; i - 1 < distances.size(); ++i) {
                // The ranking is read afresh: the wait above may have changed it.
                const auto* now = Ranking();
                BotController* bot = now && i < now->size() ? BotOf((*now)[i].get()) : nullptr;
                // Within 5 s of a landing, or of the routine's start, bots are neither moved nor
                // sped up.
                if (bot && engine::Time::time() - prevLandBotAheadTime > 5.0f) {
                    // The distances are not refilled inside the loop, so this test comes out the
                    // same for each bot. With the player at 300, ranking entries 1 to 3 go to 288,
                    // 282 and 276.
                    if (distances.front() > deltaDistance) {
                        // 12, 18, 24 ... behind the player.
                        bot->RepositionBehindPlayer(playerDistance -
                                                    (deltaDistance + deltaDistance * static_cast<float>(i - 1) * 0.5f));
                        engine::Log::Info("RubberBandingManager: Reposition behind player");
                        ++moved;
                    }
                    bot->SetRaceSpeed(playerRaceSpeed + 10.0f);
                }
                const int toOvertake = engine::Random::Range(1, 4);
                engine::Log::Info("RubberBandingManager: numberOfPlayers to overtake " + std::to_string(toOvertake));
                // toOvertake is redrawn for each bot as 1 to 3, so with fair banding the pass ends
                // at a chance of 1 in 3 after one move, 2 in 3 after two and for certain after
                // three. Otherwise the loop covers the whole field at once.
                if (moved >= toOvertake && FairRubberbanding()) {
                    co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 3.0f));
                    break;
                }
            }
        }
        co_await engine::WaitForSeconds(0.2f);
    }
}
