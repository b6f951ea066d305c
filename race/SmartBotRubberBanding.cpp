/*
 * Keeps bots near the player by moving them along the tube and setting their race speeds. Activate
 * takes a snapshot of the V4 flags, starts the timers and, with V4, subscribes to the player's
 * jumps. From then on an update first looks for a leading player to overtake, then for bots left
 * behind, then sets speeds, until Deactivate. Jumps arrive outside the update through
 * OnPlayerJumped, which picks bots to fly along. The bots in the air and the time of the last
 * jump, reported through UpdateBotsInAir, decide whether CanAnotherBotJump lets one more go.
 */
#include "race/SmartBotRubberBanding.h"

#include <algorithm>
#include <cmath>

#include "core/features/FeatureManager.h"
#include "modes/CupManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"
#include "race/BotManager.h"
#include "race/BotsConfiguration.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RubberBandingSettings.h"
#include "race/RubberBandingUtils.h"
#include "race/SmartBotController.h"

namespace {
using namespace RubberBandingUtils;

const SmartBotsRemoteConfig& SmartBots() { return FeatureManager::Configuration().SmartBots.Config(); }
const SmartBotsV4RemoteConfig& V4() { return FeatureManager::Configuration().SmartBotsV4.Config(); }
// Reads the feature as it is at the call, while _smartBotsV4Enabled holds what it was at
// activation, so the two can differ during a race.
bool V4EnabledNow() { return static_cast<bool>(FeatureManager::Configuration().SmartBotsV4); }

const std::vector<engine::Ref<BotController>>* Roster() {
    const BotManager* bots = BotManager::Instance();
    return bots ? &bots->Bots() : nullptr;
}

float ProgressPercent(const Controller::CharController& racer) {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetPlayerProgressPercent(racer) : 0.0f;
}

// A racer the passes may move: a bot with a driver, on the tube.
BotController* MovableBot(const Controller::CharController* racer) {
    BotController* bot = BotOf(racer);
    return bot && IsOnTube(racer) ? bot : nullptr;
}
}  // namespace

void SmartBotRubberBanding::Apply(const RubberBandingSettings& settings) {
    speedByDistanceCurve = RubberBandingSettings::Curve(settings.speedByDistanceCurve);
    speedByDistanceCurveHard = RubberBandingSettings::Curve(settings.speedByDistanceCurveHard);
    nearPlayerBotProfile =
        settings.nearPlayerBotProfile.empty() ? nullptr : BotsConfiguration::LoadProfile(settings.nearPlayerBotProfile);
}

const engine::anim::AnimationCurve& SmartBotRubberBanding::SpeedByDistanceCurve() const {
    return _smartBotsV4Enabled && _smartBotsV4HardVersion ? speedByDistanceCurveHard : speedByDistanceCurve;
}

void SmartBotRubberBanding::Activate() {
    _smartBotsV4Enabled = V4EnabledNow();
    // Read even with V4 off, so it counts only together with _smartBotsV4Enabled.
    _smartBotsV4HardVersion = V4().IsHardVersion;
    if (_smartBotsV4Enabled) {
        // A second activation (after a revive) must not add the handler twice.
        Unsubscribe();
        if (PlayerController* player = PlayerController::Instance()) {
            player->Jumped.Add(this, &SmartBotRubberBanding::OnPlayerJumped);
            // Unsubscribe must take the handler off this same player, which
            // PlayerController::Instance() may no longer return by then.
            _jumpSource = player;
        }
        raceSpeedUpdateInterval = _smartBotsV4HardVersion ? V4().RaceSpeedUpdateIntervalHard : V4().RaceSpeedUpdateInterval;
    }
    botsInAir.clear();
    const float now = engine::Time::time();
    // The timers start at the activation, not at zero, so nothing that waits on them is due at
    // once: activated at 10 s with minJumpInterval 3, CanAnotherBotJump stays false up to and
    // including 13 s.
    timeSinceLastJump = now;
    _lastRepositionTime = now;
    _lastTimePlayerNotLeader = now;
    _lastRaceSpeedUpdateTime = now;
    _isActive = true;
}

void SmartBotRubberBanding::Deactivate() {
    // Whatever the feature says now: a handler added at activation is always taken out.
    Unsubscribe();
    botsInAir.clear();
    _isActive = false;
}

// Does nothing when not subscribed or when the player is already gone, so it can be called more
// than once.
void SmartBotRubberBanding::Unsubscribe() {
    if (PlayerController* player = _jumpSource.get()) player->Jumped.Remove(this, &SmartBotRubberBanding::OnPlayerJumped);
    _jumpSource = nullptr;
}

void SmartBotRubberBanding::OnDestroy() {
    Unsubscribe();
}

// A bot is listed at most once, yet a repeated jump report still restarts the jump interval. A
// landing only takes the bot off the list and leaves the interval running.
void SmartBotRubberBanding::UpdateBotsInAir(SmartBotController* bot, bool isJumping) {
    if (!bot) return;
    const auto listed = std::find_if(botsInAir.begin(), botsInAir.end(), [bot](const auto& b) { return b.get() == bot; });
    if (isJumping) {
        if (listed == botsInAir.end()) botsInAir.emplace_back(bot);
        timeSinceLastJump = engine::Time::time();
    } else if (listed != botsInAir.end()) {
        botsInAir.erase(listed);
    }
}

bool SmartBotRubberBanding::CanAnotherBotJump() const {
    // Destroyed bots no longer count as flying.
    const auto flying = std::count_if(botsInAir.begin(), botsInAir.end(), [](const auto& b) { return b.get() != nullptr; });
    // Both limits are strict: with the defaults, two bots flying and a last jump 3.5 s ago allow
    // another, while three flying or a jump exactly 3 s ago do not.
    return static_cast<float>(flying) < maxBotCountInAir && engine::Time::time() - timeSinceLastJump > minJumpInterval;
}

void SmartBotRubberBanding::Update() {
    if (!_isActive || !*GameManager::GameStarted) return;
    const RaceManager* race = RaceManager::Instance();
    if (!race || race->RacingCharacters().empty() || CurrentLevelMode() != LevelMode::Normal) return;
    const Controller::CharController* leader = race->GetLeaderNotFinished();
    if (!leader) return;
    const float now = engine::Time::time();
    if (!leader->IsPlayer()) {
        // Restarted on every update in which a bot leads, so the player must hold the lead without
        // a break for the whole interval.
        _lastTimePlayerNotLeader = now;
    } else if (now - _lastTimePlayerNotLeader >= SmartBots().PlayerLeaderOvertakeInterval) {
        // Restarted before the attempt, so one that moves no bot also waits a full interval until
        // the next.
        _lastTimePlayerNotLeader = now;
        OvertakePlayerLeader(now);
    }
    RepositionBotsLeftBehind(now);
    UpdateRaceSpeeds(now);
}

void SmartBotRubberBanding::OvertakePlayerLeader(float now) {
    Controller::CharController* player = PlayerRacer();
    const RaceManager* race = RaceManager::Instance();
    if (!player || !race) return;
    if (_smartBotsV4Enabled && ProgressPercent(*player) > 40.0f) return;
    const SmartBotsRemoteConfig& config = SmartBots();
    // The chance is a fraction: at 0.3 a draw of 0.2 goes on, and one of 0.5 gives up this
    // attempt.
    if (engine::Random::Range(0.0f, 1.0f) > config.OvertakePlayerLeaderChance) return;
    const int wanted = RangeInclusive(config.PlayerLeaderBotsMinCountToReposition, config.PlayerLeaderBotsMaxCountToReposition);
    const float playerDistance = Distance(player);
    const CupManager* cups = CupManager::Instance();
    const bool pastOnboarding = cups && cups->CurrentCupNumber() > config.OnboardingCups;
    int count = 0;
    for (const auto& racer : race->RacingCharacters()) {
        if (count >= wanted) break;
        BotController* bot = MovableBot(racer.get());
        if (!bot) continue;
        const float distance = Distance(racer.get());
        // The bot must be behind by more than the configured distance. With the player at 300 and
        // a distance of 50, a bot at 240 qualifies, while those at 260 and 310 are passed over.
        if (!(distance < playerDistance) || !(playerDistance - distance > config.PlayerLeaderBotsRepositionDistance)) continue;
        if (engine::Random::Range(0.0f, 1.0f) <= config.JumpAheadPlayerLeaderChance) {
            bot->LandAheadPlayer(0.0f);
        } else {
            bot->RepositionBehindPlayer(playerDistance - engine::Random::Range(config.PlayerLeaderBotsRepositionRangeMin,
                                                                              config.PlayerLeaderBotsRepositionRangeMax));
            // Only bots placed behind the player get the boost, and only past the onboarding cups;
            // without a cup manager none does.
            if (pastOnboarding) racer->Boost(nullptr, -1.0f, true, false);
        }
        ++count;
    }
    engine::Log::Info(engine::system::Format("[SmartBotRubberBanding] Overtake player leader, repositioned {0} bots, at {1}",
                                             count, now));
}

void SmartBotRubberBanding::RepositionBotsLeftBehind(float now) {
    const bool v4 = V4EnabledNow();
    const float interval = v4 ? V4().BotsRepositionInterval : SmartBots().BotsRepositionInterval;
    if (!(now - _lastRepositionTime > interval)) return;
    const Controller::CharController* player = PlayerRacer();
    const RaceManager* race = RaceManager::Instance();
    const auto* roster = Roster();
    if (!player || !race) return;
    const SmartBotsRemoteConfig& config = SmartBots();
    // The hard version takes a share of the whole roster, cut down to a whole number: 0.5 of 7
    // bots gives 3.
    const int wanted = _smartBotsV4Enabled && _smartBotsV4HardVersion
                           ? static_cast<int>(V4().BotsAmountPercentageToReposition *
                                              static_cast<float>(roster ? roster->size() : 0))
                           : RangeInclusive(config.BotsMinCountToReposition, config.BotsMaxCountToReposition);
    const float playerDistance = Distance(player);
    int count = 0;
    const auto& ranking = race->RacingCharacters();
    // Walks the ranking from its end, so when more bots qualify than are wanted, those ranked last
    // are moved first.
    for (auto it = ranking.rbegin(); it != ranking.rend() && count < wanted; ++it) {
        BotController* bot = MovableBot(it->get());
        if (!bot) continue;
        const float distance = Distance(it->get());
        if (!(distance < playerDistance) || !(playerDistance - distance > config.BotsRepositionDistance)) continue;
        bot->RepositionBehindPlayer(playerDistance -
                                    engine::Random::Range(config.BotsRepositionRangeMin, config.BotsRepositionRangeMax));
        ++count;
    }
    // Set only after a full pass, so an update that found no player or race tries again at the
    // next one; a pass that moved no bot still counts.
    _lastRepositionTime = now;
    engine::Log::Info(engine::system::Format("[SmartBotRubberBanding] Repositioned {0} bots, at {1}", count, now));
}

void SmartBotRubberBanding::UpdateRaceSpeeds(float now) {
    if (_smartBotsV4Enabled && _smartBotsV4HardVersion) {
        UpdateRaceSpeedsHard(now);
        return;
    }
    // Guards only the pacing below: the hard version has already returned above, whatever this
    // feature says.
    if (!FeatureManager::Configuration().SmartBots) return;
    Controller::CharController* player = PlayerRacer();
    const auto* roster = Roster();
    if (!player || !roster) return;
    player->SetRaceSpeed(0.0f);
    const float playerDistance = Distance(player);
    const float playerSpeed = player->GetCurrentTotalSpeed();
    for (const auto& ref : *roster) {
        BotController* bot = ref.get();
        Controller::BotCharController* racer = bot ? bot->characterController.get() : nullptr;
        // This check is also relied on to drop a bot without a racer, as racer is used unguarded
        // below.
        if (!IsOnTube(racer)) continue;
        // A bot at 200 gets -1.5 with the player at 180 and 2.5 with the player at 230. Up to 150
        // it copies the player's speed, or gets 1.5 while the player is slower than 10.
        const float distance = Distance(racer);
        // Past the opening stretch a bot that ran away waits and one left behind catches up. The
        // speed goes to the racer found above, where the bot would look it up again.
        if (distance > 150.0f)
            racer->SetRaceSpeed(playerDistance < distance ? -1.5f : 2.5f);
        else if (playerSpeed < 10.0f)
            racer->SetRaceSpeed(1.5f);
        else
            racer->CopySpeed(*player);
    }
}

void SmartBotRubberBanding::UpdateRaceSpeedsHard(float now) {
    if (!(now - _lastRaceSpeedUpdateTime > raceSpeedUpdateInterval)) return;
    // Taken before the checks below, unlike in RepositionBotsLeftBehind, so a pass without a
    // player also uses up its interval.
    _lastRaceSpeedUpdateTime = now;
    Controller::CharController* player = PlayerRacer();
    const auto* roster = Roster();
    if (!player || !roster) return;
    player->SetRaceSpeed(0.0f);
    const float playerProgress = ProgressPercent(*player);
    const float playerDistance = Distance(player);
    const engine::anim::AnimationCurve& curve = SpeedByDistanceCurve();
    // Holds raw pointers meant for one pass only, so each pass empties it before use;
    // OnPlayerJumped shares the same buffer.
    _byGap.clear();
    for (const auto& ref : *roster) {
        auto* bot = dynamic_cast<SmartBotController*>(ref.get());
        Controller::BotCharController* racer = bot ? bot->characterController.get() : nullptr;
        if (!IsOnTube(racer)) continue;
        bot->SetToOriginalProfile();
        const float d = ProgressPercent(*racer) - playerProgress;
        // Maps a progress gap of -20 to 20 points onto 0 to 1 of the curve: a bot 10 behind reads
        // it at 0.25, one level with the player at 0.5, one 10 ahead at 0.75.
        float s = curve.Evaluate((d + 20.0f) / 40.0f);
        // Beyond that span the curve's value is replaced: 20 for a bot more than 20 points behind,
        // -5 for one more than 20 ahead.
        if (d < -20.0f) s = 20.0f;
        if (d > 20.0f) s = -5.0f;
        bot->SetRaceSpeed(s);
        // Nearness goes by distance, not progress, and counts on both sides of the player.
        const float gap = std::abs(Distance(racer) - playerDistance);
        if (gap < 10.0f) _byGap.emplace_back(gap, bot);
    }
    std::stable_sort(_byGap.begin(), _byGap.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t j = 0; j < botsNearPlayer.size(); ++j) {
        if (j >= _byGap.size()) {
            botsNearPlayer[j] = nullptr;
            continue;
        }
        SmartBotController* bot = _byGap[j].second;
        if (botsNearPlayer[j].get() == bot) continue;
        botsNearPlayer[j] = bot;
        if (auto* racer = bot->characterController.get()) racer->CopySpeed(*player);
        bot->SetNearbyBotProfile(nearPlayerBotProfile);
    }
}

void SmartBotRubberBanding::OnPlayerJumped() {
    const Controller::CharController* player = PlayerRacer();
    const RaceManager* race = RaceManager::Instance();
    const auto* roster = Roster();
    if (!player || !race || !roster) return;
    // Keeps a negative position from becoming a roster index below.
    const int position = std::max(race->GetPlayerRacePosition(), 0);
    const int wanted = engine::Random::Range(1, 3);
    const float playerDistance = Distance(player);
    _byGap.clear();
    for (const auto& ref : *roster) {
        auto* bot = dynamic_cast<SmartBotController*>(ref.get());
        const Controller::BotCharController* racer = bot ? bot->characterController.get() : nullptr;
        if (!IsOnTube(racer)) continue;
        const float ahead = Distance(racer) - playerDistance;
        // Only bots more than 2 and less than 14 ahead join in where they are: one 5 ahead does,
        // one beside or behind the player does not.
        if (ahead > 2.0f && ahead < 14.0f) _byGap.emplace_back(ahead, bot);
    }
    std::stable_sort(_byGap.begin(), _byGap.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int jumped = 0;
    for (const auto& [ahead, bot] : _byGap) {
        if (jumped >= wanted) break;
        bot->JumpWithPlayer(true);
        ++jumped;
    }
    if (jumped >= wanted) return;
    // Too few bots just ahead: the bots from the player's slot on are brought just behind it.
    const int end = std::min(position + wanted - jumped, static_cast<int>(roster->size()));
    // Covers only the number still missing: position 4, wanted 3 and jumped 1 give slots 4 and 5,
    // or fewer when the roster ends sooner. A slot skipped below is not made up for by a later
    // one.
    for (int i = position; i < end; ++i) {
        auto* bot = dynamic_cast<SmartBotController*>((*roster)[static_cast<std::size_t>(i)].get());
        if (!bot || !IsOnTube(bot->characterController.get())) continue;
        bot->RepositionBehindPlayer(playerDistance - engine::Random::Range(1.0f, 4.0f));
        bot->JumpWithPlayer(true);
    }
}
